// The picture view on a screen scaled by 2: the pixel a press reports is the picture
// pixel drawn under the mouse, and a changed mark repaints only its own area.
#include <QtTest>

#include <QLineEdit>
#include <QScrollBar>

#include "workspace/ui/img_view.h"

using namespace tracely;

namespace {

// Each column its own colour, so a shown pixel tells its column.
QImage ColumnPicture(int w, int h)
{
    QImage p(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.setPixel(x, y, qRgb(x & 0xFF, x >> 8, 0x40));
    return p;
}

int ColumnOf(QRgb c) { return qRed(c) + 256 * qGreen(c); }

struct PaintRecorder : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

}  // namespace

class ImgViewTest : public QObject {
    Q_OBJECT

private slots:
    void pressReportsThePixelDrawnUnderTheMouseAtRatioTwo()
    {
        const QImage picture = ColumnPicture(600, 300);
        TImgView view(picture);
        view.resize(320, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.viewport()->devicePixelRatioF(), 2.0);
        view.SetZoom(2.0);
        view.horizontalScrollBar()->setValue(100);

        QSignalSpy pressed(&view, &TImgView::MousePressed);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed[0][1].toInt(), 75);
        QCOMPARE(pressed[0][2].toInt(), 5);

        const QImage shown = view.viewport()->grab().toImage();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        // Device pixels 100..103 show column 75; their neighbours the next columns.
        for (int d = 96; d < 112; ++d) {
            const QPoint p = view.PixelAt(QPointF(d / 2.0, 10));
            QCOMPARE(ColumnOf(shown.pixel(d, 20)), p.x());
        }
        QCOMPARE(ColumnOf(shown.pixel(100, 20)), 75);
        QCOMPARE(ColumnOf(shown.pixel(103, 20)), 75);
        QCOMPARE(ColumnOf(shown.pixel(104, 20)), 76);
    }

    void changedMarkRepaintsOnlyItsArea()
    {
        const QImage picture = ColumnPicture(2000, 2000);
        TImgView view(picture);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.SetZoom(4.0);
        QCoreApplication::processEvents();
        PaintRecorder recorder;
        view.viewport()->installEventFilter(&recorder);
        view.PictureAreaChanged(QRect(20, 30, 9, 9));
        QTRY_VERIFY(!recorder.painted.isEmpty());
        const QRect r = recorder.painted.boundingRect();
        QVERIFY2(r.width() <= 9 * 4 + 4 && r.height() <= 9 * 4 + 4,
                 qPrintable(QString("%1 x %2").arg(r.width()).arg(r.height())));
        QVERIFY(r.contains(QRect(80, 120, 36, 36)));
    }

    // Tab reaches the picture (Enter and Space there open the magnifier): its frame
    // shows the keyboard focus in the highlight colour, and loses it with the focus.
    void theFrameShowsTheKeyboardFocus()
    {
        const QImage picture = ColumnPicture(600, 300);
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* view = new TImgView(picture, &window);
        view->setGeometry(0, 30, 320, 240);
        window.resize(320, 270);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QColor highlight = view->palette().color(QPalette::Highlight);
        auto frameColour = [&] {
            QCoreApplication::processEvents();
            return view->grab().toImage().pixelColor(0, view->height());  // the left edge, half way down
        };
        before->setFocus();
        QVERIFY(frameColour() != highlight);
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(view->hasFocus());
        QCOMPARE(frameColour(), highlight);
        QTest::keyClick(view, Qt::Key_Backtab);
        QVERIFY(before->hasFocus());
        QVERIFY(frameColour() != highlight);
    }
};

int main(int argc, char** argv)
{
    // A screen scaled by 2, as on a high-density display.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ImgViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "img_view_test.moc"
