// The curve panel driven as the window drives it: its buttons pressed, clicks on the
// picture fed through the input modes and handed back to the panel, then the work, the
// lists and the marks on the picture checked.
#include <QtTest>

#include <QSignalSpy>
#include <memory>

#include "axes/ui/mode_button.h"
#include "curves/ui/crv_all_edt_frm.h"
#include "model/button_colors.h"

using namespace tracely;

namespace {

// Answers each question with an empty text at once, so the input modes can be built and clicked
// through without a window waiting for a user.
struct NoValues : IValueDialog {
    std::string AskValue(const std::string&, const std::string&) override { return ""; }
};

// A TColor has red in its lowest byte, the reverse of a QRgb. Lime and magenta read the same
// either way, but red is 0x0000FF here and would be blue as a QRgb.
constexpr TColor kLime = 0x00FF00;
constexpr TColor kMagenta = 0xFF00FF;  // the last-point colour of the settings
// This one is a QRgb with its alpha byte set; Clean compares whole pixels, so the alpha has to
// match too.
constexpr QRgb kBackground = 0xFF808080;

// A session with a grey 500 x 400 picture, the input modes, the marks and the panel.
struct Fixture {
    RecordingMessages messages;
    TDigitizerSession session{messages};
    NoValues dialog;
    TInputModes modes{session, dialog};
    TPictureMarks marks{session.Pictures};
    // Declared last, because the panel refers to the session, the modes and the marks: it is
    // destroyed before them. It is a pointer so that it can be created after the picture is in
    // place.
    std::unique_ptr<TCrvAllEdtFrm> panel;

    Fixture()
    {
        QImage picture(500, 400, QImage::Format_ARGB32);
        picture.fill(kBackground);
        session.Pictures.Displayed = picture;
        // A deep copy keeps the unmarked picture apart from the one the marks are drawn on.
        session.Pictures.Unmarked = picture.copy();
        session.Work().ImageSource = 0;
        modes.SetWorkInUse();
        panel = std::make_unique<TCrvAllEdtFrm>(session, modes, marks);
        panel->resize(290, 700);
        // isVisible is true only for a widget whose parents are shown as well, so the visibility
        // checks depend on this. Init is left to each test, after it has filled the work.
        panel->show();
    }

    TGrphWork& work() { return session.Work(); }
    TCrvEdtFrm* edt() { return panel->CrvEdtFrm(); }
    TCrvFrm* lst() { return panel->CrvFrm(); }

