// The main window: creation, layout, menus, toolbar and the window's own life (first
// show, close, size bookkeeping).
#include "workspace/ui/main_frm.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "axes/ui/ax_edt_frm.h"
#include "axes/ui/hd_frm.h"
#include "curves/ui/crv_all_edt_frm.h"
#include "model/project_file.h"
#include "model/settings.h"
#include "workspace/clipboard_picture.h"
#include "workspace/ui/button_pages.h"
#include "workspace/ui/cpt_frm.h"
#include "workspace/ui/img_view.h"
#include "workspace/ui/ln_frm.h"
#include "workspace/ui/main_dialogs.h"
#include "workspace/ui/project_loader.h"
#include "workspace/ui/val_dlg.h"
#include "workspace/undo_history.h"
#include "workspace/view_geometry.h"
#include "workspace/window_size.h"

namespace tracely {

namespace {

// Builds the digitizer's main window and decides how it opens and closes. The constructor loads
// the settings and then creates actions, menus, toolbar and pages in that order, because each
// later part connects to objects made by an earlier one. Menu items, toolbar buttons and page
// buttons trigger shared actions and copy their enabled state through the changed signal, so
// UpdateActions sets the rules in one place. Edits on the entry page go through recordEntry into
// the session's work. The first show starts the loading of a project, and closing confirms, saves
// the work and then the settings.
constexpr int kLeftSideWidth = 290;

// The parent owns the button, so callers keep a plain pointer. The object name lets a button be
// found by findChild or a style sheet whatever its caption says.
QPushButton* Button(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The caption doubles as the accessible name, so a caller that passes a blank caption has to set
// an accessible name itself, as buildPictureSide does for ImgBx.
QGroupBox* Group(const QString& caption, const char* name, QWidget* parent)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setAccessibleName(caption);
    return g;
}

}  // namespace

// Members are initialized in the order the class declares them, and the list depends on it: each
// own... object comes before the pointer that falls back to it, messages_ before the session, and
// the session before the modes and marks that use it. A null hook makes the window create its own
// object; otherwise the own pointer stays empty and the hook, which the window does not own, is
// used. The dictionary is held by reference and has to outlive the window.
TMainFrm::TMainFrm(TDtMdl& dictionary, const TMainFrmHooks& hooks, QWidget* parent)
    : QMainWindow(parent),
      dictionary_(dictionary),
      ownMessages_(hooks.Messages ? nullptr : std::make_unique<QtMessages>()),
      messages_(hooks.Messages ? hooks.Messages : ownMessages_.get()),
      session_(*messages_),
      ownValues_(hooks.Values ? nullptr : std::make_unique<QtValueDialog>(*messages_, this)),
      modes_(session_, hooks.Values ? *hooks.Values : static_cast<IValueDialog&>(*ownValues_)),
      marks_(session_.Pictures),
      ownDialogs_(hooks.Dialogs ? nullptr : std::make_unique<QtMainDialogs>(this)),
      dialogs_(hooks.Dialogs ? hooks.Dialogs : ownDialogs_.get()),
      ownMagnifier_(hooks.Magnifier ? nullptr : std::make_unique<QtMagnifier>(session_.Pictures.Displayed, this)),
      magnifier_(hooks.Magnifier ? hooks.Magnifier : static_cast<IMagnifier*>(ownMagnifier_.get())),
      readProgress_(hooks.ReadProgress)
{
    setObjectName("MainFrm");
    setWindowTitle("Tracely 3.5");
    // The own message boxes are made before the window can be handed to them, so they learn their
    // parent here. Messages given through the hooks keep whatever parent they have.
    if (ownMessages_) ownMessages_->SetParent(this);

    // The settings come first because the arm length, last colour, magnifier and window size below
    // are all read from them.
    LoadSettings(session_);
    modes_.ClearAll();
    const TSettings& st = session_.Settings;
    marks_.SetArmLength(st.PointSize);
    modes_.SetLastPointColor(st.LastPointColor);
    // A magnifier supplied through the hooks is left as it was configured by its owner.
    if (ownMagnifier_) ownMagnifier_->SetCells(st.QntLen, st.SizeLen);

    // The order matters: menus, toolbar and pages connect to the actions, and connectPanels
    // connects to the panels that buildPages creates.
    buildActions();
    buildMenus();
    buildToolBar();
    buildPages();
    buildReadProgress();
    connectPanels();
    setupUndo();

    // Set after buildPages because the callback uses Img. The destructor clears it again before
    // Img is deleted.
    marks_.Changed = [this](const QRect& r) { Img->PictureAreaChanged(r); };
    // "New from Clipboard" follows the clipboard whenever it changes and whenever the
    // Files menu, the only place it is reached from, opens. Asking the clipboard whether
    // it holds a bitmap makes Qt load every image-format plugin (on X11), so the window
    // does not ask it before the user can see the answer.
    const auto followClipboard = [this] { nwClp->setEnabled(HoldsBitmap(QGuiApplication::clipboard()->mimeData())); };
    // The item stays disabled until one of the two signals below fires, even when a bitmap is
    // already on the clipboard; opening the Files menu then brings it up to date.
    nwClp->setEnabled(false);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, followClipboard);
    connect(filesMenu_, &QMenu::aboutToShow, this, followClipboard);

