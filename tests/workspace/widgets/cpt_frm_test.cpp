// The capture form: F6 puts the grab of the area under it on the clipboard, Esc leaves,
// and a grab the desktop refuses gives a message and no work.
#include <QtTest>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "model/messages.h"
#include "workspace/ui/cpt_frm.h"

using namespace tracely;

// Drives the capture form with key presses and watches its two signals, a replaceable grabber and
// recorded messages, so no case that captures reads the real screen. F6 leads to the grabber, then
// to the clipboard and Captured, or to a message if the grab is refused; Finished comes in both
// outcomes. Esc reaches Finished without a grab. The clipboard is shared by the whole process, so
// cases that check it first put a known text there.
class CptFrmTest : public QObject {
    Q_OBJECT

private slots:
    void opensCentredWithItsCaptionAndSize()
    {
        RecordingMessages messages;
        TCptFrm form(messages);
        form.show();
        QCOMPARE(form.windowTitle(), QString("SELECT AREA AND PRESS F6 TO CAPTURE AND ESC TO EXIT"));
        QCOMPARE(form.size(), QSize(620, 307));
        QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
        // The client area is cut out of the window, so the screen beneath shows through.
        QVERIFY(!form.mask().isEmpty());
        // The point lies near the middle of the 620 x 307 form, so it must be in the hole, while
        // the corner belongs to the frame that stays.
        QVERIFY(!form.mask().contains(QPoint(310, 150)));
        QVERIFY(form.mask().contains(QPoint(0, 0)));
    }

    void f6CapturesTheClientAreaOntoTheClipboard()
    {
        RecordingMessages messages;
        TCptFrm form(messages);
        form.SetGrabDelay(0);
        QImage grabbed(620, 307, QImage::Format_ARGB32);
        grabbed.fill(qRgb(250, 240, 10));
        QRect asked;
        form.SetGrabber([&](const QRect& area) {
            asked = area;
            return grabbed;
        });
        QGuiApplication::clipboard()->setText("old contents");
        form.show();
        // The area is read while the form is still shown, to compare with what the grabber is
        // asked for after F6 hides it.
        const QRect area = form.CaptureArea();
        QSignalSpy captured(&form, &TCptFrm::Captured), finished(&form, &TCptFrm::Finished);

        QTest::keyClick(&form, Qt::Key_F6);
        // The wait succeeds only on a signal emitted after it begins, so even with a delay of 0
        // the capture must finish from the event loop, not inside the key press.
        QVERIFY(finished.wait(2000));
        QCOMPARE(captured.count(), 1);
        QVERIFY(!form.isVisible());
        QCOMPARE(asked, area);
        QCOMPARE(area.size(), QSize(620, 307));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasImage());
        QVERIFY(!data->hasText());
        // Image equality also compares formats, so the clipboard's copy is first brought to the
        // format of the grabbed one.
        QCOMPARE(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_ARGB32), grabbed);
        QCOMPARE(form.LastCapture(), grabbed);
        QVERIFY(messages.shown.empty());
    }

    void refusedGrabSaysSoAndStartsNothing()
    {
        // A refusal comes in two shapes: a null image, and an image with a size but wholly black.
        for (const QImage& refused : {QImage(), [] {
                 QImage black(50, 40, QImage::Format_ARGB32);
                 black.fill(Qt::black);
                 return black;
             }()}) {
            RecordingMessages messages;
            TCptFrm form(messages);
            form.SetGrabDelay(0);
            form.SetGrabber([&](const QRect&) { return refused; });
            QGuiApplication::clipboard()->setText("old contents");
            form.show();
            QSignalSpy captured(&form, &TCptFrm::Captured), finished(&form, &TCptFrm::Finished);
            QTest::keyClick(&form, Qt::Key_F6);
            QVERIFY(finished.wait(2000));
            QCOMPARE(captured.count(), 0);
            QCOMPARE(messages.shown.size(), size_t(1));
            QCOMPARE(messages.shown[0].caption, std::string("ERROR"));
            QVERIFY(messages.shown[0].text.find("could not be captured") != std::string::npos);
            QCOMPARE(QGuiApplication::clipboard()->text(), QString("old contents"));
        }
    }

    void escLeavesAndOtherKeysDoNothing()
    {
        RecordingMessages messages;
        TCptFrm form(messages);
        // The return type is spelled out because the body returns nothing; any call ends the test
        // run.
        form.SetGrabber([](const QRect&) -> QImage { qFatal("no grab expected"); });
        form.show();
        QSignalSpy captured(&form, &TCptFrm::Captured), finished(&form, &TCptFrm::Finished);
        QTest::keyClick(&form, Qt::Key_A);
        QTest::keyClick(&form, Qt::Key_F5);
        QVERIFY(form.isVisible());
        QCOMPARE(finished.count(), 0);
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        // Esc has already emitted Finished when the key press returns, so no wait is needed.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(captured.count(), 0);
    }
};

QTEST_MAIN(CptFrmTest)
#include "cpt_frm_test.moc"
