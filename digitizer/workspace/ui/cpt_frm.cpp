/*
 * Shows a hollow frame over the screen and grabs what lies beneath it. F6 starts Capture, which
 * hides the form and lets a timer call TakeGrab; that keeps the picture, puts it on the clipboard
 * and emits Captured, then Finished. A refusal or Escape hides the form too and emits Finished
 * alone.
 */
#include "workspace/ui/cpt_frm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tracely {
namespace {

// The design colour of the client area, 0xFFFF00 as blue-green-red: cyan. Only a thin
// frame of it is drawn; the rest of the client area is cut out of the window, so the
// screen beneath shows through and the mouse reaches it.
constexpr QRgb kFrameColor = 0xFF00FFFFu;
constexpr int kFrameWidth = 3;
constexpr QSize kFirstClientSize(620, 307);

const char* const kWaylandText =
    "The desktop does not let programs capture the screen (Wayland session). Take the "
    "screenshot with the desktop's own tool, copy it to the clipboard and use \"New from "
    "Clipboard\".";
const char* const kRefusedText =
    "The screen could not be captured: the desktop gave no picture of the area (an empty or "
    "all-black grab). Take the screenshot with the desktop's own tool, copy it to the "
    "clipboard and use \"New from Clipboard\".";

}  // namespace

QImage GrabScreenArea(const QRect& area)
{
    // The area's centre decides which screen is grabbed; where it lies on none, the primary screen
    // is used.
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen || area.isEmpty()) return QImage();
    const QRect geometry = screen->geometry();
    // grabWindow takes coordinates relative to the screen: if the screen starts at x = 1920, an
    // area at 2000 is asked for at 80.
    const QPixmap grab = screen->grabWindow(0, area.x() - geometry.x(), area.y() - geometry.y(),
                                            area.width(), area.height());
    if (grab.isNull()) return QImage();
    QImage image = grab.toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);  // device pixels: at a screen scale of 2 the picture has twice the detail
    return image;
}

// Alpha is masked out, so transparent black counts as black. A picture without pixels gives true.
bool IsAllBlack(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) != 0) return false;
    }
    return true;
}

TCptFrm::TCptFrm(IMessages& messages, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      messages_(messages)
{
    setObjectName("CptFrm");
    setWindowTitle(kCaptureCaption);
    setAccessibleName(kCaptureCaption);
    setFocusPolicy(Qt::StrongFocus);
    resize(kFirstClientSize);
}

// In global coordinates, the drawn frame included and the title bar left out.
QRect TCptFrm::CaptureArea() const { return QRect(mapToGlobal(QPoint(0, 0)), size()); }

void TCptFrm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Size and place are set at the first showing only; later ones keep what the user chose.
    if (!shownBefore_) {
        shownBefore_ = true;
        resize(kFirstClientSize);
        if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    }
    activateWindow();
    setFocus();
}

void TCptFrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect inner = rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    // At 620 x 307 the hole is 614 x 301. A form too small to have an inside stays whole.
    setMask(inner.isEmpty() ? QRegion(rect()) : QRegion(rect()).subtracted(QRegion(inner)));
}

void TCptFrm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kFrameColor));
    p.setPen(QColor(0, 90, 90));
    // The outline drawn reaches one pixel past the rectangle's width and height. At width 620 it
    // runs from x = 2 to x = 617, the innermost pixels of the frame.
    p.drawRect(rect().adjusted(kFrameWidth - 1, kFrameWidth - 1, -kFrameWidth, -kFrameWidth));
}

void TCptFrm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F6)
        Capture();
    else if (event->key() == Qt::Key_Escape)
        Leave();
    else
        QWidget::keyPressEvent(event);
}

// The frame is the only part of the form the mouse reaches: dragging it moves the form,
// dragging near the lower right corner sizes it (where the desktop offers that).
void TCptFrm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !windowHandle()) return QWidget::mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    if (p.x() > width() - 16 && p.y() > height() - 16)
        windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
    else
        windowHandle()->startSystemMove();
}

void TCptFrm::Capture()
{
    // Set from here until TakeGrab, so a second call cannot start another timer.
    if (capturing_) return;
    if (QGuiApplication::platformName().startsWith("wayland") && !grabber_) return Refuse(kWaylandText);
    const QRect area = CaptureArea();
    capturing_ = true;
    hide();
    // The frame must be gone from the screen before the grab, so the delay gives the desktop time
    // to repaint. With the form as context, the timer's call is dropped if the form is destroyed.
    QTimer::singleShot(grabDelay_, this, [this, area] { TakeGrab(area); });
}

void TCptFrm::TakeGrab(const QRect& area)
{
    // Cleared before anything can be refused, so that the form can capture again afterwards.
    capturing_ = false;
    const QImage image = grabber_ ? grabber_(area) : GrabScreenArea(area);
    if (image.isNull() || IsAllBlack(image)) return Refuse(kRefusedText);
    // Stored before the signals, so their handlers find the new picture.
    lastCapture_ = image;
    QGuiApplication::clipboard()->setImage(image);
    emit Captured();
    emit Finished();
}

void TCptFrm::Refuse(const std::string& text)
{
    // The form stays on top of other windows, so it is hidden before the message appears.
    hide();
    messages_.ShowError(text);
    emit Finished();
}

void TCptFrm::Leave()
{
    hide();
    emit Finished();
}

}  // namespace tracely
