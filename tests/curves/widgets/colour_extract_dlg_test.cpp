// "Points by Colour" driven as a user would: the colour picked on the picture, the
// region set, "Extract" pressed; the points reach the curve between the two signals the
// curve panel listens to, and failures show their message and add nothing.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include "curves/extraction_pictures.h"
#include "curves/ui/colour_extract_dlg.h"
#include "model/session.h"
#include "workspace/picture_marks.h"

using namespace tracely;

// The macro specialises a Qt template, so it stands at global scope with the full type name, ahead
// of the tests. It lets the type be held in a QVariant, the form in which QSignalSpy records
// arguments.
Q_DECLARE_METATYPE(tracely::TAddedPoints)

namespace {

// The members are declared in the order they depend on each other: the session takes the messages
// by reference and the marks take the session's pictures. Changing the order would hand out
// references to members not yet constructed.
struct Fixture {
    RecordingMessages messages;
    TDigitizerSession session{messages};
    TPictureMarks marks{session.Pictures};
    test::TGraphPicture graph = test::MakeGraphPicture(false);

    Fixture()
    {
        TGrphWork& w = session.Work();
        w.Reset("graph.png", 0);
        // Axis 1 of each direction runs along the bottom and left edges of the graph's frame.
        // Pixel y grows downwards, so the Y axis starts at bottom() and ends at top(). The box of
        // curve 1's axes is then exactly graph.Frame, which the first test expects as the initial
        // region.
        w.XAxisCount = w.YAxisCount = 1;
        const QRect f = graph.Frame;
        w.XAxes[1].BasicStart = {PadCoord(f.left()), PadCoord(f.bottom())};
        w.XAxes[1].BasicEnd = {PadCoord(f.right()), PadCoord(f.bottom())};
        w.YAxes[1].BasicStart = {PadCoord(f.left()), PadCoord(f.bottom())};
        w.YAxes[1].BasicEnd = {PadCoord(f.left()), PadCoord(f.top())};
        w.CurveCount = 2;
        w.Curves[1].Name = "CURVE";
        w.Curves[1].XAxis = w.Curves[1].YAxis = 1;
        // No axis numbers are set here, so this curve serves as the one without an axis box.
        w.Curves[2].Name = "SECOND";
        session.Pictures.Displayed = graph.Image;
        session.Pictures.Unmarked = graph.Image;
    }
};

template <class T>
T* Child(QWidget& w, const char* name)
{
    // The lookup needs both the object name and the type to match. A control renamed or changed to
    // another class ends the whole run with its name, instead of a null pointer being used later.
    T* c = w.findChild<T*>(name);
    if (!c) qFatal("no control %s", name);
    return c;
}

// A QRect built from two corner points includes both, so the spin boxes hold edge pixels and not a
// width: 100 and 320 give a rectangle 221 pixels wide.
QRect Region(QWidget& dlg)
{
    return QRect(QPoint(Child<QSpinBox>(dlg, "RgnLeftEdt")->value(), Child<QSpinBox>(dlg, "RgnTopEdt")->value()),
                 QPoint(Child<QSpinBox>(dlg, "RgnRightEdt")->value(), Child<QSpinBox>(dlg, "RgnBottomEdt")->value()));
}

}  // namespace