    // At 0,0 with the stored size (maximized when stored so), and then maximized always.
    move(0, 0);
    // Resizing before maximizing makes the stored size the one the window returns to when the user
    // restores it from the maximized state.
    resize(st.MainWidth, st.MainHeight);
    // The flag is added to the existing state, so other window state bits are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
    UpdateActions();
}

// Members are destroyed after this body and child widgets later still, in the base class, so
// whatever could call back into the window or refer to its members is cut off here by hand.
TMainFrm::~TMainFrm()
{
    loader_.reset();  // a read still under way is stopped
    // marks_ outlives the picture view by a few steps; without this a late change report would
    // reach a deleted Img.
    marks_.Changed = nullptr;
    // captureForm_ is a QPointer, so it reads as null when the form has already been deleted. The
    // form may belong to someone else and live on, and its signals must no longer reach this
    // window.
    if (captureForm_) disconnect(captureForm_, nullptr, this, nullptr);
    // The panels and views refer to the session, the modes and the marks, which go
    // before the window's children would: they go first.
    delete takeCentralWidget();
}

// Maps the viewport's top left corner into window coordinates, so the menu bar, the toolbar and
// the header above the picture are counted. It is worked out at each call and so follows layout
// changes.
int TMainFrm::ImgTop() const { return Img->viewport()->mapTo(this, QPoint(0, 0)).y(); }
// The horizontal counterpart; it changes when the splitter is dragged.
int TMainFrm::ImgLeft() const { return Img->viewport()->mapTo(this, QPoint(0, 0)).x(); }

// ---- Actions, menus and toolbar ------------------------------------------------------------

void TMainFrm::buildActions()
{
    // Takes the member pointer by reference and fills it in. Without a hint the caption serves as
    // status tip and tooltip: hlpAbt, for example, shows "About Tracely 3.0" in both.
    auto make = [this](QAction*& a, const QString& caption, const char* name, const QString& hint = {}) {
        a = new QAction(caption, this);
        a->setObjectName(name);
        a->setStatusTip(hint.isEmpty() ? caption : hint);
        a->setToolTip(hint.isEmpty() ? caption : hint);
    };
    make(nwFile, "New from File", "nwFile", "New work from a picture file");
    make(nwClp, "New from Clipboard", "nwClp", "New work from the picture on the clipboard");
    make(nwCpt, "New from Screenshot", "nwCpt", "New work from an area of the screen");
    make(nwPdf, "New from PDF", "nwPdf", "New work from a page of a PDF file");
    make(dctImp, "Import Dictionary...", "dctImp", "Import the IAEA's EXFOR dictionary backup file");
    make(cmExit, "Exit", "cmExit", "Exit Tracely");
    make(hlpAbt, "About Tracely 3.0", "hlpAbt");
    make(imgRot, "Rotate", "imgRot", "Rotate the picture");
    make(imgSkw, "Skew", "imgSkw", "Skew the picture");
    make(imgAdj, "Adjust", "imgAdj");
    make(imgClr, "Color Mode", "imgClr");
    make(imgEdt, "Edit", "imgEdt");
    make(cmSave, "Save Project", "cmSave", "Save the project file");
    make(cmOpen, "Open", "cmOpen", "Open an exiting project file");
    make(prcEXFOR, "EXFOR File", "prcEXFOR", "Build the EXFOR file");
    make(prcCmpl, "Compile (SRC,AXS)", "prcCmpl", "Compile the SRC and AXS files");
    make(imgExport, "Image Export", "imgExport", "Image Export in External File");
    make(rcntPrj, "Recent Projects", "rcntPrj");
    // UpdateActions does not touch these five, so it does not turn them on.
    for (QAction* a : {imgAdj, imgClr, imgEdt, rcntPrj, hlpAbt}) a->setEnabled(false);

    nwFile->setShortcut(QKeySequence::New);
    cmOpen->setShortcut(QKeySequence::Open);
    cmSave->setShortcut(QKeySequence::Save);
    // Spelled out because QKeySequence::Quit has no key on Windows.
    cmExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    prcEXFOR->setShortcut(QKeySequence(Qt::Key_F9));
    // The menus show these two through items of their own captions, and the toolbar
    // through buttons: the window itself holds them, so that their keys work.
    addAction(cmOpen);
    // A disabled action ignores its key, so F9 works just while UpdateActions finds a work.
    addAction(prcEXFOR);

    // Menu items, buttons and keys all end in the action's triggered signal, so a handler is
    // connected once here and not for each control.
    connect(nwFile, &QAction::triggered, this, &TMainFrm::nwFileExecute);
    connect(nwClp, &QAction::triggered, this, &TMainFrm::nwClpExecute);
    connect(nwCpt, &QAction::triggered, this, &TMainFrm::nwCptExecute);
    connect(nwPdf, &QAction::triggered, this, &TMainFrm::nwPdfExecute);
    connect(dctImp, &QAction::triggered, this, &TMainFrm::dctImpExecute);
    connect(cmExit, &QAction::triggered, this, &TMainFrm::cmExitExecute);
    connect(hlpAbt, &QAction::triggered, this, &TMainFrm::hlpAbtExecute);
    connect(imgRot, &QAction::triggered, this, &TMainFrm::imgRotExecute);
    connect(imgSkw, &QAction::triggered, this, &TMainFrm::imgSkwExecute);
    connect(cmSave, &QAction::triggered, this, &TMainFrm::cmSaveExecute);
    connect(cmOpen, &QAction::triggered, this, &TMainFrm::cmOpenExecute);
    connect(prcEXFOR, &QAction::triggered, this, &TMainFrm::prcEXFORExecute);
    connect(prcCmpl, &QAction::triggered, this, &TMainFrm::prcCmplExecute);
    connect(imgExport, &QAction::triggered, this, &TMainFrm::imgExportExecute);
}

