// The axis editing panel on its own: a session with a 500 x 400 picture, the input
// modes with a value dialog that gives queued answers, the picture marks and recorded
// message boxes. Clicks on the picture go through the input modes and then to the panel,
// as the window hands them on.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "axes/ui/ax_check_dlgs.h"
#include "axes/ui/ax_edt_frm.h"
#include "axes/ui/mode_button.h"
#include "model/button_colors.h"

using namespace tracely;

namespace {

// Stands in for the value dialog without opening a window. Answers are used up from the front, and
// an empty queue also cancels, so a click without a queued answer cannot block the test.
struct QueuedDialog : IValueDialog {
    std::deque<std::string> answers;  // "" cancels
    std::vector<std::string> defaults;
    std::string AskValue(const std::string&, const std::string& defaultText) override
    {
        // Recorded before the cancel check, so a cancelled call still shows which default text was
        // offered.
        defaults.push_back(defaultText);
        if (answers.empty()) return "";
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
};

// The alpha byte is part of the value because Pixel returns full ARGB, as does qRgb, which sets
// alpha to 255.
constexpr QRgb White = 0xFFFFFFFF;

// Wires the real session, input modes, marks and panel together, with messages and the value
// dialog replaced by recorders. Members are constructed in the order they are declared and hold on
// to earlier ones through their constructors, so messages has to stay before session, and frame
// has to stay last.
struct Panel {
    RecordingMessages messages;
    TDigitizerSession session{messages};
    QueuedDialog dialog;
    TInputModes modes{session, dialog};
    TPictureMarks marks{session.Pictures};
    TDtMdl dictionary;
    TAxEdtFrm frame{session, modes, marks, dictionary};

    TGrphWork& work() { return session.Work(); }
    TAxDefFrm* def() { return frame.AxDefFrm(); }
    TAxFrm* list() { return frame.AxFrm(); }

    Panel()
    {
        QImage picture(500, 400, QImage::Format_ARGB32);
        picture.fill(White);
        // Both copies start out plain white, so a pixel of another colour in Displayed was drawn
        // by the marks, and a removed mark has to read as White again.
        session.Pictures.Displayed = picture;
        session.Pictures.Unmarked = picture;
        modes.SetWorkInUse();
        // The unit reappears in the text of the axis check, "0.0025 MEV".
        work().XVar.Units = "MEV";
        frame.resize(300, 760);
    }
    // An X axis 1 with its basic points, shown in the panel.
    void ShowAxisWithBasicPoints()
    {
        // Axes are numbered from 1, while list rows start at 0. The axis data is written before
        // Init, which loads it into the panel; a test that changes ticks afterwards has to call
        // Init again.
        work().XAxisCount = 1;
        work().XAxes[1].InitAsNew(1);
        work().XAxes[1].BasicStart = {"0050", "0380"};
        work().XAxes[1].BasicEnd = {"0450", "0380"};
        frame.show();
        frame.Init(true);
    }
    void Click(int x, int y)
    {
        // Follows the window's order: the modes interpret the click, the marks are drawn, then the
        // panel takes the result. A refused click stops here with the marks and the panel
        // untouched, but QVERIFY leaves this helper alone, so the calling test runs on after the
        // recorded failure.
        const TInputResult r = modes.Click(x, y);
        QVERIFY(r.Accepted);
        marks.Apply(r.Marks);
        frame.ApplyInputResult(r);
    }
    QRgb Pixel(int x, int y) const { return session.Pictures.Displayed.pixel(x, y); }
    QStringList TickRow(int row) const
    {
        // The const_cast is needed because def() is not const; the model is just read.
        QAbstractItemModel* m = const_cast<Panel*>(this)->def()->PntLst->model();
        return {m->index(row, 0).data().toString(), m->index(row, 1).data().toString(),
                m->index(row, 2).data().toString()};
    }
    int SelectedTickRow()
    {
        // Gives -1 when no row is selected, which no valid row index can equal.
        const QModelIndexList rows = def()->PntLst->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
};

// Runs `check` on the modal dialog that `open` shows, then closes that dialog.
void OnModalDialog(const std::function<void()>& open, const std::function<void(QDialog*)>& check)
{
    bool seen = false;
    // The timer has to be set before open(), which blocks in the dialog's own event loop; the zero
    // timeout then fires inside that loop, while the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        seen = true;
        // A failed QVERIFY inside check returns from check alone, so reject() still runs and ends
        // the modal loop instead of leaving the test hanging.
        check(dlg);
        dlg->reject();
    });
    open();
    // Catches the case where open() came back without having shown a modal dialog.
    QVERIFY(seen);
}

}  // namespace

