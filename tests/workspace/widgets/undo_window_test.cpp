// The window's "Edit" and "View" menus, digitizing from the keyboard and the value
// read-out, driven as a user drives them: menus and shortcuts, clicks on the picture
// view at its own pixel mapping, keys sent to whatever has the focus.
#include <QtTest>

#include <QAbstractButton>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSlider>
#include <QTableView>
#include <QTreeView>

#include "axes/ui/ax_edt_frm.h"
#include "curves/ui/crv_all_edt_frm.h"
#include "main_frm_fixture.h"
#include "model/number_format.h"
#include "workspace/axis_readout.h"
#include "workspace/ui/button_pages.h"
#include "workspace/ui/img_view.h"
#include "workspace/undo_history.h"

using namespace tracely;

namespace {

// Stands in for the value dialog: hands out the queued answers in order, and an empty string once
// none is left, so that a test never waits for a user.
struct AnsweredValues : IValueDialog {
    std::deque<std::string> answers;
    std::string AskValue(const std::string&, const std::string&) override
    {
        if (answers.empty()) return {};
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
};

// A shown, active window whose value dialog takes queued answers.
class EditWindow : public THookedWindow<FakeDialogs, FakeMagnifier, AnsweredValues> {
public:
    EditWindow()
    {
        window->show();
        window->activateWindow();
        // The keys go to the picture only while the window is the active one.
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("the window did not become active");
    }
};

// Clicks a button as a user could. A missing, hidden or disabled one gives a warning and false, so
// the caller's QVERIFY fails at the press and not at some later effect of it.
bool Press(QObject* parent, const char* name)
{
    auto* b = parent->findChild<QAbstractButton*>(name);
    if (!b || !b->isVisible() || !b->isEnabled()) {
        qWarning("%s cannot be pressed", name);
        return false;
    }
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// A view position showing picture pixel (px, py), near the pixel's middle.
QPoint ViewPointOf(TImgView* view, int px, int py)
{
    // The rectangle only bounds the search; a position counts when PixelAt maps it back to the
    // wanted pixel, the mapping a click goes through.
    const QRect around = view->Geometry().ViewRectOf(QRect(px, py, 1, 1));
    // Stays (-1, -1) when the pixel is scrolled out of the viewport.
    QPoint best(-1, -1);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (view->PixelAt(QPoint(x, y)) == QPoint(px, py) && view->viewport()->rect().contains(QPoint(x, y)))
                best = QPoint(x, y);
    // Later matches replace earlier ones, so where several positions show the pixel this is the
    // rightmost one in its lowest row.
    return best;
}

// The mouse moved over the viewport to `at`, as the pointer's own move reports it.
void MoveMouse(TImgView* view, QPoint at)
{
    // A real pointer enters a widget before it moves over it, so the enter event is sent ahead of
    // the move.
    QEnterEvent enter(at, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QTest::mouseMove(view->viewport(), at);
}

void ClickPicture(TImgView* view, QPoint at)
{
    // The move comes first, so that the view knows of the mouse at this place before the button
    // goes down.
    MoveMouse(view, at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Reads the cells through the model, so lists, tables and trees all serve; in a tree these are the
// top-level rows.
QStringList Cells(QAbstractItemView* view, int column = 0)
{
    QStringList cells;
    for (int r = 0; r < view->model()->rowCount(); ++r) cells << view->model()->index(r, column).data().toString();
    return cells;
}

// A work on a generated picture with a calibrated X axis (ticks 0, 10, 20) and Y axis
// (ticks 0, 5, 10) and one curve on them, shown as the window shows a work it opened.
void CalibratedWork(EditWindow& w, const std::string& picture)
{
    // The picture name is queued before the press, because "New ..." asks for it while the click
    // is being handled.
    w.dialogs.pictureNames = {picture};
    QVERIFY(Press(w.window.get(), "NewBtn"));
    // From here the work is written directly, past the editors. This leaves no undo step, which
    // the tests that expect an empty history after one undo rely on.
    TGrphWork& work = w->Session().Work();
    work.XVar = {"EN", "MEV", 0};
    work.YVar = {"DATA", "B", 0};
    work.XAxisCount = work.YAxisCount = 1;
    work.XAxes[1].InitAsNew(1);
    work.XAxes[1].BasicStart = {"0040", "0220"};
    work.XAxes[1].BasicEnd = {"0340", "0220"};
    // Coordinates are four-digit texts, column before row. The axis covers 300 columns for 20
    // units, 15 a unit, which puts the tick 10 at column 40 + 150 = 190. It lies one row off the
    // line between the two ends.
    work.XAxes[1].SetTickRows({{"0040", "0220", "0"}, {"0190", "0221", "10"}, {"0340", "0220", "20"}});
    work.YAxes[1].InitAsNew(1);
    work.YAxes[1].BasicStart = {"0040", "0220"};
    work.YAxes[1].BasicEnd = {"0040", "0020"};
    // Rows count downwards while the values rise: row 220 is 0 and row 20 is 10, so 5 is at row
    // 120. This middle tick is one column off.
    work.YAxes[1].SetTickRows({{"0040", "0220", "0"}, {"0041", "0120", "5"}, {"0040", "0020", "10"}});
    work.CurveCount = 1;
    work.Curves[1].Name = "CURVE";
    work.Curves[1].Color = 0x00FF00;
    // Axes and curves are numbered from 1, so this names XAxes[1] and YAxes[1].
    work.Curves[1].XAxis = work.Curves[1].YAxis = 1;
    // The panels learn of the direct changes here; without it they would go on showing the empty
    // work.
    w->RefillPanels();
}

}  // namespace

class UndoWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test: a fresh home directory keeps settings and projects of one test out of
    // the next. The picture, 380 x 260, has room for the ticks of CalibratedWork, which reach
    // column 340 and row 221.
    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("TRACELY_HOME", home_->path().toUtf8());
        picture_ = home_->filePath("graph.png").toStdString();
        QVERIFY(TestPicture(380, 260).save(QString::fromStdString(picture_)));
    }
    void cleanup() { qunsetenv("TRACELY_HOME"); }

    void editAndViewMenusFollowFilesAndNameTheStep()
    {
        EditWindow w;
        QStringList menus;
        // The ampersands that mark the access keys are dropped, so that the names compare as they
        // are read.
        for (QAction* a : w->menuBar()->actions()) menus << a->text().remove('&');
        QCOMPARE(menus.mid(0, 4), (QStringList{"Files", "Edit", "View", "Processing"}));
        QCOMPARE(w->edUndo->text(), QString("Undo"));
        QVERIFY(!w->edUndo->isEnabled());
        QCOMPARE(w->edUndo->shortcut(), QKeySequence(QKeySequence::Undo));
        // The first shortcut is the primary one, the one a menu shows, so the order is part of the
        // check.
        QCOMPARE(w->edRedo->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
        QVERIFY(w->vwGrid->isCheckable());
        QCOMPARE(w->vwGrid->text(), QString("Show Axis Grid"));

        w.dialogs.pictureNames = {picture_};
        QVERIFY(Press(w.window.get(), "NewBtn"));
        // Five keys change the text five times, yet the history below holds a single step.
        QTest::keyClicks(w->EntrEdt, "12345");
        QCOMPARE(w->edUndo->text(), QString("Undo Entry Number"));
        QVERIFY2(w->History().Count() == 1, "typing is one step");
        // That one step takes back the whole number, not just its last digit, and its name moves
        // over to "Redo".
        w->edUndo->trigger();
        QCOMPARE(w->EntrEdt->text(), QString());
        QCOMPARE(w->edRedo->text(), QString("Redo Entry Number"));

        // "New ..." empties the history.
        w.dialogs.pictureNames = {picture_};
        QVERIFY(Press(w.window.get(), "NewBtn"));
        QVERIFY(!w->edUndo->isEnabled());
        QVERIFY(!w->edRedo->isEnabled());
    }

    void anUndoneClickLeavesThePictureAndTheListAsADeleteWould()
    {
        EditWindow w;
        CalibratedWork(w, picture_);
        w->MnPg->SetCurrentIndex(TMainFrm::CrvPage);
        TCrvEdtFrm* e = w->CrvAllEdtFrm->CrvEdtFrm();
        QVERIFY(Press(e, "PntBtn"));
        // A copy that shares its pixels until either side is written to; marks painted later leave
        // it as it is now.
        const QImage clean = w->Session().Pictures.Unmarked;
        ClickPicture(w->Img, ViewPointOf(w->Img, 100, 150));
        ClickPicture(w->Img, ViewPointOf(w->Img, 200, 100));
        QCOMPARE(Cells(e->PntLst), (QStringList{"0100 0150", "0200 0100"}));
        QCOMPARE(w->edUndo->text(), QString("Undo Add Point"));

        QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cells(e->PntLst), (QStringList{"0100 0150"}));
        // A reference, unlike the copy above: it follows the session's picture through the undo
        // and redo steps below.
        const QImage& shown = w->Session().Pictures.Displayed;
        // Nine pixels across the place of the undone point, columns 196 to 204, must be those of
        // the unmarked picture again.
        for (int d = -4; d <= 4; ++d) QCOMPARE(shown.pixel(200 + d, 100), clean.pixel(200 + d, 100));
        QVERIFY2(e->PntBtn->isChecked(), "\"Point\" stays armed: the next click adds the row again");

        QTest::keyClick(w.window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Cells(e->PntLst), (QStringList{"0100 0150", "0200 0100"}));
        QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        // Undone once more and then redone by the other shortcut, so that both redo keys are
        // tried.
        QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Cells(e->PntLst), (QStringList{"0100 0150", "0200 0100"}));
        // With the point back in the list its mark is back on the picture, in the colour of the
        // last point.
        QCOMPARE(shown.pixel(200, 100), RgbOfColor(w->Modes().LastPointColor()));
    }

    void enterClicksThePixelAMouseClickWouldAndArrowsStepByPicturePixels()
    {
        EditWindow w;
        CalibratedWork(w, picture_);
        // A picture pixel is then about 1.6 view pixels wide and takes one or two view positions.
        // Stepping by view pixels could stay on the same picture pixel.
        w->ScaleBar->setValue(20);  // 158.5%: view and picture pixels do not line up
        w->MnPg->SetCurrentIndex(TMainFrm::CrvPage);
        TCrvEdtFrm* e = w->CrvAllEdtFrm->CrvEdtFrm();
        QVERIFY(Press(e, "PntBtn"));
        e->NmEdt->setFocus();  // the keys go to the picture whatever has the focus

        const QPoint at = ViewPointOf(w->Img, 120, 80) + QPoint(0, 0);
        MoveMouse(w->Img, at);
        // The keys start from the place of the cursor, so the test first makes sure that the
        // pointer really is there.
        QCOMPARE(w->Img->viewport()->mapFromGlobal(QCursor::pos()), at);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // An arrow goes one picture pixel, from column 120 to 121.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // With Shift the step is ten picture pixels, from row 80 to 90.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ClickPicture(w->Img, at);  // the mouse at the place the keys started from
        // The first and the last row have to agree: one was entered by key, the other by mouse, at
        // the same view position.
        QCOMPARE(Cells(e->PntLst), (QStringList{"0120 0080", "0121 0080", "0121 0090", "0120 0080"}));
        QVERIFY2(e->NmEdt->text() == "CURVE", "the name edit took none of the keys");
    }

    void altArrowMovesTheSelectedTickAsOneStep()
    {
        EditWindow w;
        CalibratedWork(w, picture_);
        w->MnPg->SetCurrentIndex(TMainFrm::AxPage);
        QTreeView* ticks = w->XEdtFrm->AxDefFrm()->PntLst;
        ticks->setFocus();
        // Row 1 is the second tick, the one at column 190; model column 1 holds its picture column
        // as text.
        ticks->setCurrentIndex(ticks->model()->index(1, 0));
        // Each press moves the tick one picture pixel: 0190, 0191, 0192.
        QTest::keyClick(ticks, Qt::Key_Right, Qt::AltModifier);
        QTest::keyClick(ticks, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(ticks->model()->index(1, 1).data().toString(), QString("0192"));
        QCOMPARE(w->edUndo->text(), QString("Undo Move Tick"));
        // One undo goes back over both presses, straight from 0192 to 0190.
        w->edUndo->trigger();
        QCOMPARE(ticks->model()->index(1, 1).data().toString(), QString("0190"));
        QVERIFY2(!w->edUndo->isEnabled(), "both moves were one step");
    }

    void theReadOutShowsTheCompilersValuesUnderTheMouse()
    {
        EditWindow w;
        CalibratedWork(w, picture_);
        w->MnPg->SetCurrentIndex(TMainFrm::AxPage);
        auto* label = w.window->findChild<QLabel*>("ValLbl");
        QVERIFY(label);
        // The place where the two middle ticks meet: by the ticks of CalibratedWork about EN 10
        // and DATA 5.
        MoveMouse(w->Img, ViewPointOf(w->Img, 190, 120));
        const auto v = w->Readout().ValueAt(190, 120);
        QVERIFY(v);
        // The text is put together from the names and units of the work's variables, with the
        // numbers formatted under the default settings.
        QCOMPARE(label->text(), QString::fromStdString("EN = " + FormatNumber(TSettings::DefaultSet(), v->x) +
                                                       " MEV   DATA = " +
                                                       FormatNumber(TSettings::DefaultSet(), v->y) + " B"));
        // Once the mouse has left the picture there is no place to read, and the label is emptied.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w->Img->viewport(), &leave);
        QCOMPARE(label->text(), QString());

        // On "Curves" the curve's axes count: a curve without them shows no values.
        w->MnPg->SetCurrentIndex(TMainFrm::CrvPage);
        // Entry 0 of the axis box stands for no axis; the other entries have the number of their
        // axis.
        w->CrvAllEdtFrm->CrvEdtFrm()->XCmbBx->setCurrentIndex(0);
        MoveMouse(w->Img, ViewPointOf(w->Img, 190, 120));
        QCOMPARE(label->text(), QString());
    }

    void theGridIsPaintedOverThePictureButNeverIntoIt()
    {
        EditWindow w;
        CalibratedWork(w, picture_);
        w->MnPg->SetCurrentIndex(TMainFrm::AxPage);
        // Deep copies, so that nothing painted into the session's pictures can reach the images
        // they are compared with.
        const QImage shown = w->Session().Pictures.Displayed.copy();
        const QImage clean = w->Session().Pictures.Unmarked.copy();
        const std::string plain = home_->filePath("plain.bmp").toStdString();
        const std::string gridded = home_->filePath("gridded.bmp").toStdString();
        w.dialogs.exportNames = {plain};
        // The export made with the grid off is the measure for the one made later with the grid
        // on.
        w->imgExport->trigger();

        w->vwGrid->setChecked(true);
        // One line for each tick: three on the X axis and three on the Y axis.
        QCOMPARE(w->Img->Overlay().size(), std::size_t(6));
        // The grid line of the X tick 10 runs down the picture near x = 190.
        const QImage view = w->Img->viewport()->grab().toImage();
        const QPoint onLine = ViewPointOf(w->Img, 190, 60);
        bool drawn = false;
        // The line may pass a pixel to either side, so three neighbours are tried and one that
        // differs is enough. The picture's pixels are made opaque before comparing, as the grabbed
        // view is. View and picture are stepped alike, which presumes a zoom of 100%.
        for (int dx = -1; dx <= 1; ++dx)
            drawn = drawn || view.pixel(onLine + QPoint(dx, 0)) != (w->Session().Pictures.Displayed.pixel(190 + dx, 60) | 0xFF000000u);
        QVERIFY(drawn);

        QVERIFY(w->Session().Pictures.Displayed == shown);
        QVERIFY(w->Session().Pictures.Unmarked == clean);
        w.dialogs.exportNames = {gridded};
        w->imgExport->trigger();
        QFile a(QString::fromStdString(plain)), b(QString::fromStdString(gridded));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        // Compared byte by byte: the grid must not show in an exported picture either.
        QVERIFY(a.readAll() == b.readAll());

        w->vwGrid->setChecked(false);
        QVERIFY(w->Img->Overlay().empty());
    }

    // The curve editor holds the axis numbers of its curve while "Axes" shows: a deletion
    // before the curve's axis must not let the next store put the curve on another axis.
    void deletingAnAxisBeforeTheCurvesAxisKeepsTheCurveOnItThroughASaveAndAnUndo()
    {
        EditWindow w;
        CalibratedWork(w, picture_);
        // This reference is read again after the deletion and after the undo, so both have to
        // change the work in place.
        TGrphWork& work = w->Session().Work();
        // Two more axes, with the curve on the last, so that deleting the middle one has to
        // renumber the curve's axis from 3 to 2.
        work.XAxisCount = 3;
        work.XAxes[2].InitAsNew(2);
        work.XAxes[3].InitAsNew(3);
        work.Curves[1].XAxis = 3;
        w->RefillPanels();
        w->MnPg->SetCurrentIndex(TMainFrm::CrvPage);
        QCOMPARE(w->CrvAllEdtFrm->CrvEdtFrm()->XCmbBx->currentIndex(), 3);
        w->MnPg->SetCurrentIndex(TMainFrm::AxPage);
        // List rows count from 0 and axes from 1: row 1 is axis 2.
        w->XEdtFrm->AxFrm()->AxLst->setCurrentRow(1);
        // The "yes" is queued before the press, as the deletion asks for it during the click.
        w.messages.answers = {true};
        QVERIFY(Press(w->XEdtFrm->AxFrm(), "AxDelBtn"));
        QCOMPARE(work.XAxisCount, 2);
        // Saving first stores what the editors hold. A 3 left in the hidden curve editor would be
        // written back here and name an axis beyond the two remaining.
        QVERIFY(w->CommitAndSave());
        QCOMPARE(work.Curves[1].XAxis, 2);

        w->edUndo->trigger();
        QCOMPARE(work.XAxisCount, 3);
        // The same the other way round: after the undo the editor must hold 3 again, since a
        // leftover 2 would put the curve on the restored middle axis.
        QVERIFY(w->CommitAndSave());
        QCOMPARE(work.Curves[1].XAxis, 3);
        w->MnPg->SetCurrentIndex(TMainFrm::CrvPage);
        QCOMPARE(w->CrvAllEdtFrm->CrvEdtFrm()->XCmbBx->currentIndex(), 3);
    }

private:
    // Held by pointer so that init can replace it; the old directory is removed with its object,
    // and the picture in it too.
    std::unique_ptr<QTemporaryDir> home_;
    std::string picture_;
};

QTEST_MAIN(UndoWindowTest)
#include "undo_window_test.moc"