void TMainFrm::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu");
    filesMenu_ = bar->addMenu("&Files");
    filesMenu_->setObjectName("FilesMenu");
    filesMenu_->addAction(nwFile);
    filesMenu_->addAction(nwClp);
    filesMenu_->addAction(nwCpt);
    filesMenu_->addAction(nwPdf);
    filesMenu_->addSeparator();
    // A separate item is needed because its caption differs from that of cmOpen, which reads
    // "Open".
    QAction* openProject = filesMenu_->addAction("Open Project");
    openProject->setObjectName("OpenProjectItem");
    // The item does not mirror the enabling of cmOpen, but QAction::trigger does nothing while the
    // action is disabled, so a forwarded click is then ignored.
    connect(openProject, &QAction::triggered, cmOpen, &QAction::trigger);
    filesMenu_->addAction(rcntPrj);
    filesMenu_->addAction(cmSave);
    filesMenu_->addAction(dctImp);
    filesMenu_->addSeparator();
    filesMenu_->addAction(cmExit);
    // The work or the picture may have changed since the last update, so the rules are applied
    // again just before the menu is seen.
    connect(filesMenu_, &QMenu::aboutToShow, this, &TMainFrm::UpdateActions);
    // A menu bar shows its menus in the order they were added, so these two calls stand between
    // Files and Processing.
    buildEditMenu(bar);
    buildViewMenu(bar);

    QMenu* processing = bar->addMenu("&Processing");
    processing->setObjectName("ProcessingMenu");
    QAction* build = processing->addAction("Build EXFOR File");
    build->setObjectName("BuildExforItem");
    connect(build, &QAction::triggered, prcEXFOR, &QAction::trigger);
    // The item has an enabled flag of its own. Both start enabled, and each later change of
    // prcEXFOR is copied here; without this the item would look usable with no work open.
    connect(prcEXFOR, &QAction::changed, build, [this, build] { build->setEnabled(prcEXFOR->isEnabled()); });
    processing->addSeparator();
    processing->addAction(prcCmpl);

    imageMenu_ = bar->addMenu("&Image");
    imageMenu_->setObjectName("ImageMenu");
    imageMenu_->addAction(imgRot);
    imageMenu_->addAction(imgSkw);
    imageMenu_->addAction(imgAdj);
    imageMenu_->addAction(imgClr);
    imageMenu_->addAction(imgEdt);
    imageMenu_->addSeparator();
    QAction* exportItem = imageMenu_->addAction("Export");
    exportItem->setObjectName("ExportItem");
    connect(exportItem, &QAction::triggered, imgExport, &QAction::trigger);
    // The same mirroring as for the EXFOR item: the differently captioned item copies the state of
    // imgExport.
    connect(imgExport, &QAction::changed, exportItem,
            [this, exportItem] { exportItem->setEnabled(imgExport->isEnabled()); });
    connect(imageMenu_, &QMenu::aboutToShow, this, &TMainFrm::UpdateActions);

    QMenu* options = bar->addMenu("&Options");
    options->setObjectName("OptionsMenu");
    // Disabling the menu's own action greys its title in the bar, so the menu cannot be opened.
    options->menuAction()->setEnabled(false);
    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("HelpMenu");
    help->addSeparator();
    help->addAction(hlpAbt);
    help->menuAction()->setEnabled(false);
}