    // A click on the picture, the way the window hands it on.
    void Click(int x, int y)
    {
        // The order is the window's: the mode interprets the click, its marks go onto the picture,
        // then the panel takes the result into its lists. A refused click fails the test and
        // returns from this helper only, so the caller's next lines still run.
        const TInputResult r = modes.Click(x, y);
        QVERIFY(r.Accepted);
        marks.Apply(r.Marks);
        panel->ApplyInputResult(r);
    }
    void Press(QAbstractButton* b) { b->click(); }
    TColor Pixel(int x, int y) const
    {
        const QRgb p = session.Pictures.Displayed.pixel(x, y);
        // Red goes into the low byte and blue into the third, so a QRgb of (255, 0, 0) becomes
        // 0x0000FF and can be compared with the work's colours.
        return TColor(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
    }
    // A pixel counts as erased only when the grey of the picture is back, not when it merely has
    // another colour.
    bool Clean(int x, int y) const { return session.Pictures.Displayed.pixel(x, y) == kBackground; }
    int Rows(QTableView* list) const { return list->model()->rowCount(); }
    QString Cell(QTableView* list, int row, int col) const
    {
        return list->model()->index(row, col).data().toString();
    }
    int SelectedRow(QTableView* list) const
    {
        // selectedRows lists only rows selected over their full width; with none the result is -1,
        // which differs from row 0.
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    void SelectRow(QTableView* list, int row)
    {
        // The current index and the selection are set together, as a mouse click does. The Rows
        // flag extends the selection to the whole row, without which SelectedRow would not see it.
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // "Input" on the curve list and a few points with "Point".
    void NewCurveWithPoints(std::initializer_list<QPoint> points)
    {
        // A new curve becomes the edited one, so the points that follow go into it.
        Press(lst()->CrvNewBtn);
        Press(edt()->PntBtn);
        for (const QPoint& p : points) Click(p.x(), p.y());
        // The second press switches the mode off again, so the next step starts with nothing
        // armed.
        Press(edt()->PntBtn);
    }
};

// The checked state and the colour are tested together. A button on which only one of them changed
// is neither Armed nor Idle and fails both checks.
bool Armed(QAbstractButton* b) { return b->isChecked() && ModeButtonColor(b) == kArmedButtonColor; }
bool Idle(QAbstractButton* b) { return !b->isChecked() && ModeButtonColor(b) == kIdleButtonColor; }

}  // namespace

class CrvAllEdtFrmTest : public QObject {
    Q_OBJECT

private slots:
    void initShowsTheWorksVariablesAxesAndFirstCurve()
    {
        Fixture f;
        TGrphWork& w = f.work();
        w.XVar = {"EN", "MEV", 0};
        w.YVar = {"CS", "B", 0};
        w.VarCount = 2;
        w.Vars[1] = {"E", "KEV"};
        w.Vars[2] = {"ANG", "ADEG"};
        w.XAxisCount = 2;
        w.XAxes[1].Name = "XA1";
        w.XAxes[2].Name = "XA2";
        w.YAxisCount = 1;
        w.YAxes[1].Name = "YA1";
        w.CurveCount = 2;
        w.Curves[1].Name = "FIRST";
        w.Curves[1].XAxis = 2;
        w.Curves[1].Indep[1] = "14.1";
        w.Curves[2].Name = "SECOND";
        // The panel takes what it shows from the work at this call, so everything above has to be
        // set before it.
        f.panel->Init();

        TCrvEdtFrm* e = f.edt();
        QCOMPARE(e->XaxLbl->text(), QString("EN,MEV:"));
        QCOMPARE(e->YaxLbl->text(), QString("CS,B:"));
        // Two axes and a blank entry in front make three, so the index in the box equals the axis
        // number: axis 2 is index 2, and a curve without an axis stands at 0.
        QCOMPARE(e->XCmbBx->count(), 3);
        QCOMPARE(e->XCmbBx->itemText(0), QString());
        QCOMPARE(e->XCmbBx->itemText(2), QString("XA2"));
        QCOMPARE(e->XCmbBx->currentIndex(), 2);
        QCOMPARE(e->YCmbBx->currentIndex(), 0);
        QVERIFY(e->IndpGrp->isVisible());
        QCOMPARE(e->VarLbl1->text(), QString("E, KEV"));
        QCOMPARE(e->VarLbl2->text(), QString("ANG, ADEG"));
        QVERIFY(e->VEdt2->isVisible());
        QCOMPARE(e->VEdt1->text(), QString("14.1"));
        QCOMPARE(f.lst()->CrvLst->count(), 2);
        QCOMPARE(f.lst()->CrvLst->currentRow(), 0);
        QCOMPARE(e->NmEdt->text(), QString("FIRST"));
        // The box is the inverse of the work's UnsymErr, which is false in a fresh work.
        QVERIFY(e->SymCh->isChecked());
        QCOMPARE(e->PntPg->currentWidget(), e->PntSht);
        QCOMPARE(e->PntLst->model()->headerData(1, Qt::Horizontal).toString(), QString("Error X"));

        // Going down from two variables to one hides only the second field; at zero the whole
        // group goes. Init is called again each time because the work is changed behind the
        // panel's back.
        w.VarCount = 1;
        f.panel->Init();
        QVERIFY(e->IndpGrp->isVisible());
        QVERIFY(!e->VEdt2->isVisible());
        w.VarCount = 0;
        f.panel->Init();
        QVERIFY(!e->IndpGrp->isVisible());
    }

    void withoutCurvesTheEditorIsHiddenAndDeleteNamesNoCurve()
    {
        Fixture f;
        f.panel->Init();
        QVERIFY(!f.edt()->isVisible());
        QVERIFY(!f.lst()->CrvDelBtn->isEnabled());

        f.Press(f.lst()->CrvNewBtn);
        QVERIFY(f.edt()->isVisible());
        QVERIFY(f.lst()->CrvDelBtn->isEnabled());
        QCOMPARE(f.work().CurveCount, 1);
        QCOMPARE(f.work().Curves[1].Name, std::string("CURVE"));
        QCOMPARE(f.lst()->CrvLst->item(0)->text(), QString("CURVE"));

        // No row selected: the editor goes and "Delete" refuses.
        f.lst()->CrvLst->clearSelection();
        QVERIFY(!f.edt()->isVisible());
        f.Press(f.lst()->CrvDelBtn);
        QCOMPARE(f.messages.shown.back(), (RecordingMessages::Box{"ERROR", "No curve is selected"}));
        // The refusal must leave the work as it was, even though the list still has its one row.
        QCOMPARE(f.work().CurveCount, 1);
    }

    void theFiftyFirstInputAddsNothing()
    {
        Fixture f;
        f.panel->Init();
        // Fifty presses bring the work to its limit, after which the button is disabled.
        for (int i = 0; i < 50; ++i) f.Press(f.lst()->CrvNewBtn);
        QCOMPARE(f.work().CurveCount, 50);
        QVERIFY(!f.lst()->CrvNewBtn->isEnabled());
        // Rows count from 0 and curves from 1, so row 6 is curve 7. A row other than the last is
        // chosen so that an unwanted jump to the end would show.
        f.lst()->CrvLst->setCurrentRow(6);
        f.Press(f.lst()->CrvNewBtn);
        QCOMPARE(f.work().CurveCount, 50);
        QCOMPARE(f.lst()->CrvLst->count(), 50);
        QCOMPARE(f.lst()->CrvLst->currentRow(), 6);
        QCOMPARE(f.panel->Editor().CurveNo, 7);
    }

    void pointsGoIntoTheListHighlightedAndAreStoredSorted()
    {
        Fixture f;
        f.panel->Init();
        f.Press(f.lst()->CrvNewBtn);
        TCrvEdtFrm* e = f.edt();
        QVERIFY(e->SymCh->isEnabled());
        f.Press(e->PntBtn);
        QVERIFY(Armed(e->PntBtn));
        // The second click lies left of the first, so the order of clicking and the order by X
        // differ and the sort at storing has something to do.
        f.Click(300, 100);
        f.Click(100, 120);
        QCOMPARE(f.Rows(e->PntLst), 2);
        QCOMPARE(f.Cell(e->PntLst, 1, 0), QString("0100 0120"));
        QCOMPARE(f.SelectedRow(e->PntLst), 1);
        // The newest row in the last-point colour, the one before back in the curve colour.
        QCOMPARE(f.Pixel(100, 120), kMagenta);
        QCOMPARE(f.Pixel(300, 100), kLime);
        // The kind of error marks is fixed from the first point on, as existing rows would not fit
        // the other list.
        QVERIFY(!e->SymCh->isEnabled());

        // Selecting the first row moves the highlight to it and disarms.
        f.SelectRow(e->PntLst, 0);
        QVERIFY(Idle(e->PntBtn));
        QCOMPARE(f.Pixel(300, 100), kMagenta);
        QCOMPARE(f.Pixel(100, 120), kLime);

        // Dropping the selection must also repaint the highlighted mark in the curve's own colour.
        f.panel->ClearPointSelection();
        QCOMPARE(f.Pixel(300, 100), kLime);
        QCOMPARE(f.SelectedRow(e->PntLst), -1);

        f.panel->StoreCurrent();
        const TCurve& c = f.work().Curves[1];
        QCOMPARE(c.PointCount, 2);
        // The coordinates are handed out as objects of the packed point store; converting them
        // gives QCOMPARE the same type on both sides.
        QCOMPARE(std::string(c.Points[1].P.X), std::string("0100"));
        QCOMPARE(std::string(c.Points[2].P.X), std::string("0300"));
        // Storing sorts the visible list too, so the point clicked second is now its first row.
        QCOMPARE(f.Cell(e->PntLst, 0, 0), QString("0100 0120"));
    }

    void oneShotModesNeedARowAndThenFillIt()
    {
        Fixture f;
        f.panel->Init();
        f.Press(f.lst()->CrvNewBtn);
        TCrvEdtFrm* e = f.edt();
        for (QPushButton* b : {e->ErrXBtn, e->ErrYBtn}) {
            // An error mark belongs to a row, and there is none yet, so the button has to spring
            // back.
            f.Press(b);
            QVERIFY(Idle(b));
        }
        QCOMPARE(f.modes.DigitState(), 1);

        // On top of "Point": the mark goes into the selected row, then points go on.
        f.Press(e->PntBtn);
        f.Click(200, 200);
        // The one-shot mode lies over "Point" without ending it: both buttons are armed until the
        // next click, which goes into column 2 of the selected row and adds no row.
        f.Press(e->ErrYBtn);
        QVERIFY(Armed(e->ErrYBtn));
        QVERIFY(Armed(e->PntBtn));
        f.Click(200, 180);
        QVERIFY(Idle(e->ErrYBtn));
        QCOMPARE(f.Rows(e->PntLst), 1);
        QCOMPARE(f.Cell(e->PntLst, 0, 2), QString("0200 0180"));
        // With the error mark placed, the same kind of click adds a point again.
        f.Click(250, 200);
        QCOMPARE(f.Rows(e->PntLst), 2);

        // The unsymmetric pair modes on a fresh curve: no row, nothing armed.
        Fixture g;
        g.panel->Init();
        g.Press(g.lst()->CrvNewBtn);
        // The curve has to be switched to unsymmetric errors first, while it has no points.
        g.edt()->SymCh->click();
        for (QPushButton* b : {g.edt()->ErrXPlsBtn, g.edt()->ErrYPlsBtn}) {
            QVERIFY(b->isEnabled());
            g.Press(b);
            QVERIFY(Idle(b));
        }
    }

    void theButtonsFollowTheKindAndThePagesFollowTheList()
    {
        Fixture f;
        f.panel->Init();
        f.Press(f.lst()->CrvNewBtn);
        TCrvEdtFrm* e = f.edt();
        f.Press(e->ErrMassBtn);
        f.Click(100, 100);
        f.Click(100, 90);
        f.Press(e->ErrMassBtn);
        // Kind 3: no single error marks and no min-max pairs any more.
        for (QPushButton* b : {e->ErrXBtn, e->ErrYBtn, e->DelErrXBtn, e->DelErrYBtn, e->MinMaxBtn})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        for (QPushButton* b : {e->PntBtn, e->ErrMassBtn, e->ErrXYBtn}) QVERIFY(b->isEnabled());

        // A second curve of min-max pairs shows its own list.
        f.Press(f.lst()->CrvNewBtn);
        f.Press(e->MinMaxBtn);
        QCOMPARE(e->PntPg->currentWidget(), e->MassSht);
        QVERIFY(!e->PntBtn->isEnabled());
        // Two clicks fill one row: the first goes into column 0 and the second into column 1. The
        // pair is stored in the ErrY fields, so the second click is found in ErrY[2] below.
        f.Click(50, 60);
        f.Click(50, 80);
        f.Press(e->MinMaxBtn);
        QCOMPARE(f.Rows(e->MinMaxLst), 1);
        QCOMPARE(f.Cell(e->MinMaxLst, 0, 1), QString("0050 0080"));
        f.panel->StoreCurrent();
        QVERIFY(f.work().Curves[2].MinMax);
        QCOMPARE(std::string(f.work().Curves[2].Points[1].ErrY[2].Y), std::string("0080"));
    }

    void symmetricErrorSwitchesThePagesOnlyBeforeTheFirstPoint()
    {
        Fixture f;
        f.panel->Init();
        f.Press(f.lst()->CrvNewBtn);
        TCrvEdtFrm* e = f.edt();
        e->SymCh->click();
        QVERIFY(f.work().UnsymErr);
        QCOMPARE(e->ErrPg->currentWidget(), e->AssymTb);
        QCOMPARE(e->PntPg->currentWidget(), e->UnsymSht);
        f.Press(e->PntUnsymBtn);
        f.Click(120, 200);
        // The pair mode takes two clicks for the selected row. The first goes to column 3 and
        // ErrY[1], the second to column 4 and ErrY[2]; with pixel y growing downwards, 220 lies
        // below the point at 200 and 180 above it.
        f.Press(e->ErrYPlsBtn);
        f.Click(120, 220);
        f.Click(120, 180);
        f.Press(e->PntUnsymBtn);
        QCOMPARE(f.Cell(e->UnsymLst, 0, 4), QString("0120 0180"));
        QVERIFY(!e->SymCh->isEnabled());

        // After the first point of any curve, the switch is off for every curve.
        f.Press(f.lst()->CrvNewBtn);
        QVERIFY(!e->SymCh->isEnabled());
        QVERIFY(!e->SymCh->isChecked());
        QCOMPARE(e->ErrPg->currentWidget(), e->AssymTb);
        // Curve 2 is the one being edited now, yet curve 1 must be in the work with its marks.
        f.panel->StoreCurrent();
        QCOMPARE(std::string(f.work().Curves[1].Points[1].ErrY[1].Y), std::string("0220"));
    }

    void deletingRowsAndMarksErasesThemAndAnEmptyWorkStartsAgain()
    {
        Fixture f;
        f.panel->Init();
        f.Press(f.lst()->CrvNewBtn);
        TCrvEdtFrm* e = f.edt();
        QSignalSpy processing(f.panel.get(), &TCrvAllEdtFrm::ProcessingCommandsChanged);
        f.Press(e->PntBtn);
        f.Click(100, 100);
        f.Press(e->ErrXBtn);
        f.Click(120, 100);
        f.Press(e->ErrYBtn);
        f.Click(100, 80);
        f.Click(300, 300);
        f.Press(e->PntBtn);
        // The last click made the second row the selected one. The delete buttons act on the
        // selection, so the row with the error marks has to be chosen again.
        f.SelectRow(e->PntLst, 0);

        f.Press(e->DelErrXBtn);
        // Deleting an error mark empties its cell and erases its mark, while the row stays.
        QCOMPARE(f.Cell(e->PntLst, 0, 1), QString());
        QVERIFY(f.Clean(120, 100));
        f.Press(e->DelErrYBtn);
        QVERIFY(f.Clean(100, 80));
        f.Press(e->DelPntBtn);
        QCOMPARE(f.Rows(e->PntLst), 1);
        QVERIFY(f.Clean(100, 100));
        QCOMPARE(f.Cell(e->PntLst, 0, 0), QString("0300 0300"));

        // Signals from the deletions above are thrown away, so the count below belongs to "Clear"
        // alone.
        processing.clear();
        f.Press(e->ClrBtn);
        QCOMPARE(f.Rows(e->PntLst), 0);
        QVERIFY(f.Clean(300, 300));
        QCOMPARE(processing.count(), 1);
        // With no point left in the work the curve is as free as a new one: the switch and the
        // single error marks are available again and the kind is back to 0.
        QVERIFY(e->SymCh->isEnabled());
        QVERIFY(e->ErrXBtn->isEnabled());
        QCOMPARE(f.work().Curves[1].Kind, 0);
    }

    void deletingCurveOneOfTwoShowsTheFormerCurveTwo()
    {
        Fixture f;
        f.panel->Init();
        f.NewCurveWithPoints({{100, 100}});
        QLineEdit* name = f.edt()->NmEdt;
        name->clear();
        // Real keystrokes are used because a line edit emits textEdited for typing but not for
        // setText. The name in the curve list has to follow.
        QTest::keyClicks(name, "ALPHA");
        QCOMPARE(f.lst()->CrvLst->item(0)->text(), QString("ALPHA"));
        f.NewCurveWithPoints({{200, 200}, {210, 210}});
        name->clear();
        QTest::keyClicks(name, "BETA");
        QSignalSpy processing(f.panel.get(), &TCrvAllEdtFrm::ProcessingCommandsChanged);

        f.lst()->CrvLst->setCurrentRow(0);
        QCOMPARE(name->text(), QString("ALPHA"));
        // The answer to the next question is prepared in advance. False declines it, so the
        // question appears but both curves stay.
        f.messages.answers = {false};
        f.Press(f.lst()->CrvDelBtn);
        QCOMPARE(f.messages.shown.back(), (RecordingMessages::Box{"CONFIRMATION", "Delete ALPHA?"}));
        QCOMPARE(f.work().CurveCount, 2);

        f.messages.answers = {true};
        f.Press(f.lst()->CrvDelBtn);
        QCOMPARE(f.work().CurveCount, 1);
        QCOMPARE(f.lst()->CrvLst->count(), 1);
        // The former curve 2 moves down to number 1, and the list, the name field, the rows and
        // the work all have to follow it.
        QCOMPARE(f.lst()->CrvLst->item(0)->text(), QString("BETA"));
        QCOMPARE(name->text(), QString("BETA"));
        QCOMPARE(f.Rows(f.edt()->PntLst), 2);
        QCOMPARE(f.work().Curves[1].PointCount, 2);
        // Only the deleted curve's marks leave the picture; those of the remaining curve stay
        // though its number changed.
        QVERIFY(f.Clean(100, 100));
        QVERIFY(!f.Clean(200, 200));
        // One signal for the whole sequence: the declined deletion must not announce a change.
        QCOMPARE(processing.count(), 1);
    }

    void theColourBoxRedrawsTheCurveAndIsStored()
    {
        Fixture f;
        f.panel->Init();
        f.NewCurveWithPoints({{100, 100}, {200, 100}});
        TColourBox* box = f.edt()->ClrBx;
        const int red = box->findText("Red");
        box->setCurrentIndex(red);
        // A combo box emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand.
        emit box->activated(red);
        QCOMPARE(f.Pixel(100, 100), TColor(0x0000FF));
        QCOMPARE(f.Pixel(200, 100), kMagenta);  // the last row stays highlighted
        f.panel->StoreCurrent();
        QCOMPARE(f.work().Curves[1].Color, TColor(0x0000FF));
        // Storing takes the highlight off, so the last point now shows the new curve colour
        // instead of magenta.
        QCOMPARE(f.Pixel(200, 100), TColor(0x0000FF));
    }

    void aCurveOf40000PointsSelectsAndDeletesRows()
    {
        Fixture f;
        TGrphWork& w = f.work();
        w.CurveCount = 1;
        TCurve& c = w.Curves[1];
        c.Name = "LONG";
        c.Color = kLime;
        c.Kind = CurveKind::ErrXY;
        c.PointCount = TCurve::MaxPoints;
        // Each point gets a pixel of its own inside the 500 x 400 picture: x runs from 0 to 400
        // and y from 0 to 399. No other mark covers a deleted one, so its pixel can be checked for
        // grey, and x never falls, so the points are already in sorted order.
        for (int i = 1; i <= c.PointCount; ++i)
            c.Points[i].P = {PadCoord(i / 100), PadCoord(i % 400)};
        f.panel->Init();
        QTableView* list = f.edt()->PntLst;
        QCOMPARE(f.Rows(list), 40000);
        QCOMPARE(f.SelectedRow(list), 39999);

        f.SelectRow(list, 20000);  // point 20001: pixel 200, 1
        // The table's rows count from 0 and the editor's from 1.
        QCOMPARE(f.panel->Editor().PointRows.Selected, 20001);
        QCOMPARE(f.Pixel(200, 1), kMagenta);
        f.Press(f.edt()->DelPntBtn);
        QCOMPARE(f.Rows(list), 39999);
        // The rows behind move up, so row 20000 now holds point 20002: 20002 / 100 is 200 and
        // 20002 % 400 is 2.
        QCOMPARE(f.Cell(list, 20000, 0), QString("0200 0002"));
        QVERIFY(f.Clean(200, 1));

        // The last row deleted: the new last row is selected.
        f.SelectRow(list, 39998);
        f.Press(f.edt()->DelPntBtn);
        QCOMPARE(f.Rows(list), 39998);
        // Of 39998 rows the last has index 39997; the deleted index no longer exists, so the
        // selection has to step back.
        QCOMPARE(f.SelectedRow(list), 39997);
        f.panel->StoreCurrent();
        QCOMPARE(c.PointCount, 39998);
    }

    // Tab leaves a point list for the buttons below it, as from any other control; the
    // arrow keys move within the list. Walking every cell of a long curve by Tab would
    // keep "Delete" and "Clear" out of the keyboard's reach.
    void tabLeavesAPointListForTheButtonsBelowIt()
    {
        Fixture f;
        f.panel->Init();
        f.NewCurveWithPoints({{10, 20}, {30, 40}, {50, 60}});
        QTableView* list = f.edt()->PntLst;
        f.panel->activateWindow();
        // Qt gives keyboard focus only within an active window, and activation can arrive later
        // than the request, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowActive(f.panel.get()));
        list->setFocus();
        // The first of three rows is taken so that a Tab moving between cells would have somewhere
        // to go and keep the focus in the list.
        f.SelectRow(list, 0);
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
        // The cast is needed because QCOMPARE wants both sides to have the same pointer type.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.edt()->DelPntBtn));
    }
};

// Widgets need the QApplication that this macro creates. Each private slot runs as its own test
// and builds its own Fixture, so no curve or selection passes from one to the next.
QTEST_MAIN(CrvAllEdtFrmTest)
#include "crv_all_edt_frm_test.moc"
