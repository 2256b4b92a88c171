#pragma once
// The main window of the digitizer. It leads the user through four step pages ("Image
// Edit Mode", "Entry + Variables", "Axes", "Curves") beside the picture, owns the menus,
// the toolbar and the actions for new works, projects, compilation and picture
// transforms, and keeps the panels and the work in step: whenever a page is left or a
// file operation begins, the panels' contents are stored into the work.
//
// Creating it reads the settings and makes the service directories; its first show
// creates the work, which reopens the last project; closing asks "Exit Tracely?", saves
// the project and the settings.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "model/project_file.h"
#include "model/session.h"
#include "workspace/click_rules.h"
#include "workspace/input_modes.h"
#include "workspace/picture_marks.h"
#include "workspace/ui/qt_messages.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QGroupBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QStatusBar;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QStandardItemModel;
class QToolBar;
class QToolButton;

namespace tracely {

class IMainDialogs;
class QtMagnifier;
class QtValueDialog;
class TAxisReadout;
class TAxEdtFrm;
class TButtonPages;
class TCptFrm;
class TCrvAllEdtFrm;
class TDtMdl;
class THdFrm;
class TImgView;
class TPictureKeys;
class TProjectLoader;
class TUndoHistory;
struct TUndoEffect;

// Replacements of the window's message boxes and dialogs (tests give the answers); a
// null member takes the window's own.
struct TMainFrmHooks {
    IMessages* Messages = nullptr;
    IMainDialogs* Dialogs = nullptr;
    IValueDialog* Values = nullptr;
    IMagnifier* Magnifier = nullptr;
    // Also told, on the reading thread, how far a project read in the background has come.
    TLoadProgress ReadProgress;
};

class TMainFrm : public QMainWindow {
    Q_OBJECT
public:
    // The pages of MnPg and AxPg, in their order.
    enum { ImgPage = 0, CmnPage = 1, AxPage = 2, CrvPage = 3, TtlPage = 4 };
    enum { XaxPage = 0, YaxPage = 1 };

    explicit TMainFrm(TDtMdl& dictionary, const TMainFrmHooks& hooks = {}, QWidget* parent = nullptr);
    ~TMainFrm() override;

    TDigitizerSession& Session() { return session_; }
    IMessages& Messages() { return *messages_; }
    TInputModes& Modes() { return modes_; }
    TPictureMarks& Marks() { return marks_; }
    // The capture form created at start-up; the window makes its own when none is given.
    void SetCaptureForm(TCptFrm* form);
    // The "Files" menu, for entries that other parts of the program add.
    QMenu* FilesMenu() const { return filesMenu_; }
    // Every change the window makes to the work, for "Undo" and "Redo".
    TUndoHistory& History() { return *history_; }
    // The calibration of the axes the read-out and the grid show.
    const TAxisReadout& Readout() const { return *readout_; }

    // A project file larger than this is read in the background: the window shows and
    // repaints meanwhile, the read's progress below the picture, and refuses every input
    // that could change the work until the project has come in. A smaller one reads
    // within a frame and is read at once.
    static constexpr std::int64_t kBackgroundReadBytes = 1 << 20;
    // A project is being read in the background.
    bool Reading() const { return loader_ != nullptr; }
    // The first show opens `path` (the project named on the command line) in place of
    // the last project and makes it the one reopened next time; when it cannot be read,
    // the last project is reopened as usual.
    void OpenAtFirstShow(const std::string& path) { startProject_ = path; }

    // ---- Window state ------------------------------------------------------------------
    bool Initialized() const { return initialized_; }
    bool StartPage() const { return startPage_; }
    int Step() const { return step_; }
    int DigitState() const { return modes_.DigitState(); }
    bool MouseInImage() const { return mouseInImage_; }
    int ImgWidth() const { return imgWidth_; }
    int ImgHeight() const { return imgHeight_; }
    // The picture area's offset inside the window (pop-ups open at the mouse).
    int ImgTop() const;
    int ImgLeft() const;