// Each slot builds its own Panel, so the tests share no axes, picture or messages and can run in
// any order.
class AxEdtFrmTest : public QObject {
    Q_OBJECT
private slots:
    void theAxisListAddsThirtyAxesAtMostAndDeletesAfterAsking();
    void clickedBasicPointsShowTheTickSettingsAndDrawTheAxis();
    void ticksByHandFollowTheAutoIncrementAndPassTheCheck();
    void anIncrementThatIsNoNumberRefusesTickInput();
    void scalePointsAndCalcFillTheTickListOnTheAutomaticPage();
    void aFailedCheckShowsTheAxisInformation();
    void storeCurrentWritesTheScaleAndTakesTheHighlightOff();
};

void AxEdtFrmTest::theAxisListAddsThirtyAxesAtMostAndDeletesAfterAsking()
{
    Panel p;
    p.frame.show();
    p.frame.Init(true);
    QVERIFY(!p.def()->isVisible());
    QVERIFY(!p.list()->AxDelBtn->isEnabled());
    QCOMPARE(p.list()->AxGrp->title(), QString("Available X Axes"));

    QTest::mouseClick(p.list()->AxNewBtn, Qt::LeftButton);
    QCOMPARE(p.list()->AxLst->count(), 1);
    QVERIFY(p.def()->isVisible());
    QVERIFY(p.list()->AxDelBtn->isEnabled());
    QCOMPARE(p.def()->AxNmEdt->text(), QString("X Axis 1"));
    QVERIFY(!p.def()->AxSclGrp->isVisible());  // no basic points yet

    // The name edit renames the axis and its row.
    p.def()->AxNmEdt->selectAll();
    QTest::keyClicks(p.def()->AxNmEdt, "Energy");
    QCOMPARE(p.list()->AxLst->item(0)->text(), QString("Energy"));
    QCOMPARE(p.work().XAxes[1].Name, std::string("Energy"));

    // Thirty clicks on top of the one axis already there: the click for n = 31 finds the list full
    // and adds nothing, so the last row is 29 and shows axis 30.
    for (int n = 2; n <= 31; ++n) QTest::mouseClick(p.list()->AxNewBtn, Qt::LeftButton);
    QCOMPARE(p.list()->AxLst->count(), 30);
    QCOMPARE(p.work().XAxisCount, 30);
    QCOMPARE(p.list()->AxLst->currentRow(), 29);
    QCOMPARE(p.def()->AxNmEdt->text(), QString("X Axis 30"));

    // A curve on axis 1 keeps it; axis 2 goes after a Yes.
    p.work().CurveCount = 1;
    p.work().Curves[1].Name = "Sigma";
    p.work().Curves[1].XAxis = 1;
    p.list()->AxLst->setCurrentRow(0);
    QCOMPARE(p.def()->AxNmEdt->text(), QString("Energy"));
    QTest::mouseClick(p.list()->AxDelBtn, Qt::LeftButton);
    // An axis in use gets a notice naming the curve, not a question, and the list keeps its 30
    // rows.
    QCOMPARE(p.messages.Texts(), std::vector<std::string>{"Attention! Energy is used for Sigma."});
    QCOMPARE(p.list()->AxLst->count(), 30);

    QSignalSpy changed(&p.frame, &TAxEdtFrm::ProcessingCommandsChanged);
    // Emptied so that the next comparison sees the question by itself, without the earlier notice.
    p.messages.shown.clear();
    p.messages.answers = {true};
    p.list()->AxLst->setCurrentRow(1);
    QTest::mouseClick(p.list()->AxDelBtn, Qt::LeftButton);
    QCOMPARE(p.messages.Texts(), std::vector<std::string>{"Delete X Axis 2?"});
    QCOMPARE(p.list()->AxLst->count(), 29);
    // The later axes move up one place but keep their names, so row 1 now shows the former third
    // axis. The selection goes to the row before the deleted one.
    QCOMPARE(p.list()->AxLst->item(1)->text(), QString("X Axis 3"));
    QCOMPARE(p.list()->AxLst->currentRow(), 0);
    QCOMPARE(changed.count(), 1);
}