void TMainFrm::buildToolBar()
{
    // The control bar is the one toolbar docked in the window; the button bar and the zoom group
    // are placed inside it as widgets. With moving and floating off it keeps its place at the top.
    CntrlBr = new QToolBar("Control Bar", this);
    CntrlBr->setObjectName("CntrlBr");
    CntrlBr->setMovable(false);
    CntrlBr->setFloatable(false);
    CntrlBr->setAccessibleName("Control Bar");
    addToolBar(Qt::TopToolBarArea, CntrlBr);

    // A toolbar used as a plain child widget: it goes into CntrlBr by addWidget and has no dock
    // area of its own.
    ToolBar4 = new QToolBar("Tools", CntrlBr);
    ToolBar4->setObjectName("ToolBar4");
    ToolBar4->setAccessibleName("Tools");
    ToolBar4->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar4->setIconSize(QSize(24, 24));
    // A toolbar button shows a short caption of its action and follows its enabling.
    auto add = [this](QAction* action, const QString& caption, const char* name, QStyle::StandardPixmap icon) {
        // The button is wired by hand and not through setDefaultAction, which would replace the
        // short caption with the action's full text: "New" would become "New from File".
        auto* b = new QToolButton(ToolBar4);
        b->setObjectName(name);
        b->setText(caption);
        b->setAccessibleName(caption);
        b->setToolTip(action->toolTip());
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        // The changed signal reports later changes, so the state at creation has to be copied
        // once.
        b->setEnabled(action->isEnabled());
        connect(b, &QToolButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, b, [b, action] { b->setEnabled(action->isEnabled()); });
        ToolBar4->addWidget(b);
    };
    add(nwFile, "New", "NewBtn", QStyle::SP_FileIcon);
    add(cmOpen, "Open", "OpnBtn", QStyle::SP_DialogOpenButton);
    add(cmSave, "Save", "SvBtn", QStyle::SP_DialogSaveButton);
    add(imgExport, "Image Export", "ExpBtn", QStyle::SP_ArrowForward);
    ToolBar4->addSeparator();
    add(prcEXFOR, "EXFOR File", "EXFBtn", QStyle::SP_MediaPlay);
    ToolBar4->addSeparator();
    add(cmExit, "Exit", "ExtBtn", QStyle::SP_DialogCloseButton);
    CntrlBr->addWidget(ToolBar4);

    ZmGrp = Group("Zoom", "ZmGrp", CntrlBr);
    ZmPrcLbl = new QLabel("100%", ZmGrp);
    ZmPrcLbl->setObjectName("ZmPrcLbl");
    // Room for the text "1000.0%" plus 4 pixels is reserved, so the slider beside the label does
    // not shift as the percentage gets longer or shorter.
    ZmPrcLbl->setMinimumWidth(QFontMetrics(ZmPrcLbl->font()).horizontalAdvance("1000.0%") + 4);
    ZmPrcLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ScaleBar = new QSlider(Qt::Horizontal, ZmGrp);
    ScaleBar->setObjectName("ScaleBar");
    ScaleBar->setAccessibleName("Zoom");
    ScaleBar->setRange(kZoomGaugeMin, kZoomGaugeMax);
    ScaleBar->setPageStep(kZoomGaugeStep);
    ScaleBar->setSingleStep(1);
    // Set before valueChanged is connected below, so building the toolbar does not run
    // ScaleBarChange while the pages and the picture view do not exist yet.
    ScaleBar->setValue(0);
    ScaleBar->setMinimumWidth(180);
    ZmGrp->setMaximumWidth(340);
    ScaleBar->setFocusPolicy(Qt::StrongFocus);
    auto* zoom = new QHBoxLayout(ZmGrp);
    zoom->setContentsMargins(6, 2, 6, 2);
    zoom->addWidget(ZmPrcLbl);
    zoom->addWidget(ScaleBar);
    CntrlBr->addWidget(ZmGrp);
    connect(ScaleBar, &QSlider::valueChanged, this, &TMainFrm::ScaleBarChange);
}

// ---- Pages -------------------------------------------------------------------------------

void TMainFrm::buildPages()
{
    // The handlers tell pages apart by number, so the AddPage calls have to follow the enum in the
    // class: ImgPage 0, CmnPage 1, AxPage 2, CrvPage 3, TtlPage 4. A page inserted in between
    // means renumbering the enum.
    MnPg = new TButtonPages(this);
    MnPg->setObjectName("MnPg");
    MnPg->SetButtonRowName("Steps");
    MnPg->AddPage(buildImagePage(), "Image Edit Mode");
    MnPg->AddPage(buildEntryPage(), "Entry + Variables");
    MnPg->AddPage(buildAxesPage(), "Axes");
    MnPg->AddPage(buildCurvesPage(), "Curves");
    MnPg->AddPage(buildStartPage(), QString());
    // The start page is chosen before PageHidden and PageShown are connected at the end, so no
    // page handler runs during construction.
    MnPg->SetCurrentIndex(TtlPage);
    MnPg->setMinimumWidth(220);

    // On a low screen (1366 x 768) the axis page is taller than the space under the tool
    // bar: the pages scroll instead of pushing the window, and its Back and Next buttons,
    // off the screen.
    MnPgScrl = new QScrollArea(this);
    MnPgScrl->setObjectName("MnPgScrl");
    MnPgScrl->setAccessibleName("Steps");
    MnPgScrl->setFrameShape(QFrame::NoFrame);
    // The pages grow to fill the area, and the scroll bar appears once their minimum height
    // exceeds it.
    MnPgScrl->setWidgetResizable(true);
    MnPgScrl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MnPgScrl->setFocusPolicy(Qt::NoFocus);
    MnPgScrl->setWidget(MnPg);
    // With the horizontal bar switched off, content that is too wide would be cut off, so the
    // minimum leaves room for the vertical bar: with a bar 16 pixels wide, 220 + 16 = 236.
    MnPgScrl->setMinimumWidth(MnPg->minimumWidth() + MnPgScrl->verticalScrollBar()->sizeHint().width());

    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName("Splitter");
    Splitter->addWidget(MnPgScrl);
    Splitter->addWidget(buildPictureSide());
    // With factors 0 and 1, widening the window gives the extra width to the picture and leaves
    // the step pages as they are.
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    // The two numbers are starting shares and do not set the splitter's width; Qt spreads any
    // difference from the real width between the sides.
    Splitter->setSizes({kLeftSideWidth, 800});
    // Neither side can be dragged down to nothing, so the steps and the picture both stay
    // reachable.
    Splitter->setChildrenCollapsible(false);
    setCentralWidget(Splitter);

    // Leaving a page stores what it showed, and closeEvent relies on this when it switches pages
    // before saving.
    connect(MnPg, &TButtonPages::PageHidden, this, &TMainFrm::mainPageHidden);
    connect(MnPg, &TButtonPages::PageShown, this, &TMainFrm::mainPageShown);
    connect(AxPg, &TButtonPages::PageHidden, this, &TMainFrm::axisPageHidden);
    connect(AxPg, &TButtonPages::PageShown, this, &TMainFrm::axisPageShown);
}