    // ---- Operations used by the panels and the actions -----------------------------------
    // The panels into the work, then the work saved. True when the work was saved or had
    // nothing to save; false after a failed save (reported) or a cancelled save dialog.
    bool CommitAndSave();
    // The picture box's title: the project file's name.
    void ShowProjectTitle();
    void CommitEntry();
    void RefillPanels();
    void SetImageEditAllowed(bool allowed);
    void ShowSourceLabel();
    void StartNewWork(const std::string& imageFile, std::int32_t source);
    void ShowStepTabs(bool visible);
    // The clipboard picture into both pictures; false (after a message) when the
    // clipboard holds none or one that cannot serve, and then nothing changed.
    bool PasteClipboardImage();

public slots:
    void nwFileExecute();
    void nwClpExecute();
    void nwCptExecute();
    // "New from PDF": a page of a PDF file, chosen in the page chooser.
    void nwPdfExecute();
    // "Import Dictionary...": the IAEA's dictionary backup file into the dictionary.
    void dctImpExecute();
    void cmExitExecute();
    void hlpAbtExecute();
    void imgRotExecute();
    void imgSkwExecute();
    void cmSaveExecute();
    void cmOpenExecute();
    void prcEXFORExecute();
    void prcCmplExecute();
    void imgExportExecute();
    // Opens the project `path` as "Open" does after its dialog. False when it was not
    // opened; a large project is read in the background, and then true tells that the
    // read has begun and ReadEnded how it ended.
    bool OpenProjectFile(const std::string& path);
    // The enabling rules of the actions.
    void UpdateActions();

signals:
    // A project read in the background has ended: `opened` when it became the work.
    void ReadEnded(bool opened);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildActions();
    void buildMenus();
    void buildToolBar();
    void buildPages();
    QWidget* buildImagePage();
    QWidget* buildEntryPage();
    QWidget* buildAxesPage();
    QWidget* buildCurvesPage();
    QWidget* buildStartPage();
    QWidget* buildPictureSide();
    void connectPanels();

    // Page handlers.
    void mainPageHidden(int page);
    void mainPageShown(int page);
    void axisPageHidden(int page);
    void axisPageShown(int page);
    void ImgTabShow();
    void CmnTabShow();
    void CmnTabHide();
    void AxTabShow();
    void AxTabHide();
    void XaxTabHide();
    void YaxTabHide();
    void CrvTabShow();
    void CrvTabHide();
    void btnNextClick();
    void BckVrBtnClick();
    void NxtVrBtnClick();
    void VrblGrpClick();
    void NxtAxBtnClick();
    void BckAXBtnClick();
    void BckCrvBtnClick();
    void refreshAxisPage();
    // The panels show the work (the first show is over and no refill is under way).
    bool panelsHoldWork() const;
    void showMainPage(int page);
    void showAxisPage(int page);

    // The picture.
    void ScaleBarChange(int position);
    void resetZoom();
    void setPictures(const QImage& picture);
    void picturesReplaced();
    void ImgMouseMove(int px, int py);
    void ImgMouseDown(TMouseButton button, int px, int py, QPoint global);
    void ImgKeyPick(int px, int py, QPoint global);
    // A rectangle dragged on the picture for the "Points by Colour" dialog.
    void ImgRegionDragged(const QRect& pictureRect);
    void applyInputResult(const TInputResult& result);
    void setHeaderSection(int section, const std::string& text);

    // Saves the work in use before another replaces it; false when it is to stay.
    bool saveBeforeReplacing();
    void startFromClipboard(std::int32_t source);
    // A new work from a page of the PDF file `path` (source 0, the file as the picture).
    void startFromPdf(const std::string& path);
    void captureFinished();
    bool validateAndWrite();
    void compileAction(bool runCompiler);

    // Reading projects (main_frm_load.cpp). What a read is for decides what follows it.
    enum class TReadPurpose { LastProject, CommandLine, Open };
    // The pages an "Open" started from, shown again when the project cannot be read.
    struct TPagesShown {
        bool StartPage = false;
        int Page = 0, AxisPage = 0, Step = 0;
    };
    void startWithLastProject();
    void finishFirstShow();
    // Reads `path`, in the background when it is large; false when it was read at once
    // and could not be read.
    bool readProject(const std::string& path, TReadPurpose purpose);
    void backgroundReadEnded();
    // The project read made the work (or the failure reported), then what `purpose` asks.
    bool projectRead(TReadPurpose purpose, const std::string& path, const std::string& error,
                     std::unique_ptr<TLoadedProject> project);
    void projectOpened(bool opened);
    void lockForRead(bool locked, const std::string& path = {});
    void buildReadProgress();

    // Undo and redo, the read-out and the grid, digitizing from the keyboard
    // (main_frm_edit.cpp, main_frm_view.cpp).
    void buildEditMenu(QMenuBar* bar);
    void buildViewMenu(QMenuBar* bar);
    QWidget* buildValueBar();
    void setupUndo();
    void undoApplied(const TUndoEffect& effect);
    void updateUndoActions();
    void recordEntry(const std::string& name, const std::function<void()>& op, bool typing = false);
    void nudgeSelected(int dx, int dy);
    // The axes of the curve shown (on "Curves") or of the axis panels (on "Axes")
    // calibrated again when they changed; the grid and the read-out follow.
    void updateCalibration();
    void showReadout(int px, int py);