void AxEdtFrmTest::clickedBasicPointsShowTheTickSettingsAndDrawTheAxis()
{
    Panel p;
    p.work().XAxisCount = 1;
    p.work().XAxes[1].InitAsNew(1);
    p.frame.show();
    p.frame.Init(true);

    QPushButton* input = p.def()->BtnInpBsc;
    QCOMPARE(ModeButtonColor(input), kIdleButtonColor);
    QTest::mouseClick(input, Qt::LeftButton);
    QCOMPARE(ModeButtonColor(input), kArmedButtonColor);
    // The armed state reads 2 here; the test of a refused increment expects 1 where arming did not
    // happen.
    QCOMPARE(p.modes.DigitState(), 2);

    p.Click(100, 380);
    // Coordinates are shown as four digits padded with zeros, so 100 becomes "0100".
    QCOMPARE(p.def()->CrdFrm1->XStrt->text(), QString("0100"));
    QCOMPARE(p.def()->CrdFrm1->YStrt->text(), QString("0380"));
    // One point does not define an axis: the scale settings wait for the second, but the first can
    // already be deleted.
    QVERIFY(!p.def()->AxSclGrp->isVisible());
    QVERIFY(p.def()->BtnDelBsc->isEnabled());

    p.Click(400, 380);
    QCOMPARE(p.def()->CrdFrm2->XStrt->text(), QString("0400"));
    QVERIFY(p.def()->AxSclGrp->isVisible());
    QVERIFY(p.def()->AutoPnl->isVisible());
    // The second point completes the input, and the button disarms without another click on it.
    QCOMPARE(ModeButtonColor(input), kIdleButtonColor);
    // x = 250 lies midway between the clicks at 100 and 400, away from both point marks, so green
    // here has to come from the connecting line.
    QCOMPARE(p.Pixel(250, 380), qRgb(0, 255, 0));  // the axis line in the axis colour

    // "Delete" takes the points and their marks away again.
    QTest::mouseClick(p.def()->BtnDelBsc, Qt::LeftButton);
    QCOMPARE(p.Pixel(250, 380), White);
    QCOMPARE(p.Pixel(100, 380), White);
    QVERIFY(!p.work().XAxes[1].BasicStart.Complete());
    QVERIFY(!p.def()->AxSclGrp->isVisible());
    QVERIFY(!p.def()->BtnDelBsc->isEnabled());
}

void AxEdtFrmTest::ticksByHandFollowTheAutoIncrementAndPassTheCheck()
{
    Panel p;
    p.ShowAxisWithBasicPoints();
    QVERIFY(!p.def()->IncEdt->isVisible());
    // The increment field appears with the check box, so the box has to be clicked before the
    // constant can be typed.
    QTest::mouseClick(p.def()->IncCh, Qt::LeftButton);
    QVERIFY(p.def()->IncEdt->isVisible());
    p.def()->IncEdt->selectAll();
    QTest::keyClicks(p.def()->IncEdt, "0.5");

    QTest::mouseClick(p.def()->LblInpBtn, Qt::LeftButton);
    QCOMPARE(ModeButtonColor(p.def()->LblInpBtn), kArmedButtonColor);
    p.dialog.answers = {"0", "0.5", "1.0"};
    p.Click(100, 380);
    QVERIFY(!p.def()->AutoPnl->isVisible());  // the first tick hides the automatic switch
    p.Click(200, 380);
    p.Click(300, 380);
    // The first click has no last value to step from, so its default is empty. After the answer
    // "0" the default is 0 + 0.5, and after "0.5" it is "1.0", written with the one decimal of the
    // constant.
    QCOMPARE(p.dialog.defaults, (std::vector<std::string>{"", "0.5", "1.0"}));
    QCOMPARE(p.def()->PntLst->model()->rowCount(), 3);
    QCOMPARE(p.TickRow(2), (QStringList{"1.0", "0300", "0380"}));
    QCOMPARE(p.SelectedTickRow(), 2);
    // Row 378 is two pixels above the axis at 380, so it shows the tick mark and not the axis
    // line.
    QCOMPARE(p.Pixel(300, 378), qRgb(255, 0, 255));  // the new tick is highlighted
    QCOMPARE(p.Pixel(200, 378), qRgb(0, 255, 0));

    // Clicking a row disarms and moves the highlight.
    QTest::mouseClick(p.def()->PntLst->viewport(), Qt::LeftButton, {},
                      p.def()->PntLst->visualRect(p.def()->PntLst->model()->index(0, 0)).center());
    QCOMPARE(p.SelectedTickRow(), 0);
    QVERIFY(!p.modes.IsArmed(true, TAxisMode::Ticks));
    QCOMPARE(p.Pixel(100, 378), qRgb(255, 0, 255));
    QCOMPARE(p.Pixel(300, 378), qRgb(0, 255, 0));

    OnModalDialog([&] { QTest::mouseClick(p.def()->LblChBtn, Qt::LeftButton); },
                  [](QDialog* dlg) {
                      auto* info = qobject_cast<TAXInfDlg*>(dlg);
                      QVERIFY(info);
                      QCOMPARE(info->windowTitle(), QString("X Axis 1"));
                      QCOMPARE(info->TopLbl->text(), QString("Axis Scale is OK"));
                      // Ticks 0 and 1.0 are 200 pixels apart, which makes 0.005 MEV per pixel; the
                      // figure shown is half of that.
                      QCOMPARE(info->QntLbl->text(), QString("0.0025 MEV"));
                  });
    QCOMPARE(p.SelectedTickRow(), 2);  // the check sorts and selects the last row

    // "Delete" of the last row selects the new last row; "Clear" empties all.
    QTest::mouseClick(p.def()->LblDelBtn, Qt::LeftButton);
    QCOMPARE(p.def()->PntLst->model()->rowCount(), 2);
    QCOMPARE(p.SelectedTickRow(), 1);
    // With the tick gone its mark is erased too, instead of falling back to the axis colour.
    QCOMPARE(p.Pixel(300, 378), White);
    QTest::mouseClick(p.def()->LblClrBtn, Qt::LeftButton);
    QCOMPARE(p.def()->PntLst->model()->rowCount(), 0);
    QCOMPARE(p.work().XAxes[1].TickCount, 0);
    // The automatic switch comes back once the list is empty, as it was hidden by the first tick.
    QVERIFY(p.def()->AutoPnl->isVisible());
    QCOMPARE(p.Pixel(200, 378), White);
}