QWidget* TMainFrm::buildImagePage()
{
    // Made without a parent, like the other step pages; buildPages hands it to MnPg.
    ImgTab = new QWidget;
    ImgTab->setObjectName("ImgTab");
    QGroupBox* group = Group("Image Processing", "ImgPrcGrp", ImgTab);
    RotBtn = Button("Rotate Image", "RotBtn", group);
    SkwBtn = Button("Skew Image", "SkwBtn", group);
    AdjBtn = Button("Adjust Image", "AdjBtn", group);
    ClrModeBtn = Button("Change Color Mode", "ClrModeBtn", group);
    EdtImgBtn = Button("Edit Image", "EdtImgBtn", group);
    for (QPushButton* b : {AdjBtn, ClrModeBtn, EdtImgBtn}) b->setEnabled(false);
    auto* g = new QVBoxLayout(group);
    for (QPushButton* b : {RotBtn, SkwBtn, AdjBtn, ClrModeBtn, EdtImgBtn}) g->addWidget(b);
    btnNext = Button("Next", "btnNext", ImgTab);
    auto* layout = new QVBoxLayout(ImgTab);
    layout->addWidget(group);
    layout->addStretch(1);
    auto* nav = new QHBoxLayout;
    nav->addStretch(1);
    nav->addWidget(btnNext);
    layout->addLayout(nav);

    // The two buttons follow their actions: offered only while nothing is digitized.
    for (auto [button, action] : {std::pair<QPushButton*, QAction*>{RotBtn, imgRot}, {SkwBtn, imgSkw}}) {
        // The button triggers the action and does not call the handler, so a click passes through
        // the action's enabled check.
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        // Button and action both start enabled, so no first copy is needed; the UpdateActions call
        // that ends the constructor brings both into line.
        connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    }
    connect(btnNext, &QPushButton::clicked, this, &TMainFrm::btnNextClick);
    return ImgTab;
}

QWidget* TMainFrm::buildEntryPage()
{
    CmnTab = new QWidget;
    CmnTab->setObjectName("CmnTab");
    QGroupBox* entry = Group("Entry Number", "EntrGrp", CmnTab);
    EntrEdt = new QLineEdit(entry);
    EntrEdt->setObjectName("EntrEdt");
    EntrEdt->setAccessibleName("Entry Number");
    (new QVBoxLayout(entry))->addWidget(EntrEdt);

    QGroupBox* vars = Group("Additional Independent Variables", "AddVrGrp", CmnTab);
    VrblGrp = new QGroupBox(vars);
    VrblGrp->setObjectName("VrblGrp");
    VrblGrp->setAccessibleName("Additional Independent Variables");
    VrblGrp->setFlat(true);
    // A button group is exclusive by default, so choosing one radio button releases the others.
    VrblBtns = new QButtonGroup(VrblGrp);
    auto* radios = new QHBoxLayout(VrblGrp);
    radios->setContentsMargins(4, 0, 4, 0);
    const char* items[] = {"No", "One", "Two"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(items[i], VrblGrp);
        r->setObjectName(QString("VrblBtn%1").arg(i));
        // The id is the number of variables itself: "No" is 0, "One" 1 and "Two" 2. The click
        // handler below writes it straight into VarCount, so the order of the captions matters.
        VrblBtns->addButton(r, i);
        radios->addWidget(r);
    }
    // idClicked answers clicks and not setChecked, so choosing a button from code changes the
    // display without recording an edit.
    VrblBtns->button(0)->setChecked(true);

    FrstGrp = Group("First Additional Variable", "FrstGrp", vars);
    VrHdFrm1 = new THdFrm(session_, dictionary_, FrstGrp);
    VrHdFrm1->setObjectName("VrHdFrm1");
    // The second group sits inside the first, so hiding or disabling the first takes the second
    // along.
    ScndGrp = Group("Second Additional Variable", "ScndGrp", FrstGrp);
    VrHdFrm2 = new THdFrm(session_, dictionary_, ScndGrp);
    VrHdFrm2->setObjectName("VrHdFrm2");
    (new QVBoxLayout(ScndGrp))->addWidget(VrHdFrm2);
    auto* first = new QVBoxLayout(FrstGrp);
    first->addWidget(VrHdFrm1);
    first->addWidget(ScndGrp);
    auto* v = new QVBoxLayout(vars);
    v->addWidget(VrblGrp);
    v->addWidget(FrstGrp);
    v->addStretch(1);

    BckVrBtn = Button("Back", "BckVrBtn", CmnTab);
    NxtVrBtn = Button("Next", "NxtVrBtn", CmnTab);
    auto* layout = new QVBoxLayout(CmnTab);
    layout->addWidget(entry);
    layout->addWidget(vars, 1);
    auto* nav = new QHBoxLayout;
    nav->addWidget(BckVrBtn);
    nav->addStretch(1);
    nav->addWidget(NxtVrBtn);
    layout->addLayout(nav);

    connect(VrblBtns, &QButtonGroup::idClicked, this, [this](int id) {
        // The change is made inside recordEntry so that it can be undone under this name. The
        // lambda borrows id by reference and therefore has to run before recordEntry returns.
        recordEntry("Additional Variables", [&] { session_.Work().VarCount = id; });
        // Called after VarCount is set, so the handler finds the new count in the work.
        VrblGrpClick();
    });
    // textEdited reports typing and not setText, so filling the field from the work does not
    // record an edit.
    connect(EntrEdt, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The work keeps the number as Latin-1 bytes; toLatin1 turns characters outside that set
        // into question marks. The last argument marks the change as typing, so that keystrokes
        // can be merged into one undo step.
        recordEntry("Entry Number", [&] { session_.Work().EntryNo = text.toLatin1().toStdString(); }, true);
    });
    // Enter or leaving the field ends the merging, so typing that starts later becomes an undo
    // step of its own. history_ is looked up when the signal arrives, which allows it to be
    // connected here before setupUndo has run.
    connect(EntrEdt, &QLineEdit::editingFinished, this, [this] { history_->CloseMerge(); });
    // Each frame copies its fields into the work within recordEntry, so an edit in either heading
    // becomes an undoable change.
    for (THdFrm* frame : {VrHdFrm1, VrHdFrm2})
        connect(frame, &THdFrm::Edited, this, [this, frame] { recordEntry("Heading", [frame] { frame->Store(); }); });
    connect(BckVrBtn, &QPushButton::clicked, this, &TMainFrm::BckVrBtnClick);
    connect(NxtVrBtn, &QPushButton::clicked, this, &TMainFrm::NxtVrBtnClick);
    return CmnTab;
}

