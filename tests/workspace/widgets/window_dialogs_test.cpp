// The small dialogs of the picture: the value dialog refuses a text that is no number
// and is dragged by its background; the magnifier gives the clicked cell's offset,
// cancels with the right button and is dragged with Shift; "Diagnostic Messages" lists
// the messages and goes on only with "Continue".
#include <QtTest>

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "model/messages.h"
#include "workspace/ui/ln_frm.h"
#include "workspace/ui/val_dlg.h"
#include "workspace/ui/wrn_dlg.h"

using namespace tracely;

// Each slot builds its own dialog and drives it with synthetic clicks, keys and mouse events, then
// reads the result code and the public widgets. The slots share no state, so they can run in any
// order or alone.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void valueDialogTakesOnlyANumberWithADecimalPoint()
    {
        RecordingMessages messages;
        TValDlg dialog("X Minimum Value", "", messages);
        QCOMPARE(dialog.VlGrp->title(), QString("X Minimum Value"));
        dialog.show();
        // Each refused text must leave the dialog open and add exactly one message box, which is
        // why four are counted after the loop. The cases are an empty text, a decimal comma,
        // letters, and a number with a trailing letter.
        for (const char* refused : {"", "1,5", "abc", "1.5x"}) {
            dialog.VlEdt->setText(refused);
            dialog.DefBtn->click();
            QVERIFY2(dialog.isVisible(), refused);
        }
        QCOMPARE(messages.shown.size(), std::size_t(4));
        QCOMPARE(messages.shown.back(), (RecordingMessages::Box{"ERROR", "Incorrect numeric value"}));
        dialog.VlEdt->setText("1.5E-3");
        QTest::keyClick(dialog.VlEdt, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The text comes back as typed, not reformatted to 0.0015.
        QCOMPARE(dialog.Text(), std::string("1.5E-3"));
    }

    void valueDialogCancelGivesNothingAndItsDefaultIsShown()
    {
        RecordingMessages messages;
        TValDlg dialog("New X Tick Value", "20", messages);
        QCOMPARE(dialog.VlEdt->text(), QString("20"));
        dialog.show();
        // Cancelling must not run the number check, so no message may have been recorded.
        dialog.ClrBtn->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(messages.shown.empty());
    }

    void valueDialogIsDraggedByItsGroup()
    {
        RecordingMessages messages;
        TValDlg dialog("Y Maximum Value", "", messages);
        dialog.move(100, 100);
        dialog.show();
        // Read after show(), so that the drag is measured from where the window really is, even if
        // it was not placed at (100, 100).
        const QPoint start = dialog.pos();
        QWidget* group = dialog.VlGrp;
        QTest::mousePress(group, Qt::LeftButton, {}, QPoint(5, 5));
        // The event carries the held left button explicitly. Its global position is worked out
        // before the dialog moves: from (5, 5) to (35, 25) is a shift of (30, 20).
        QMouseEvent move(QEvent::MouseMove, QPointF(35, 25), group->mapToGlobal(QPointF(35, 25)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(group, &move);
        // By now the group has moved with the dialog, so this local point lies another (30, 20)
        // further on screen. A release handled as one more move would spoil the expected shift.
        QTest::mouseRelease(group, Qt::LeftButton, {}, QPoint(35, 25));
        QCOMPARE(dialog.pos() - start, QPoint(30, 20));
    }

    void magnifierGivesTheOffsetOfTheClickedCell()
    {
        QImage picture(100, 100, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        // Twelve cells on each side of the centre make 25 cells of 9 pixels, hence 225. The click
        // at (130, 103) falls in cell (14, 11); less the centre cell 12, that is (2, -1).
        TLnFrm form(picture, 50, 50, TMagnifierGeometry(12, 9), QPoint(0, 0));
        QCOMPARE(form.size(), QSize(225, 225));
        form.show();
        // Two cells right of and one above the centre cell (108..116).
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(108 + 18 + 4, 108 - 9 + 4));
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(QPoint(form.Dx(), form.Dy()), QPoint(2, -1));
    }

    void magnifierRightButtonCancelsAndShiftDragsIt()
    {
        QImage picture(10, 10, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        TLnFrm form(picture, 5, 5, TMagnifierGeometry(2, 10), QPoint(50, 60));
        form.show();
        const QPoint start = form.pos();
        QTest::mousePress(&form, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(15, 25), form.mapToGlobal(QPointF(15, 25)), Qt::NoButton,
                         Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&form, &move);
        QTest::mouseRelease(&form, Qt::LeftButton, Qt::ShiftModifier, QPoint(15, 25));
        // With Shift held, press and release must not choose a cell, which would have closed the
        // form.
        QVERIFY(form.isVisible());
        QCOMPARE(form.pos() - start, QPoint(10, 20));
        QTest::mouseClick(&form, Qt::RightButton, {}, QPoint(25, 25));
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    void magnifierWorksFromTheKeyboard()
    {
        QImage picture(10, 10, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        TLnFrm form(picture, 5, 5, TMagnifierGeometry(3, 10), QPoint(0, 0));
        form.show();
        // The offset starts at the centre cell, so two steps left and one down give (-2, 1); y
        // grows downwards.
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Down}) QTest::keyClick(&form, k);
        QTest::keyClick(&form, Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(QPoint(form.Dx(), form.Dy()), QPoint(-2, 1));
    }

    void diagnosticDialogListsTheMessagesAndBreakStops()
    {
        TWrnDlg dialog({"NO Entry Number", "X Axis: NO Name"});
        QCOMPARE(dialog.windowTitle(), QString("Diagnostic Messages"));
        QCOMPARE(dialog.WrnMem->toPlainText(), QString("NO Entry Number\nX Axis: NO Name"));
        QVERIFY(dialog.WrnMem->isReadOnly());
        QVERIFY(dialog.CntBtn->isDefault());
        // exec() blocks in its own event loop, so the key press is queued beforehand and delivered
        // once that loop runs.
        QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // The same dialog is run again, so the earlier rejection must not linger in its result.
        QTimer::singleShot(0, &dialog, [&] { dialog.CntBtn->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(DialogsTest)
#include "window_dialogs_test.moc"