void AxEdtFrmTest::anIncrementThatIsNoNumberRefusesTickInput()
{
    Panel p;
    p.ShowAxisWithBasicPoints();
    QTest::mouseClick(p.def()->IncCh, Qt::LeftButton);
    p.def()->IncEdt->selectAll();
    QTest::keyClicks(p.def()->IncEdt, "abc");
    QTest::mouseClick(p.def()->LblInpBtn, Qt::LeftButton);
    QCOMPARE(p.messages.shown, (std::vector<RecordingMessages::Box>{{"ERROR", "Incorrect constant value"}}));
    // The refusal happens before arming: one error box, the button still idle and the input state
    // unchanged.
    QCOMPARE(ModeButtonColor(p.def()->LblInpBtn), kIdleButtonColor);
    QCOMPARE(p.modes.DigitState(), 1);
}

void AxEdtFrmTest::scalePointsAndCalcFillTheTickListOnTheAutomaticPage()
{
    Panel p;
    p.ShowAxisWithBasicPoints();
    QTest::mouseClick(p.def()->AutoCh, Qt::LeftButton);
    QCOMPARE(p.def()->SclPg->currentWidget(), p.def()->AutSht);
    // Calculation needs two scale points, so the button stays hidden here and after the first
    // click, and appears with the second.
    QVERIFY(!p.def()->AxClcBtn->isVisible());
    QVERIFY(!p.def()->BtnDelScl->isEnabled());

    QTest::mouseClick(p.def()->BtnInpScl, Qt::LeftButton);
    QCOMPARE(ModeButtonColor(p.def()->BtnInpScl), kArmedButtonColor);
    p.dialog.answers = {"0", "10"};
    p.Click(100, 380);
    QCOMPARE(p.def()->SclPntFrm1->ValEdt->text(), QString("0"));
    QVERIFY(!p.def()->AxClcBtn->isVisible());
    p.Click(300, 380);
    QCOMPARE(p.def()->SclPntFrm2->XEdt->text(), QString("0300"));
    QVERIFY(p.def()->AxClcBtn->isVisible());
    QCOMPARE(ModeButtonColor(p.def()->BtnInpScl), kIdleButtonColor);

    // A colour chosen on this page redraws the axis and the scale points in it.
    const QRgb red = qRgb(255, 0, 0);
    const int redRow = p.def()->AxClrBx->findText("Red");
    p.def()->AxClrBx->setCurrentIndex(redRow);
    // Setting the index from code does not emit activated, which Qt reserves for a choice by the
    // user, so the signal is sent by hand.
    emit p.def()->AxClrBx->activated(redRow);
    // The stored colour keeps red in the low byte, the reverse of QRgb, so 0x0000FF is drawn as
    // qRgb(255, 0, 0).
    QCOMPARE(p.work().XAxes[1].Color, 0x0000FF);
    QCOMPARE(p.Pixel(250, 380), red);
    QCOMPARE(p.Pixel(100, 378), red);

    // Three ticks between the two scale points give five rows. From 0 at x = 100 to 10 at x = 300
    // there are four steps of 50 pixels and 2.5, so row 1 is "2.50" at "0150".
    p.def()->NTckEdt->setValue(3);
    QTest::mouseClick(p.def()->AxClcBtn, Qt::LeftButton);
    // After the calculation the panel returns to the page for ticks by hand, with the switch off
    // and the tick number back at 1.
    QCOMPARE(p.def()->SclPg->currentWidget(), p.def()->HndSht);
    QVERIFY(!p.def()->AutoCh->isChecked());
    QVERIFY(!p.def()->AutoPnl->isVisible());
    QCOMPARE(p.def()->NTckEdt->value(), 1);
    QCOMPARE(p.def()->PntLst->model()->rowCount(), 5);
    QCOMPARE(p.TickRow(1), (QStringList{"2.50", "0150", "0380"}));
    QCOMPARE(p.SelectedTickRow(), 4);
    QCOMPARE(p.Pixel(150, 378), red);  // generated ticks in the axis colour
    QCOMPARE(p.Pixel(300, 378), qRgb(255, 0, 255));  // the last row highlighted

    // "Clear" on the tick page empties the scale points as well.
    QTest::mouseClick(p.def()->LblClrBtn, Qt::LeftButton);
    QVERIFY(p.def()->SclPntFrm1->ValEdt->text().isEmpty());
    QVERIFY(p.def()->SclPntFrm2->XEdt->text().isEmpty());
    // The stored point is reset as well as the edit fields, so the panel and the axis stay in
    // step.
    QCOMPARE(p.work().XAxes[1].ScaleFirst, TAxPnt{});
    QCOMPARE(p.Pixel(150, 378), White);
}