class ColourExtractDlgTest : public QObject {
    Q_OBJECT

private slots:
    void pickingOnThePictureAndExtractingAddsTheCurvesPoints()
    {
        Fixture f;
        TClrExtractDlg dlg(f.session, f.marks, 1);
        QCOMPARE(Region(dlg), f.graph.Frame);  // the box of the curve's axes
        QCOMPARE(Child<QLabel>(dlg, "CrvLbl")->text(), QString("Points go to curve 1: CURVE"));

        QSignalSpy picking(&dlg, &TClrExtractDlg::PickingColourChanged);
        Child<QPushButton>(dlg, "PickBtn")->click();
        QVERIFY(dlg.PickingColour());
        // A pixel in the middle of the red curve's stroke.
        const int x = 200, y = static_cast<int>(std::lround(test::RedCurve(200)));
        dlg.PickColourAt(x, y);
        QVERIFY(!dlg.PickingColour());
        // One signal comes from arming the button and one from the pick that ends the mode; a
        // repeated or missing notification changes the count.
        QCOMPARE(picking.count(), 2);
        const QRgb c = f.graph.Image.pixel(x, y);
        QCOMPARE(dlg.Params().Colour, (TRgb{qRed(c), qGreen(c), qBlue(c)}));
        QCOMPARE(Child<QPushButton>(dlg, "ClrBtn")->text(), "#" + QString::fromStdString(HexColour(dlg.Params().Colour)));

        std::vector<int> order;  // 1: about to add, 2: added
        int countBefore = -1;
        // A failed QCOMPARE in this lambda leaves only the lambda, so nothing is pushed and the
        // check of the order below fails as well. The count is taken here to prove that the signal
        // precedes any change of the curve.
        connect(&dlg, &TClrExtractDlg::AboutToAddPoints, [&](int n) {
            QCOMPARE(n, 1);
            countBefore = f.session.Work().Curves[1].PointCount;
            order.push_back(1);
        });
        connect(&dlg, &TClrExtractDlg::PointsAdded, [&](const TAddedPoints& a) {
            // The curve was empty before, so its count must equal the number of points reported.
            QCOMPARE(static_cast<int>(a.Points.size()), f.session.Work().Curves[1].PointCount);
            order.push_back(2);
        });
        // The button is worked by the keyboard here. The slots run within this call, so the
        // results can be checked straight afterwards.
        QTest::keyClick(Child<QPushButton>(dlg, "ExtractBtn"), Qt::Key_Space);
        QCOMPARE(order, (std::vector<int>{1, 2}));
        QCOMPARE(countBefore, 0);
        const int n = f.session.Work().Curves[1].PointCount;
        QVERIFY(n > 700);
        QVERIFY(dlg.LastAdded().has_value());
        QVERIFY(f.messages.shown.empty());
        QVERIFY(Child<QLabel>(dlg, "ResultLbl")->text().startsWith(QString::number(n) + " points added to CURVE"));
    }

    void markersModeInADraggedRegionAndTheCurveChosenLater()
    {
        Fixture f;
        TClrExtractDlg dlg(f.session, f.marks, 1);
        auto* mode = Child<QComboBox>(dlg, "ModeCmbBx");
        mode->setFocus();
        QTest::keyClick(mode, Qt::Key_Down);
        QCOMPARE(dlg.Params().Mode, TExtractMode::Markers);
        // The column step has no use for markers, so the two modes swap which fields can be
        // edited.
        QVERIFY(!Child<QSpinBox>(dlg, "StepEdt")->isEnabled());
        QVERIFY(Child<QSpinBox>(dlg, "SizeMinEdt")->isEnabled());

        dlg.SetColour(test::kGreen);
        Child<QPushButton>(dlg, "RgnDragBtn")->click();
        QVERIFY(dlg.DraggingRegion());
        // The left edge 320 lies right of the right edge 100, which makes a QRect of negative
        // width (100 - 320 + 1 = -219). The dialog has to swap the edges before they reach the
        // spin boxes.
        dlg.SetRegion(QRect(QPoint(320, 40), QPoint(100, 560)));  // dragged right to left
        QVERIFY(!dlg.DraggingRegion());
        QCOMPARE(Region(dlg), QRect(QPoint(100, 40), QPoint(320, 560)));
        dlg.SetCurve(2);  // a curve without axes: the region becomes the whole picture
        QCOMPARE(Region(dlg), f.graph.Image.rect());
        QCOMPARE(Child<QLabel>(dlg, "CrvLbl")->text(), QString("Points go to curve 2: SECOND"));
        // Choosing curve 2 replaced the dragged region, so it is set again; otherwise the whole
        // picture would be searched.
        dlg.SetRegion(QRect(QPoint(100, 40), QPoint(320, 560)));
        dlg.Extract();
        QCOMPARE(f.session.Work().Curves[2].PointCount, 4);
        QCOMPARE(f.session.Work().Curves[1].PointCount, 0);
    }