QWidget* TMainFrm::buildAxesPage()
{
    AxTab = new QWidget;
    AxTab->setObjectName("AxTab");
    // A second set of pages nested in the "Axes" step; its handlers are connected in buildPages
    // together with those of the outer set.
    AxPg = new TButtonPages(AxTab);
    AxPg->setObjectName("AxPg");
    AxPg->SetButtonRowName("Axes");
    XaxTab = new QWidget;
    XaxTab->setObjectName("XaxTab");
    YaxTab = new QWidget;
    YaxTab->setObjectName("YaxTab");
    // Both axes use the same panel class and share one session, one set of input modes and one set
    // of marks. Nothing passed here tells X from Y apart from the parent tab.
    XEdtFrm = new TAxEdtFrm(session_, modes_, marks_, dictionary_, XaxTab);
    XEdtFrm->setObjectName("XEdtFrm");
    YEdtFrm = new TAxEdtFrm(session_, modes_, marks_, dictionary_, YaxTab);
    YEdtFrm->setObjectName("YEdtFrm");
    for (auto [tab, frame] : {std::pair<QWidget*, QWidget*>{XaxTab, XEdtFrm}, {YaxTab, YEdtFrm}}) {
        auto* l = new QVBoxLayout(tab);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(frame);
    }
    // The order has to match XaxPage 0 and YaxPage 1 in the class.
    AxPg->AddPage(XaxTab, "X Axis");
    AxPg->AddPage(YaxTab, "Y Axis");

    BckAXBtn = Button("Back", "BckAXBtn", AxTab);
    NxtAxBtn = Button("Next", "NxtAxBtn", AxTab);
    auto* layout = new QVBoxLayout(AxTab);
    layout->addWidget(AxPg, 1);
    auto* nav = new QHBoxLayout;
    nav->addWidget(BckAXBtn);
    nav->addStretch(1);
    nav->addWidget(NxtAxBtn);
    layout->addLayout(nav);
    connect(BckAXBtn, &QPushButton::clicked, this, &TMainFrm::BckAXBtnClick);
    connect(NxtAxBtn, &QPushButton::clicked, this, &TMainFrm::NxtAxBtnClick);
    return AxTab;
}

QWidget* TMainFrm::buildCurvesPage()
{
    CrvTab = new QWidget;
    CrvTab->setObjectName("CrvTab");
    // Works on the same session, modes and marks as the axis panels, which is why the destructor
    // deletes all the pages before those members go.
    CrvAllEdtFrm = new TCrvAllEdtFrm(session_, modes_, marks_, CrvTab);
    CrvAllEdtFrm->setObjectName("CrvAllEdtFrm");
    BckCrvBtn = Button("Back", "BckCrvBtn", CrvTab);
    auto* layout = new QVBoxLayout(CrvTab);
    layout->addWidget(CrvAllEdtFrm, 1);
    auto* nav = new QHBoxLayout;
    nav->addWidget(BckCrvBtn);
    nav->addStretch(1);
    layout->addLayout(nav);
    connect(BckCrvBtn, &QPushButton::clicked, this, &TMainFrm::BckCrvBtnClick);
    return CrvTab;
}