    TDtMdl& dictionary_;
    std::unique_ptr<QtMessages> ownMessages_;
    IMessages* messages_;
    TDigitizerSession session_;
    std::unique_ptr<QtValueDialog> ownValues_;
    TInputModes modes_;
    TPictureMarks marks_;
    std::unique_ptr<IMainDialogs> ownDialogs_;
    IMainDialogs* dialogs_;
    std::unique_ptr<QtMagnifier> ownMagnifier_;
    IMagnifier* magnifier_;
    QPointer<TCptFrm> captureForm_;
    std::unique_ptr<TCptFrm> ownCapture_;  // made at the first screenshot when none was given

    bool initialized_ = false;
    bool startPage_ = false;
    int step_ = 0;
    bool mouseInImage_ = false;
    int imgWidth_ = 0;
    int imgHeight_ = 0;
    bool imageEditAllowed_ = true;
    bool stepTabsShown_ = true;
    bool closing_ = false;
    bool saveCancelled_ = false;
    bool refilling_ = false;  // the last CommitAndSave ended in a cancelled dialog
    // The work from a PDF page shows the file and the page as its source.
    std::string pdfFile_;
    std::string pdfLabel_;
    std::unique_ptr<TUndoHistory> history_;
    std::unique_ptr<TAxisReadout> readout_;
    TPictureKeys* keys_ = nullptr;
    // The picture pixel under the mouse, -1 while it is elsewhere (for the read-out).
    int mousePx_ = -1;
    int mousePy_ = -1;
    // The project read in the background, what it is for, and the pages of an "Open".
    TLoadProgress readProgress_;
    std::unique_ptr<TProjectLoader> loader_;
    TReadPurpose readPurpose_ = TReadPurpose::LastProject;
    TPagesShown openedFrom_;
    QActionGroup* readLock_ = nullptr;  // the window's actions, disabled during a read
    std::string startProject_;
    bool firstShowBegun_ = false;
    bool askingExit_ = false;    // "Exit Tracely?" is open: the end of a read waits for it
    bool readEndWaits_ = false;  // and a read ended meanwhile

public:
    // Actions (object names after their handlers).
    QAction* nwFile;
    QAction* nwClp;
    QAction* nwCpt;
    QAction* nwPdf;
    QAction* dctImp;
    QAction* cmExit;
    QAction* hlpAbt;
    QAction* imgRot;
    QAction* imgSkw;
    QAction* imgAdj;
    QAction* imgClr;
    QAction* imgEdt;
    QAction* cmSave;
    QAction* cmOpen;
    QAction* prcEXFOR;
    QAction* prcCmpl;
    QAction* imgExport;
    QAction* rcntPrj;  // "Recent Projects": disabled, no items
    QAction* edUndo;   // "Undo ..."
    QAction* edRedo;   // "Redo ..."
    QAction* vwGrid;   // "Show Axis Grid"

    // Controls (object names as here).
    QToolBar* CntrlBr;
    QToolBar* ToolBar4;
    QGroupBox* ZmGrp;
    QLabel* ZmPrcLbl;
    QSlider* ScaleBar;
    QSplitter* Splitter;
    TButtonPages* MnPg;
    QScrollArea* MnPgScrl;  // the step pages, scrolled on a screen too low for them
    QWidget* ImgTab;
    QWidget* CmnTab;
    QWidget* AxTab;
    QWidget* CrvTab;
    QWidget* TtlSht;
    QPushButton* RotBtn;
    QPushButton* SkwBtn;
    QPushButton* AdjBtn;
    QPushButton* ClrModeBtn;
    QPushButton* EdtImgBtn;
    QPushButton* btnNext;
    QLineEdit* EntrEdt;
    QGroupBox* VrblGrp;
    QButtonGroup* VrblBtns;
    QGroupBox* FrstGrp;
    QGroupBox* ScndGrp;
    THdFrm* VrHdFrm1;
    THdFrm* VrHdFrm2;
    QPushButton* BckVrBtn;
    QPushButton* NxtVrBtn;
    TButtonPages* AxPg;
    QWidget* XaxTab;
    QWidget* YaxTab;
    TAxEdtFrm* XEdtFrm;
    TAxEdtFrm* YEdtFrm;
    QPushButton* BckAXBtn;
    QPushButton* NxtAxBtn;
    TCrvAllEdtFrm* CrvAllEdtFrm;
    QPushButton* BckCrvBtn;
    QHeaderView* HdCntrl;
    QGroupBox* ImgBx;
    QStackedWidget* ImgPg;
    TImgView* Img;
    TImgView* DopImg;
    QStatusBar* ValBr;  // the values under the mouse, below the picture
    QLabel* ValLbl;
    QProgressBar* LdPrgBr;  // in ValBr while a project is read in the background

private:
    QMenu* filesMenu_ = nullptr;
    QMenu* imageMenu_ = nullptr;
    QStandardItemModel* headerModel_ = nullptr;
};

}  // namespace tracely