    void aStepInXAxisUnitsTakesTheColumnsOfItsMultiples()
    {
        Fixture f;
        TAxDiscr& x = f.session.Work().XAxes[1];
        TAxPnt t0, t1;
        // Value 0 lies at pixel 60 and value 100 at pixel 860, which is 8 pixels a unit. The step
        // of 25 typed below is therefore 200 pixels.
        t0.X = "0060", t0.Y = "0560", t0.Value = "0";
        t1.X = "0860", t1.Y = "0560", t1.Value = "100";
        x.SetTickRows({t0, t1});
        TClrExtractDlg dlg(f.session, f.marks, 1);
        dlg.SetColour(test::kRed);
        QVERIFY(!Child<QLineEdit>(dlg, "AxisStepEdt")->isEnabled());
        Child<QCheckBox>(dlg, "StepAxisCh")->click();
        QVERIFY(!Child<QSpinBox>(dlg, "StepEdt")->isEnabled());
        QTest::keyClicks(Child<QLineEdit>(dlg, "AxisStepEdt"), "25");
        dlg.Extract();
        // Columns 60, 260, 460, 660 and 860; the curve spans only the middle three.
        const TCurve& c = f.session.Work().Curves[1];
        QCOMPARE(c.PointCount, 3);
        QCOMPARE(std::string(c.Points[1].P.X), std::string("0260"));
        QCOMPARE(std::string(c.Points[3].P.X), std::string("0660"));

        // setText bypasses any validator, so the text reaches Extract as it is. The decimal comma
        // is refused, and the list of exactly one message also shows that the first extraction
        // reported nothing.
        Child<QLineEdit>(dlg, "AxisStepEdt")->setText("0,5");
        dlg.Extract();
        QCOMPARE(f.messages.Texts(), (std::vector<std::string>{"The step in X-axis units is not a number"}));
    }

    void aFailureShowsItsMessageAndAddsNothing()
    {
        Fixture f;
        TClrExtractDlg dlg(f.session, f.marks, 1);
        dlg.SetColour({0, 255, 255});
        Child<QSpinBox>(dlg, "TolEdt")->setValue(20);
        QSignalSpy about(&dlg, &TClrExtractDlg::AboutToAddPoints);
        dlg.Extract();
        // The failure is found before the first signal, so a listener never prepares for points
        // that do not come.
        QCOMPARE(about.count(), 0);
        QCOMPARE(f.messages.shown.size(), std::size_t{1});
        QCOMPARE(f.messages.shown[0].caption, std::string("ERROR"));
        // rfind with position 0 tests for a prefix; the rest of the message is left free to
        // change.
        QVERIFY(f.messages.shown[0].text.rfind("No pixel of the colour 00FFFF", 0) == 0);
        QCOMPARE(f.session.Work().Curves[1].PointCount, 0);
        QVERIFY(!dlg.LastAdded().has_value());
    }

    void everyControlHasAnAccessibleName()
    {
        Fixture f;
        TClrExtractDlg dlg(f.session, f.marks, 1);
        for (QWidget* w : dlg.findChildren<QWidget*>()) {
            // Only controls that Tab can reach need a name of their own; the focus policy is a bit
            // set, so the test also takes in StrongFocus and WheelFocus.
            if (!(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QLabel*>(w)) continue;
            bool inner = false;  // the edit inside a spin box, the popup of a combo box
            // The walk goes up through all parents below the dialog, because the inner widget of a
            // combo box's popup can lie several levels deep.
            for (QWidget* p = w->parentWidget(); p && p != &dlg; p = p->parentWidget())
                inner = inner || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p);
            if (inner) continue;
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                // A combo box is named by its buddy label.
                bool named = false;
                for (QLabel* l : dlg.findChildren<QLabel*>()) named = named || l->buddy() == combo;
                QVERIFY2(named, qPrintable(w->objectName()));
                continue;
            }
            auto* button = qobject_cast<QAbstractButton*>(w);
            // A button without an accessible name is announced by its text, so the text is enough.
            // Any other control gives a null cast and must carry an explicit name.
            const QString name = button && w->accessibleName().isEmpty() ? button->text() : w->accessibleName();
            QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
        }
    }
};

// The macro supplies main with a QApplication, which widgets need, and runs each private slot as a
// test. The .moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ColourExtractDlgTest)
#include "colour_extract_dlg_test.moc"