void AxEdtFrmTest::aFailedCheckShowsTheAxisInformation()
{
    Panel p;
    TAxDiscr& a = p.work().XAxes[1];
    p.ShowAxisWithBasicPoints();
    // Equal value steps of 1 cover 100 and then 60 pixels, which no linear scale can fit. The rows
    // are set after the helper, because that initialises the axis.
    a.SetTickRows({{"0100", "0380", "0"}, {"0200", "0380", "1"}, {"0260", "0380", "2"}});
    p.frame.Init(true);
    OnModalDialog([&] { QTest::mouseClick(p.def()->LblChBtn, Qt::LeftButton); },
                  [](QDialog* dlg) {
                      auto* info = qobject_cast<TChRsltDlg*>(dlg);
                      QVERIFY(info);
                      QCOMPARE(info->InfGrp->title(), QString("X Axis 1; Scale: Linear"));
                      QCOMPARE(info->TopLbl->text(), QString("Error in Axis Scale "));
                      QTreeWidget* rows = info->RsltLst;
                      QCOMPARE(rows->headerItem()->text(2), QString("X Coord"));
                      QCOMPARE(rows->topLevelItemCount(), 3);
                      // The distance from this row to the next one, 260 - 200.
                      QCOMPARE(rows->topLevelItem(1)->text(3), QString("60"));
                      QVERIFY(rows->topLevelItem(2)->text(1).isEmpty());
                  });
}

void AxEdtFrmTest::storeCurrentWritesTheScaleAndTakesTheHighlightOff()
{
    Panel p;
    TAxDiscr& a = p.work().XAxes[1];
    p.ShowAxisWithBasicPoints();
    a.SetTickRows({{"0100", "0380", "1"}, {"0300", "0380", "10"}});
    p.frame.Init(true);
    // Init selects the last row, so its tick at x = 300 starts out highlighted and gives
    // StoreCurrent something to take off.
    QCOMPARE(p.Pixel(300, 378), qRgb(255, 0, 255));
    p.list()->SclFrm->SclBx->setCurrentIndex(1);
    // Tick input is armed on purpose, to show that StoreCurrent also disarms it and resets the
    // button.
    QTest::mouseClick(p.def()->LblInpBtn, Qt::LeftButton);
    p.frame.StoreCurrent();
    // The index chosen in the scale box reaches the variable of the X axes.
    QCOMPARE(p.work().XVar.Scale, 1);
    QCOMPARE(p.Pixel(300, 378), qRgb(0, 255, 0));
    QVERIFY(!p.modes.IsArmed(true, TAxisMode::Ticks));
    QCOMPARE(ModeButtonColor(p.def()->LblInpBtn), kIdleButtonColor);
}

// Creates the QApplication that the widgets need and runs the private slots as tests.
QTEST_MAIN(AxEdtFrmTest)
#include "ax_edt_frm_test.moc"
