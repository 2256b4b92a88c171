// The whole digitizing workflow by hand, as a user walks it: a new work from a picture,
// the entry number and an additional variable, an X axis calibrated by ticks clicked one
// by one and a Y axis by two scale points and "Calc", curves with points and every kind
// of error mark, clicked on the picture view at its own pixel mapping and through the
// panels' buttons. The work is saved, reopened unchanged, checked and written as the
// headless modes do, and the SRC and AXS files are compared with what the clicks were.
#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <fstream>

#include "axes/ui/ax_edt_frm.h"
#include "curves/ui/crv_all_edt_frm.h"
#include "handoff/batch_modes.h"
#include "main_frm_fixture.h"
#include "workspace/ui/button_pages.h"
#include "workspace/ui/img_view.h"

using namespace tracely;

namespace {

// The value dialog answered from a queue: an answer without text takes the proposal.
struct QueuedValues : IValueDialog {
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> asked;  // prompt and proposal, "New X Tick Value [45]"
    std::string AskValue(const std::string& prompt, const std::string& proposal) override
    {
        asked.push_back(prompt + " [" + proposal + "]");
        if (answers.empty()) return {};
        std::optional<std::string> a = answers.front();
        answers.pop_front();
        return a ? *a : proposal;
    }
};

// The magnifier closed on the cell at a queued offset; Cancel when none is queued.
struct QueuedMagnifier : IMagnifier {
    std::deque<QPoint> offsets;
    bool Magnify(int, int, int& dx, int& dy) override
    {
        if (offsets.empty()) return false;
        dx = offsets.front().x();
        dy = offsets.front().y();
        offsets.pop_front();
        return true;
    }
};

// A shown window whose magnifier and value dialog take queued answers.
class WalkWindow : public THookedWindow<FakeDialogs, QueuedMagnifier, QueuedValues> {
public:
    WalkWindow() { window->show(); }
};

// A graph as a figure shows it: white paper, black axes with ticks, blue data points.
QImage GraphPicture()
{
    QImage p(380, 260, QImage::Format_ARGB32);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.drawLine(40, 220, 340, 220);
    g.drawLine(40, 220, 40, 20);
    for (int x = 40; x <= 340; x += 75) g.drawLine(x, 220, x, 215);
    for (int y = 20; y <= 220; y += 50) g.drawLine(40, y, 45, y);
    g.setPen(Qt::blue);
    for (QPoint c : {QPoint(70, 180), QPoint(130, 140), QPoint(190, 100), QPoint(250, 120), QPoint(310, 160)})
        g.drawEllipse(c, 3, 3);
    return p;
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A text file's bytes in a form a failed comparison prints.
QString FileText(const std::string& path) { return QString::fromLatin1(FileBytes(path).c_str()); }

// Lines joined with CR LF, as the SRC and AXS files end theirs.
QString Lines(std::initializer_list<const char*> lines)
{
    QString s;
    for (const char* l : lines) s += QString::fromLatin1(l) + "\r\n";
    return s;
}

template <class T>
T* Child(QObject* parent, const char* name)
{
    T* c = parent->findChild<T*>(name);
    if (!c) qWarning("no control %s", name);
    return c;
}

// A button pressed with the mouse, as a user presses it: it must be shown and enabled.
bool Press(QObject* parent, const char* name)
{
    auto* b = Child<QAbstractButton>(parent, name);
    if (!b || !b->isVisible() || !b->isEnabled()) {
        qWarning("%s cannot be pressed", name);
        return false;
    }
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// Types into a line edit after selecting what it holds; Enter ends the edit.
void Type(QLineEdit* edit, const char* text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// A heading and a unit typed into a heading frame.
bool TypeHeading(QWidget* frame, const char* heading, const char* unit)
{
    auto* h = Child<QComboBox>(frame, "HdCmbBx");
    auto* u = Child<QComboBox>(frame, "UntBx");
    if (!h || !u) return false;
    Type(h->lineEdit(), heading);
    Type(u->lineEdit(), unit);
    return h->currentText() == heading && u->currentText() == unit;
}

// Clicks picture pixel (px, py) on the view: the view position is found through the
// view's own mapping, so the click names that pixel at any zoom and screen scale.
bool ClickPixel(TMainFrm& w, int px, int py, Qt::MouseButton button = Qt::LeftButton)
{
    TImgView* view = w.Img;
    QWidget* viewport = view->viewport();
    const QRect around = view->Geometry().ViewRectOf(QRect(px, py, 1, 1));
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            const QPoint at(x, y);
            if (view->PixelAt(at) != QPoint(px, py) || !viewport->rect().contains(at)) continue;
            QEnterEvent enter(at, at, viewport->mapToGlobal(at));
            QCoreApplication::sendEvent(viewport, &enter);
            QTest::mouseMove(viewport, at);
            QTest::mousePress(viewport, button, {}, at);
            QTest::mouseRelease(viewport, button, {}, at);
            return true;
        }
    qWarning("pixel %d,%d is not in view", px, py);
    return false;
}

// The rows of a table view as "cell|cell|cell".
QStringList Rows(QAbstractItemView* view)
{
    QStringList rows;
    QAbstractItemModel* m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
        rows << cells.join('|');
    }
    return rows;
}

// What the window shows of the work: the entry page, both axis pages, and every curve
// with the list of its kind (each curve selected in turn).
QStringList Shown(TMainFrm& w)
{
    QStringList shown;
    auto heading = [](QWidget* frame) {
        return Child<QComboBox>(frame, "HdCmbBx")->currentText() + " " + Child<QComboBox>(frame, "UntBx")->currentText();
    };
    w.MnPg->SetCurrentIndex(TMainFrm::CmnPage);
    shown << "entry " + w.EntrEdt->text() << "variables " + QString::number(w.VrblBtns->checkedId())
          << "var1 " + heading(w.VrHdFrm1);
    w.MnPg->SetCurrentIndex(TMainFrm::AxPage);
    for (TAxEdtFrm* panel : {w.XEdtFrm, w.YEdtFrm}) {
        w.AxPg->SetCurrentIndex(panel == w.XEdtFrm ? TMainFrm::XaxPage : TMainFrm::YaxPage);
        TAxDefFrm* d = panel->AxDefFrm();
        shown << "axis " + heading(panel->AxFrm()->XHdFrm) + " " + panel->AxFrm()->AxLst->item(0)->text()
              << "basic " + d->CrdFrm1->XStrt->text() + "," + d->CrdFrm1->YStrt->text() + " " + d->CrdFrm2->XStrt->text() +
                     "," + d->CrdFrm2->YStrt->text()
              << Rows(d->PntLst);
    }
    w.MnPg->SetCurrentIndex(TMainFrm::CrvPage);
    QListWidget* curves = w.CrvAllEdtFrm->CrvFrm()->CrvLst;
    TCrvEdtFrm* e = w.CrvAllEdtFrm->CrvEdtFrm();
    for (int row = 0; row < curves->count(); ++row) {
        curves->setCurrentRow(row);
        auto* list = qobject_cast<QTableView*>(e->PntPg->currentWidget()->findChild<QTableView*>());
        shown << "curve " + curves->item(row)->text() + " " + e->XCmbBx->currentText() + " " + e->YCmbBx->currentText() +
                     " " + e->VEdt1->text() + " " + list->objectName()
              << Rows(list);
    }
    return shown;
}

// The axes of every work of the walk: "ANG" in degrees along X, ticks clicked one by one
// with "Auto Increm" proposing each value; "DATA" in millibarn per steradian along Y,
// two scale points and "Calc" with three ticks between them.
bool CalibrateAxes(WalkWindow& w)
{
    TAxEdtFrm* x = w->XEdtFrm;
    if (w->AxPg->CurrentPage() != w->XaxTab || !TypeHeading(x->AxFrm()->XHdFrm, "ANG", "ADEG")) return false;
    if (!Press(x, "AxNewBtn") || !Press(x, "BtnInpBsc")) return false;
    TAxDefFrm* xd = x->AxDefFrm();
    if (xd->AxSclGrp->isVisible()) return false;  // not before both basic points
    if (!ClickPixel(*w, 40, 220) || !ClickPixel(*w, 340, 220)) return false;
    if (!xd->AxSclGrp->isVisible()) return false;
    if (!Press(xd, "IncCh")) return false;
    Type(xd->IncEdt, "45");
    w.values.answers = {"0", std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    // The third tick is clicked a pixel short and moved onto its tick in the magnifier.
    w.magnifier.offsets = {QPoint(1, 0)};
    QCoreApplication::processEvents();  // the layouts settle
    const QPoint inputAt = xd->LblInpBtn->mapTo(w.window.get(), QPoint(0, 0));
    if (!Press(xd, "LblInpBtn") || !ClickPixel(*w, 40, 220)) return false;
    // The first tick hides "Automatic"; the buttons beside the list stay where they were.
    QCoreApplication::processEvents();
    if (xd->AutoPnl->isVisible() || xd->LblInpBtn->mapTo(w.window.get(), QPoint(0, 0)) != inputAt) return false;
    if (!ClickPixel(*w, 115, 220) ||
        !ClickPixel(*w, 189, 220, Qt::RightButton) || !ClickPixel(*w, 265, 220) || !ClickPixel(*w, 340, 220) ||
        !Press(xd, "LblInpBtn"))
        return false;
    QTest::mouseClick(w->NxtAxBtn, Qt::LeftButton);

    TAxEdtFrm* y = w->YEdtFrm;
    if (w->AxPg->CurrentPage() != w->YaxTab || !TypeHeading(y->AxFrm()->XHdFrm, "DATA", "MB/SR")) return false;
    if (!Press(y, "AxNewBtn") || !Press(y, "BtnInpBsc") || !ClickPixel(*w, 40, 220) || !ClickPixel(*w, 40, 20))
        return false;
    TAxDefFrm* yd = y->AxDefFrm();
    if (!Press(yd, "AutoCh")) return false;
    w.values.answers = {"0", "100"};
    if (!Press(yd, "BtnInpScl") || !ClickPixel(*w, 40, 220) || !ClickPixel(*w, 40, 20)) return false;
    yd->NTckEdt->setValue(3);
    if (!Press(yd, "AxClcBtn")) return false;
    QTest::mouseClick(w->NxtAxBtn, Qt::LeftButton);
    return w->MnPg->CurrentPage() == w->CrvTab;
}

// A new curve with its name, both axes and the value of the additional variable.
bool NewCurve(WalkWindow& w, const char* name)
{
    TCrvAllEdtFrm* panel = w->CrvAllEdtFrm;
    if (!Press(panel->CrvFrm(), "CrvNewBtn")) return false;
    TCrvEdtFrm* e = panel->CrvEdtFrm();
    Type(e->NmEdt, name);
    for (QComboBox* box : {e->XCmbBx, e->YCmbBx}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);  // the first axis, after the empty entry
    }
    Type(e->VEdt1, "14.1");
    return e->XCmbBx->currentIndex() == 1 && e->YCmbBx->currentIndex() == 1;
}

// Clicks with mark buttons pressed before them: "Btn" presses the button, "x,y" clicks
// that pixel.
bool Walk(WalkWindow& w, std::initializer_list<const char*> steps)
{
    QWidget* editor = w->CrvAllEdtFrm->CrvEdtFrm();
    for (const char* step : steps) {
        int x = 0, y = 0;
        const bool ok = std::sscanf(step, "%d,%d", &x, &y) == 2 ? ClickPixel(*w, x, y) : Press(editor, step);
        if (!ok) return false;
    }
    return true;
}

const QString kAxisBlocks = Lines({"LNX", "     0040 0220", "     0340 0220", "END", "SCX", "LIN",
                                       "     0040 0220", "     0115 0220", "     0190 0221", "     0265 0220",
                                       "     0340 0220", "END", "LNY", "     0040 0220", "     0040 0020", "END",
                                       "SCY", "LIN", "     0040 0220", "     0040 0170", "     0041 0120",
                                       "     0040 0070", "     0040 0020", "END"});

const QString kAxsHead = Lines({"EN", "MEV", "-999", "ANG", "ADEG", "DATA", "MB/SR"});
// "Calc" writes the values between two integers with two decimals.
const QString kAxsTicks = Lines({"0, 45, 90, 135, 180", "0, 25.00, 50.00, 75.00, 100"});

}  // namespace

class WorkflowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("TRACELY_HOME", home_->path().toUtf8());
    }

    void cleanup() { qunsetenv("TRACELY_HOME"); }

    void aGraphDigitizedByHandIsSavedReopenedUnchangedAndWrittenAsTheWindowShowsIt()
    {
        const std::string picture = home() + "graph.png";
        QVERIFY(GraphPicture().save(QString::fromStdString(picture)));
        const std::string project = home() + "PRJ/12345.prj";
        QStringList shownBefore;
        {
            WalkWindow w;
            QVERIFY(w->StartPage());
            // A new work from the picture file, through the toolbar's "New".
            w.dialogs.pictureNames = {picture};
            QVERIFY(Press(w.window.get(), "NewBtn"));
            QCOMPARE(w->MnPg->CurrentPage(), w->CmnTab);
            QCOMPARE(w->HdCntrl->model()->headerData(2, Qt::Horizontal).toString(), QString::fromStdString(picture));
            QCOMPARE(w->ImgWidth(), 380);

            Type(w->EntrEdt, "12345");
            QVERIFY(Press(w.window.get(), "VrblBtn1"));
            QVERIFY(w->FrstGrp->isVisible());
            QVERIFY(TypeHeading(w->VrHdFrm1, "EN", "MEV"));
            QVERIFY(Press(w->CmnTab, "NxtVrBtn"));
            QVERIFY(CalibrateAxes(w));
            // The tick values proposed by "Auto Increm", and the scale points asked.
            QCOMPARE(w.values.asked, (std::vector<std::string>{
                                         "New X Tick Value []", "New X Tick Value [45]", "New X Tick Value [90]",
                                         "New X Tick Value [135]", "New X Tick Value [180]", "Y Minimum Value []",
                                         "Y Maximum Value []"}));
            // The first click fixed the picture: no rotation or skew any more.
            QVERIFY(!w->MnPg->IsButtonVisible(TMainFrm::ImgPage));
            QVERIFY(!w->imgRot->isEnabled());

            // Without a curve the list sits at the top beside its buttons.
            QCoreApplication::processEvents();
            TCrvFrm* list = w->CrvAllEdtFrm->CrvFrm();
            QVERIFY(qAbs(list->CrvLst->mapTo(list, QPoint(0, 0)).y() - list->CrvNewBtn->mapTo(list, QPoint(0, 0)).y()) < 8);
            // Curve 1: points with Y and X marks one at a time, then in series.
            QVERIFY(NewCurve(w, "ELASTIC"));
            QVERIFY(Walk(w, {"PntBtn", "70,180", "ErrYBtn", "70,170", "130,140", "ErrXBtn", "136,140", "PntBtn",
                             "ErrMassBtn", "190,100", "190,92", "ErrMassBtn", "ErrXYBtn", "250,120", "257,120",
                             "250,111", "ErrXYBtn", "PntBtn", "310,160", "PntBtn"}));
            QVERIFY(w.messages.shown.empty());
            TCrvEdtFrm* e = w->CrvAllEdtFrm->CrvEdtFrm();
            QCOMPARE(Rows(e->PntLst), (QStringList{"0070 0180||0070 0170", "0130 0140|0136 0140|",
                                                   "0190 0100||0190 0092", "0250 0120|0257 0120|0250 0111",
                                                   "0310 0160||"}));
            // Curve 2: min-max pairs, the second pair clicked right to left.
            QVERIFY(NewCurve(w, "RANGE"));
            QVERIFY(Walk(w, {"MinMaxBtn", "220,110", "221,90", "100,150", "101,130", "MinMaxBtn"}));
            QCOMPARE(e->PntPg->currentWidget(), e->MassSht);
            QVERIFY(!e->SymCh->isEnabled());  // points exist: the work stays symmetric

            QVERIFY(Press(w.window.get(), "SvBtn"));
            QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Project " + project + " was saved"});
            shownBefore = Shown(*w.window);
            w.messages.answers = {true};
            QVERIFY(w->close());
        }
        const std::string savedBytes = FileBytes(project);

        // The next start reopens the project as it was left.
        {
            WalkWindow w;
            QCOMPARE(w->Session().ProjectFileName, project);
            QCOMPARE(w->MnPg->CurrentPage(), w->CmnTab);
            QCOMPARE(Shown(*w.window), shownBefore);
            const TGrphWork& work = w->Session().Work();
            QCOMPARE(work.CurveCount, 2);
            QCOMPARE(work.Curves[1].Kind, 2);  // marks read back as kind 2
            QCOMPARE(work.Curves[2].Kind, 5);
            QVERIFY(Press(w.window.get(), "SvBtn"));
            QVERIFY(FileBytes(project) == savedBytes);
        }

        // The headless modes find nothing to report and write the files the clicks make.
        QCOMPARE(RunValidateMode(project), 0);
        QCOMPARE(RunWriteSrcMode(project), 0);
        QCOMPARE(FileText(home() + "SRC/12345.AXS"), kAxsHead + kAxsTicks + Lines({"ELASTIC", "14.1"}) + kAxsTicks +
                                                         Lines({"RANGE", "14.1"}));
        const QString curve1 =
            Lines({"BEGC", "     0070 0180", "ERY", "     0070 0170", "     0130 0140", "ERX", "     0136 0140",
                   "     0190 0100", "ERY", "     0190 0092", "     0250 0120", "ERX", "     0257 0120", "ERY",
                   "     0250 0111", "     0310 0160", "ENDC"});
        const QString curve2 =
            Lines({"BEGC", "MNMX", "     0100 0150", "     0101 0130", "     0220 0110", "     0221 0090", "ENDC"});
        QCOMPARE(FileText(home() + "SRC/12345.SRC"),
                 Lines({"BEGW", "BEGG"}) + kAxisBlocks + curve1 + kAxisBlocks + curve2 + Lines({"ENDG", "ENDW"}));
    }

    void aWorkWithUnsymmetricErrorsWritesBothFilePairs()
    {
        const std::string picture = home() + "graph.png";
        QVERIFY(GraphPicture().save(QString::fromStdString(picture)));
        WalkWindow w;
        w.dialogs.pictureNames = {picture};
        QVERIFY(Press(w.window.get(), "NewBtn"));
        Type(w->EntrEdt, "12346");
        QVERIFY(Press(w.window.get(), "VrblBtn1"));
        QVERIFY(TypeHeading(w->VrHdFrm1, "EN", "MEV"));
        QVERIFY(Press(w->CmnTab, "NxtVrBtn"));
        QVERIFY(CalibrateAxes(w));
        QVERIFY(NewCurve(w, "UNSYM"));
        TCrvEdtFrm* e = w->CrvAllEdtFrm->CrvEdtFrm();
        QVERIFY(Press(e, "SymCh"));
        QCOMPARE(e->ErrPg->currentWidget(), e->AssymTb);
        QVERIFY(Walk(w, {"PntUnsymBtn", "70,180", "ErrXPlsBtn", "64,180", "76,180", "130,140", "ErrYPlsBtn",
                         "130,148", "130,132", "PntUnsymBtn", "ErrMassYplsBtn", "190,100", "190,108", "190,92",
                         "ErrMassYplsBtn", "ErrMassXYplsBtn", "250,120", "244,120", "257,120", "250,128", "250,111",
                         "ErrMassXYplsBtn"}));
        QVERIFY(w.messages.shown.empty());
        QCOMPARE(Rows(e->UnsymLst),
                 (QStringList{"0070 0180|0064 0180|0076 0180||", "0130 0140|||0130 0148|0130 0132",
                              "0190 0100|||0190 0108|0190 0092", "0250 0120|0244 0120|0257 0120|0250 0128|0250 0111"}));
        QVERIFY(Press(w.window.get(), "SvBtn"));
        const std::string project = home() + "PRJ/12346.prj";
        QCOMPARE(w.messages.Texts(), std::vector<std::string>{"Project " + project + " was saved"});

        QCOMPARE(RunValidateMode(project), 0);
        QCOMPARE(RunWriteSrcMode(project), 0);
        const QString head = Lines({"BEGW", "BEGG"}) + kAxisBlocks + Lines({"BEGC"});
        const QString tail = Lines({"ENDC", "ENDG", "ENDW"});
        QCOMPARE(FileText(home() + "SRC/12346.SRC"),
                 head + Lines({"     0070 0180", "ERX", "     0064 0180", "     0130 0140", "ERY", "     0130 0148",
                               "     0190 0100", "ERY", "     0190 0108", "     0250 0120", "ERX", "     0244 0120",
                               "ERY", "     0250 0128"}) +
                     tail);
        QCOMPARE(FileText(home() + "SRC/12346_.SRC"),
                 head + Lines({"     0070 0180", "ERX", "     0076 0180", "     0130 0140", "ERY", "     0130 0132",
                               "     0190 0100", "ERY", "     0190 0092", "     0250 0120", "ERX", "     0257 0120",
                               "ERY", "     0250 0111"}) +
                     tail);
        QCOMPARE(FileText(home() + "SRC/12346.AXS"), kAxsHead + kAxsTicks + Lines({"UNSYM", "14.1"}));
    }

private:
    std::string home() const { return home_->path().toStdString() + "/"; }
    std::unique_ptr<QTemporaryDir> home_;
};

QTEST_MAIN(WorkflowTest)
#include "workflow_test.moc"
