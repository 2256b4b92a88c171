// What the main window offers beyond the four steps: a project that fails to open leaves
// the window as it was; "New from PDF" and a PDF chosen in "New from File" start a work
// from the page picked in the real page chooser, and a damaged PDF changes nothing;
// "Import Dictionary..." reads the IAEA's backup file; "By Colour..." on the curve page
// opens the extraction dialog, which takes its colour and region from presses on the
// picture instead of the input modes, and whose points the curve editor shows.
#include <QtTest>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <fstream>

#include "axes/dictionary_fixture.h"
#include "curves/extracted_points.h"
#include "curves/ui/colour_extract_dlg.h"
#include "curves/ui/crv_all_edt_frm.h"
#include "main_frm_fixture.h"
#include "workspace/ui/button_pages.h"
#include "workspace/ui/img_view.h"
#include "workspace/ui/pdf_page_dlg.h"

using namespace tracely;

namespace {

// The file dialogs of the window's new entries; the PDF page chooser is the real one,
// answered on screen by `answerChooser` once it shows.
struct WiringDialogs : FakeDialogs {
    std::string pdfName, dictionaryName;
    int pageToPick = 1;
    std::string AskPdfFile(const std::string&) override { return pdfName; }
    std::string AskDictionaryFile(const std::string&) override { return dictionaryName; }
    std::optional<TPdfPick> AskPdfPage(const std::string& path, IMessages& messages) override
    {
        QTimer::singleShot(0, [this] {
            auto* dlg = qobject_cast<TPdfPageDlg*>(QApplication::activeModalWidget());
            if (!dlg) return;
            dlg->findChild<QListWidget*>("PageLst")->setCurrentRow(pageToPick - 1);
            dlg->findChild<QSpinBox*>("DpiEdt")->setValue(72);
            QTest::mouseClick(dlg->findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
        });
        return ChoosePdfPage(path, nullptr, messages);
    }
};

// A shown window whose file dialogs are the wiring's own.
class WiringWindow : public THookedWindow<WiringDialogs> {
public:
    WiringWindow() { window->show(); }
};

QString SourceLabel(TMainFrm& w) { return w.HdCntrl->model()->headerData(2, Qt::Horizontal).toString(); }

// A PDF of two pages of A6, the second with a framed graph.
void WritePdf(const QString& path)
{
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A6));
    pdf.setResolution(72);
    QPainter p(&pdf);
    p.drawText(20, 20, "Page one");
    pdf.newPage();
    p.drawRect(20, 20, 200, 150);
    p.drawLine(20, 170, 220, 20);
}

// The view position that shows picture pixel (px, py).
QPoint ViewPos(TMainFrm& w, int px, int py)
{
    const QRect around = w.Img->Geometry().ViewRectOf(QRect(px, py, 1, 1));
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (w.Img->PixelAt(QPoint(x, y)) == QPoint(px, py)) return {x, y};
    return {-1, -1};
}

void EnterPicture(TMainFrm& w, QPoint at)
{
    QEnterEvent enter(at, at, w.Img->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(w.Img->viewport(), &enter);
}

// A picture with black axes and a red line along y = 100 from x = 40 to 260, in a
// project with the axes and the curves "RED" and "OTHER", which have none yet.
std::string LeaveExtractionProject(const std::string& home)
{
    QImage picture(300, 200, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        QPainter g(&picture);
        g.setPen(Qt::black);
        g.drawLine(20, 180, 280, 180);
        g.drawLine(20, 180, 20, 20);
        g.setPen(QPen(Qt::red, 3));
        g.drawLine(40, 100, 260, 100);
    }
    RecordingMessages messages;
    TDigitizerSession earlier(messages);
    LoadSettings(earlier, home);
    earlier.ResetWork(home + "red.png", 0);
    TGrphWork& w = earlier.Work();
    w.EntryNo = "30001";
    w.XAxisCount = w.YAxisCount = 1;
    w.XAxes[1].Name = "X Axis 1";
    w.XAxes[1].BasicStart = {"0020", "0180"};
    w.XAxes[1].BasicEnd = {"0280", "0180"};
    w.YAxes[1].Name = "Y Axis 1";
    w.YAxes[1].BasicStart = {"0020", "0180"};
    w.YAxes[1].BasicEnd = {"0020", "0020"};
    w.CurveCount = 2;
    w.Curves[1].Name = "RED";
    w.Curves[2].Name = "OTHER";
    earlier.Pictures.Displayed = picture;
    earlier.Pictures.Unmarked = picture;
    if (!SaveProject(earlier) || !SaveSettings(earlier)) return {};
    return earlier.ProjectFileName;
}

}  // namespace

class WindowWiringTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("TRACELY_HOME", home_->path().toUtf8());
    }

    void cleanup() { qunsetenv("TRACELY_HOME"); }

    void aProjectThatFailsToOpenAtTheFirstStartLeavesTheStartPage()
    {
        WiringWindow w;
        QVERIFY(w->StartPage());
        QVERIFY(!w->OpenProjectFile(home() + "missing.prj"));
        QCOMPARE(w.messages.shown.size(), std::size_t(1));
        QCOMPARE(w.messages.shown[0].caption, std::string("ERROR"));
        QVERIFY(w->StartPage());
        QCOMPARE(w->MnPg->CurrentPage(), w->TtlSht);
        for (int page : {TMainFrm::ImgPage, TMainFrm::CmnPage, TMainFrm::AxPage, TMainFrm::CrvPage})
            QVERIFY(!w->MnPg->IsButtonVisible(page));
        QCOMPARE(SourceLabel(*w.window), QString("No Image"));
    }

    void aProjectOpenedFromTheStartPageShowsItsEntry()
    {
        const std::string project = LeaveExtractionProject(home());
        QVERIFY(!project.empty());
        QFile::remove(QString::fromStdString(home() + "TracelyWzrd.Ini"));  // a first start
        WiringWindow w;
        QVERIFY(w->StartPage());
        QVERIFY(w->OpenProjectFile(project));
        QVERIFY(!w->StartPage());
        QCOMPARE(w->MnPg->CurrentPage(), w->CmnTab);
        QCOMPARE(w->EntrEdt->text(), QString("30001"));
        QCOMPARE(w->Step(), 1);
    }

    void aProjectThatFailsToOpenLeavesTheStepPageShown()
    {
        LeaveProject(home(), "12345");
        WiringWindow w;
        w->NxtVrBtn->click();
        w->NxtAxBtn->click();
        QCOMPARE(w->AxPg->CurrentPage(), w->YaxTab);
        QVERIFY(!w->OpenProjectFile(home() + "missing.prj"));
        QCOMPARE(w->MnPg->CurrentPage(), w->AxTab);
        QCOMPARE(w->AxPg->CurrentPage(), w->YaxTab);
        QCOMPARE(w->Step(), 3);
        QCOMPARE(w->Session().Work().EntryNo, std::string("12345"));
    }

    void theFilesMenuOffersPdfPagesAndTheDictionaryImport()
    {
        WiringWindow w;
        QStringList entries;
        for (QAction* a : w->FilesMenu()->actions()) entries << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(entries, (QStringList{"New from File", "New from Clipboard", "New from Screenshot", "New from PDF", "-",
                                       "Open Project", "Recent Projects", "Save Project", "Import Dictionary...", "-",
                                       "Exit"}));
        QVERIFY(PictureOpenFilter().contains("*.pdf"));
    }

    void aPdfPageStartsANewWorkFromEitherEntry_data()
    {
        QTest::addColumn<bool>("fromNewFromFile");
        QTest::newRow("New from PDF") << false;
        QTest::newRow("a PDF chosen in New from File") << true;
    }

    void aPdfPageStartsANewWorkFromEitherEntry()
    {
        QFETCH(bool, fromNewFromFile);
        const std::string project = LeaveProject(home(), "12345");
        // Named as a picture: the content tells it is a PDF.
        const std::string pdf = home() + (fromNewFromFile ? "figure.png" : "figure.pdf");
        WritePdf(QString::fromStdString(pdf));
        WiringWindow w;
        w.dialogs.pageToPick = 2;
        w.messages.answers = {};
        if (fromNewFromFile) {
            w.dialogs.pictureNames = {pdf};
            w->nwFile->trigger();
        } else {
            w.dialogs.pdfName = pdf;
            w->nwPdf->trigger();
        }
        const TGrphWork& work = w->Session().Work();
        QCOMPARE(work.ImageSource, 0);
        QCOMPARE(work.ImageFile, pdf);
        QCOMPARE(w->Session().Settings.ImageName, pdf);
        QCOMPARE(SourceLabel(*w.window), QString::fromStdString(pdf + ", page 2"));
        // A6 at 72 dpi, as Poppler rounds it.
        QCOMPARE(w->Session().Pictures.Displayed.size(), QSize(297, 420));
        QCOMPARE(w->MnPg->CurrentPage(), w->CmnTab);
        QVERIFY(w->Session().ProjectFileName.empty());
        // The work in use was saved before the new one took its place.
        QVERIFY(w.messages.shown.empty());
        QVERIFY(std::filesystem::exists(project));
    }

    void aDamagedPdfChangesNothing()
    {
        const std::string project = LeaveProject(home(), "12345");
        const std::string damaged = home() + "damaged.pdf";
        std::ofstream(damaged, std::ios::binary) << "%PDF-1.4\nnot really a document\n";
        WiringWindow w;
        w->EntrEdt->setText("99999");  // typed, not yet saved
        const QImage before = w->Session().Pictures.Displayed;
        w.dialogs.pdfName = damaged;
        w->nwPdf->trigger();
        QCOMPARE(w.messages.shown.size(), std::size_t(1));
        QCOMPARE(w.messages.shown[0].caption, std::string("ERROR"));
        QCOMPARE(w->Session().ProjectFileName, project);
        QCOMPARE(w->Session().Work().ImageSource, 1);
        QVERIFY(w->Session().Pictures.Displayed == before);
        QCOMPARE(w->EntrEdt->text(), QString("99999"));
        // Nothing was saved: the project still holds the old entry number.
        RecordingMessages messages;
        TDigitizerSession check(messages);
        LoadSettings(check, home());
        QVERIFY(LoadProject(check, project));
        QCOMPARE(check.Work().EntryNo, std::string("12345"));
    }

    void importDictionaryReadsTheBackupFileAndCountsWhatItRead()
    {
        WiringWindow w;
        QVERIFY(w.dictionary.FindHeading("ANG"));  // from the starter dictionary
        const std::string backup = testing::WriteFile(*home_, "small.9129", testing::SmallBackup());
        w.dialogs.dictionaryName = backup;
        w->dctImp->trigger();
        QCOMPARE(w.messages.shown.size(), std::size_t(1));
        QCOMPARE(w.messages.shown[0].caption, std::string("INFORMATION"));
        QVERIFY(w.messages.shown[0].text.find("3 data headings") != std::string::npos);
        // The tables were replaced: the starter's headings are gone, the file's are there.
        QVERIFY(!w.dictionary.FindHeading("ANG"));
        QVERIFY(w.dictionary.FindHeading("EN"));
        // A file that is no backup file is refused and the dictionary stays.
        w.dialogs.dictionaryName = testing::WriteFile(*home_, "bad.9129", "not a dictionary\n");
        w->dctImp->trigger();
        QCOMPARE(w.messages.shown.back().caption, std::string("ERROR"));
        QVERIFY(w.dictionary.FindHeading("EN"));
        QVERIFY(!w.dictionary.FindHeading("ANG"));
    }

    void byColourTakesItsColourAndRegionFromThePictureAndTheEditorShowsThePoints()
    {
        QVERIFY(!LeaveExtractionProject(home()).empty());
        WiringWindow w;
        w->NxtVrBtn->click();
        w->NxtAxBtn->click();
        w->NxtAxBtn->click();
        QCOMPARE(w->MnPg->CurrentPage(), w->CrvTab);
        TCrvAllEdtFrm* panel = w->CrvAllEdtFrm;
        TCrvEdtFrm* e = panel->CrvEdtFrm();
        QSignalSpy extracted(panel, &TCrvAllEdtFrm::PointsExtracted);

        // The curve's axes and a new name, chosen in the editor just before.
        for (QComboBox* box : {e->XCmbBx, e->YCmbBx}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Down);
        }
        e->NmEdt->setFocus();
        e->NmEdt->selectAll();
        QTest::keyClicks(e->NmEdt, "RED LINE");

        QTest::mouseClick(e->ClrExtractBtn, Qt::LeftButton);
        TClrExtractDlg* dlg = panel->ExtractDialog();
        QVERIFY(dlg && dlg->isVisible());
        QCOMPARE(dlg->CurveNo(), 1);
        QCOMPARE(dlg->findChild<QLabel*>("CrvLbl")->text(), QString("Points go to curve 1: RED LINE"));
        QCOMPARE(dlg->Params().Region, QRect(QPoint(20, 20), QPoint(280, 180)));  // the axes' box
        // "Point" armed: a press while the dialog picks a colour still adds no row.
        QTest::mouseClick(e->PntBtn, Qt::LeftButton);
        QTest::mouseClick(dlg->findChild<QPushButton*>("PickBtn"), Qt::LeftButton);
        QVERIFY(dlg->PickingColour());
        const QPoint onLine = ViewPos(*w.window, 150, 100);
        EnterPicture(*w.window, onLine);
        QTest::mousePress(w->Img->viewport(), Qt::RightButton, {}, onLine);  // no magnifier, no point
        QCOMPARE(w.magnifier.opened, 0);
        QTest::mousePress(w->Img->viewport(), Qt::LeftButton, {}, onLine);
        QTest::mouseRelease(w->Img->viewport(), Qt::LeftButton, {}, onLine);
        QVERIFY(!dlg->PickingColour());
        QCOMPARE(dlg->Params().Colour, (TRgb{255, 0, 0}));
        QCOMPARE(e->PntLst->model()->rowCount(), 0);

        // A region dragged from right to left.
        QTest::mouseClick(dlg->findChild<QPushButton*>("RgnDragBtn"), Qt::LeftButton);
        const QPoint from = ViewPos(*w.window, 200, 150), to = ViewPos(*w.window, 100, 50);
        QTest::mousePress(w->Img->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(w->Img->viewport(), to);
        QTest::mouseRelease(w->Img->viewport(), Qt::LeftButton, {}, to);
        QVERIFY(!dlg->DraggingRegion());
        QCOMPARE(dlg->Params().Region, QRect(QPoint(100, 50), QPoint(200, 150)));
        QCOMPARE(e->PntLst->model()->rowCount(), 0);

        QTest::mouseClick(dlg->findChild<QPushButton*>("ExtractBtn"), Qt::LeftButton);
        QCOMPARE(extracted.size(), 1);
        const int rows = e->PntLst->model()->rowCount();
        QCOMPARE(rows, 101);  // one a column, x = 100 to 200
        QCOMPARE(e->PntLst->model()->index(0, 0).data().toString(), QString("0100 0100"));
        QCOMPARE(w->Session().Work().Curves[1].PointCount, rows);
        QVERIFY(!w->MnPg->IsButtonVisible(TMainFrm::ImgPage));  // the picture is fixed now
        // With the dialog closed, a click on the picture takes a point again.
        dlg->close();
        QVERIFY(!panel->ExtractDialog());
        QTest::mouseClick(e->PntBtn, Qt::LeftButton);
        QTest::mousePress(w->Img->viewport(), Qt::LeftButton, {}, ViewPos(*w.window, 250, 60));
        QCOMPARE(e->PntLst->model()->rowCount(), rows + 1);
        QTest::mouseClick(e->PntBtn, Qt::LeftButton);

        // The dialog follows the curve selected, and goes with the curve page.
        QTest::mouseClick(e->ClrExtractBtn, Qt::LeftButton);
        dlg = panel->ExtractDialog();
        QVERIFY(dlg);
        panel->CrvFrm()->CrvLst->setCurrentRow(1);
        QCOMPARE(dlg->CurveNo(), 2);
        QPointer<TClrExtractDlg> gone = dlg;
        w->BckCrvBtn->click();
        QVERIFY(!panel->ExtractDialog());
        QTRY_VERIFY(!gone);
    }

private:
    std::string home() const { return home_->path().toStdString() + "/"; }
    std::unique_ptr<QTemporaryDir> home_;
};

QTEST_MAIN(WindowWiringTest)
#include "window_wiring_test.moc"