QWidget* TMainFrm::buildStartPage()
{
    TtlSht = new QWidget;
    TtlSht->setObjectName("TtlSht");
    auto* layout = new QVBoxLayout(TtlSht);
    // With one part of stretch above the text and two below, the lines sit a third of the way down
    // the free height: of 300 spare pixels, 100 go above and 200 below.
    layout->addStretch(1);
    QFont big = TtlSht->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    for (const char* line : {"Use menu FILES,", "commands NEW, OPEN", "to start digitization"}) {
        auto* label = new QLabel(line, TtlSht);
        label->setFont(big);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addStretch(2);
    return TtlSht;
}

QWidget* TMainFrm::buildPictureSide()
{
    auto* side = new QWidget;
    side->setObjectName("PicSide");
    // The header needs a model for its sections and texts. Three columns and no rows are enough,
    // as no table is shown beneath it.
    headerModel_ = new QStandardItemModel(0, 3, this);
    HdCntrl = new QHeaderView(Qt::Horizontal, side);
    HdCntrl->setObjectName("HdCntrl");
    HdCntrl->setAccessibleName("Mouse Position and Picture Source");
    // The sections come from the model, so it has to be set before resizeSection can address them.
    HdCntrl->setModel(headerModel_);
    HdCntrl->setSectionsClickable(false);
    HdCntrl->setSectionsMovable(false);
    HdCntrl->setStretchLastSection(false);
    // The user cannot drag the section borders, while resizeSection below still works from code.
    HdCntrl->setSectionResizeMode(QHeaderView::Fixed);
    HdCntrl->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HdCntrl->setFocusPolicy(Qt::NoFocus);
    HdCntrl->resizeSection(0, 110);
    HdCntrl->resizeSection(1, 110);
    HdCntrl->resizeSection(2, 500);
    // A section without header data would show its number, so 1, 2 and 3 would appear until the
    // first text arrived; empty strings prevent that.
    for (int i = 0; i < 3; ++i) headerModel_->setHeaderData(i, Qt::Horizontal, QString());
    HdCntrl->setFixedHeight(HdCntrl->fontMetrics().height() + 8);

    ImgBx = Group(QStringLiteral(" "), "ImgBx", side);
    // Group has just used the blank title as the accessible name, which would tell a screen reader
    // nothing.
    ImgBx->setAccessibleName("Picture");
    QFont bold = ImgBx->font();
    bold.setBold(true);
    ImgBx->setFont(bold);
    // Two views share one place: Img shows the displayed picture and DopImg the unmarked one. The
    // views refer to the session's pictures, so they must be deleted before the session.
    ImgPg = new QStackedWidget(ImgBx);
    ImgPg->setObjectName("ImgPg");
    auto* mnSht = new QWidget;
    mnSht->setObjectName("MnSht");
    auto* dopSht = new QWidget;
    dopSht->setObjectName("DopSht");
    Img = new TImgView(session_.Pictures.Displayed, mnSht);
    Img->setObjectName("Img");
    Img->setAccessibleName("Picture");
    Img->setAccessibleDescription("With the mouse over the picture the arrow keys move it by a pixel (Shift: ten) "
                                  "and Enter clicks there; Space opens the magnifier at the mouse");
    Img->setFont(font());
    DopImg = new TImgView(session_.Pictures.Unmarked, dopSht);
    DopImg->setObjectName("DopImg");
    DopImg->setAccessibleName("Unmarked Picture");
    for (auto [sheet, view] : {std::pair<QWidget*, QWidget*>{mnSht, Img}, {dopSht, DopImg}}) {
        auto* l = new QVBoxLayout(sheet);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(view);
    }
    // The first sheet added becomes the current one, so the displayed picture is in front at the
    // start.
    ImgPg->addWidget(mnSht);
    ImgPg->addWidget(dopSht);
    auto* box = new QVBoxLayout(ImgBx);
    box->setContentsMargins(2, 2, 2, 2);
    box->addWidget(ImgPg);

    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(HdCntrl);
    layout->addWidget(ImgBx, 1);
    layout->addWidget(buildValueBar());

    connect(Img, &TImgView::MouseEntered, this, [this] { mouseInImage_ = true; });
    connect(Img, &TImgView::MouseLeft, this, [this] {
        // When the mouse leaves, the two position sections are emptied and the third keeps its
        // text. The -1, -1 passed to showReadout stands for no pixel under the mouse.
        mouseInImage_ = false;
        setHeaderSection(0, "");
        setHeaderSection(1, "");
        showReadout(-1, -1);
    });
    connect(Img, &TImgView::MouseMoved, this, &TMainFrm::ImgMouseMove);
    connect(Img, &TImgView::MousePressed, this, &TMainFrm::ImgMouseDown);
    connect(Img, &TImgView::KeyPick, this, &TMainFrm::ImgKeyPick);
    connect(Img, &TImgView::RegionDragged, this, &TMainFrm::ImgRegionDragged);
    return side;
}

void TMainFrm::connectPanels()
{
    // Work done in any of these panels can change what the commands may do, so each reports it and
    // the rules are applied again.
    for (TAxEdtFrm* panel : {XEdtFrm, YEdtFrm})
        connect(panel, &TAxEdtFrm::ProcessingCommandsChanged, this, &TMainFrm::UpdateActions);
    connect(CrvAllEdtFrm, &TCrvAllEdtFrm::ProcessingCommandsChanged, this, &TMainFrm::UpdateActions);
    // Points found by colour are digitized points: the picture is fixed from then on.
    connect(CrvAllEdtFrm, &TCrvAllEdtFrm::PointsExtracted, this,
            [this] { SetImageEditAllowed(session_.Work().NothingDigitized()); });
}

void TMainFrm::setHeaderSection(int section, const std::string& text)
{
    // Texts are Latin-1 bytes, as in toLatin1 on the entry page; reading them as UTF-8 would spoil
    // characters above 127. The length is passed, so the text is not cut at a zero byte.
    headerModel_->setHeaderData(section, Qt::Horizontal,
                                QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

// ---- Enabling rules ------------------------------------------------------------------------

void TMainFrm::UpdateActions()
{
    // A negative source means there is no work. Zero is a real source, used for a work made from a
    // PDF page, so the test must not be "greater than zero".
    const bool hasWork = session_.Work().ImageSource >= 0;
    // Asked separately from the work because the export and the transforms need pixels, and the
    // picture can be null.
    const bool hasPicture = !session_.Pictures.Displayed.isNull();
    cmSave->setEnabled(hasWork);
    prcEXFOR->setEnabled(hasWork);
    prcCmpl->setEnabled(hasWork);
    imgExport->setEnabled(hasPicture);
    // Rotating or skewing moves the pixels under points already digitized, so both need permission
    // as well as a picture. A changed state reaches the page buttons through the action's changed
    // signal.
    imgRot->setEnabled(imageEditAllowed_ && hasPicture);
    imgSkw->setEnabled(imageEditAllowed_ && hasPicture);
}

// ---- The window's own life -------------------------------------------------------------------

void TMainFrm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window can receive several show events, for instance after being hidden and shown again.
    // The second flag covers the time when the first show has begun but its project has not come
    // in yet.
    if (initialized_ || firstShowBegun_) return;
    // Set before any reading starts, so that a show event arriving meanwhile does not start a
    // second read.
    firstShowBegun_ = true;
    mouseInImage_ = false;
    // The work is created from the project named on the command line or else the last
    // one; a large one comes in after the window has shown (main_frm_load.cpp).
    if (!startProject_.empty()) readProject(std::exchange(startProject_, {}), TReadPurpose::CommandLine);
    else startWithLastProject();
}

void TMainFrm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The tracker may answer with a size to go back to. A resize to a different size brings
    // another event through here, so it has to return nothing once the window has settled.
    if (std::optional<QSize> restore = TrackWindowSize(session_.Settings, isMaximized(), size())) resize(*restore);
}

// Goes through close, so the menu command, the toolbar button and the window's own close button
// share the questions in closeEvent.
void TMainFrm::cmExitExecute() { close(); }

void TMainFrm::closeEvent(QCloseEvent* event)
{
    // A close that was already granted passes straight through, so a repeated close event neither
    // asks nor saves again.
    if (closing_) {
        event->accept();
        return;
    }
    if (loader_) {
        // During a read: on Yes the read is stopped and what it read dropped, and nothing
        // is saved, so the project file stays as it was (a work shown before "Open" was
        // saved, as "Open" saves it, before the read began; nothing has changed it since);
        // on No the read goes on.
        askingExit_ = true;
        // Events can be handled while the question is open, so the read may finish in the
        // meantime. askingExit_ holds its result back, because the project must not replace the
        // work under an unanswered question.
        const bool exit = messages_->AskConfirm("Exit Tracely?");
        askingExit_ = false;
        if (!exit) {
            event->ignore();
            // A read that ended during the question is taken up now that the answer is No. The
            // exchange clears the flag so the end is handled once, and the queued call runs after
            // this event handler has returned.
            if (std::exchange(readEndWaits_, false))
                QMetaObject::invokeMethod(this, &TMainFrm::backgroundReadEnded, Qt::QueuedConnection);
            return;
        }
        // Dropping the loader stops the read, and a waiting end is cancelled with it, so nothing
        // is loaded into a closing window.
        loader_.reset();
        readEndWaits_ = false;
        // The size goes into the settings before they are written; the other way round the old
        // size would be saved.
        StoreWindowSize(session_.Settings, size());
        SaveSettings(session_);
        closing_ = true;
        event->accept();
        return;
    }
    if (!messages_->AskConfirm("Exit Tracely?")) {
        event->ignore();
        return;
    }
    // Before the first show has finished there is no complete work behind the panels, so the
    // project save is skipped and just the settings are written.
    if (initialized_) {
        showMainPage(ImgPage);  // the handlers of the page left store what it showed
        // A save that failed or whose name dialog was cancelled would lose the work with
        // the window: the user says whether to exit all the same.
        if (!CommitAndSave() && !messages_->AskConfirm("The work was not saved. Exit Tracely all the same?")) {
            // Reached when CommitAndSave returned false and the second question was answered with
            // No. The window stays open on the image page with its work, ready for another attempt
            // at saving.
            event->ignore();
            return;
        }
    }
    // This comes after the last question, so an exit that was called off does not get here.
    StoreWindowSize(session_.Settings, size());
    SaveSettings(session_);
    closing_ = true;
    event->accept();
}

}  // namespace tracely
