/*
 * Shows a picture through a scrolled viewport and turns mouse and key positions into picture
 * pixels, which it emits as signals. Zoom, scroll bar values and pixel ratio are gathered by
 * Geometry(), which painting, hit-testing and partial repaints share, so that they agree on where
 * a pixel lies. A mouse press stores its position and is reported; a listener may answer with
 * BeginRegionDrag(), after which moves stretch the rubber band and the left release reports the
 * region.
 */
#include "workspace/ui/img_view.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "workspace/picture_marks.h"

namespace tracely {

// Only a reference to the picture is kept, so the QImage must outlive the view, and whoever
// changes it must call PictureReplaced() or PictureAreaChanged().
TImgView::TImgView(const QImage& picture, QWidget* parent) : QAbstractScrollArea(parent), picture_(picture)
{
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without tracking, Qt sends moves only while a button is held, and MouseMoved would stop
    // between presses.
    viewport()->setMouseTracking(true);
    // Qt then does not erase the viewport first, so paintEvent() has to cover the background too.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setSingleStep(16);
}

TViewGeometry TImgView::Geometry() const
{
    TViewGeometry g;
    g.Zoom = zoom_;
    g.PixelRatio = viewport()->devicePixelRatioF();
    g.ScrollX = horizontalScrollBar()->value();
    g.ScrollY = verticalScrollBar()->value();
    return g;
}

QPoint TImgView::PixelAt(const QPointF& pos) const
{
    const TViewGeometry g = Geometry();
    return {g.PictureX(pos.x()), g.PictureY(pos.y())};
}

void TImgView::SetZoom(double zoom)
{
    if (zoom == zoom_) return;
    zoom_ = zoom;
    updateScrollBars();
    viewport()->update();
}

void TImgView::PictureReplaced()
{
    updateScrollBars();
    viewport()->update();
}

void TImgView::PictureAreaChanged(const QRect& pictureRect)
{
    // Clipped to the viewport, so a change scrolled out of sight repaints nothing.
    viewport()->update(Geometry().ViewRectOf(pictureRect).intersected(viewport()->rect()));
}

// The range is what does not fit: a scaled width of 1000 in a view of 400 scrolls from 0 to 600,
// and a picture that fits gets a range of 0. Setting a shorter range also pulls a scroll value
// beyond its end back inside.
void TImgView::updateScrollBars()
{
    const QSize scaled = Geometry().ScaledSize(picture_.size());
    const QSize view = viewport()->size();
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setRange(0, std::max(0, scaled.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, scaled.height() - view.height()));
}

void TImgView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// paintEvent() reads the scroll values itself, so a scroll needs a repaint and no shifting of
// pixels.
void TImgView::scrollContentsBy(int, int) { viewport()->update(); }

void TImgView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const TViewGeometry g = Geometry();
    const double ratio = g.PixelRatio;
    const QRgb background = palette().color(QPalette::Dark).rgb();
    // Marks far apart arrive as separate rectangles: each is drawn on its own.
    for (const QRect& logical : event->region()) {
        // The device pixels under the area to paint.
        const int left = static_cast<int>(std::floor(logical.left() * ratio));
        const int top = static_cast<int>(std::floor(logical.top() * ratio));
        // right() is the last pixel inside, hence the + 1. Rounding outwards leaves no gap at
        // fractional ratios: at 1.5, logical column 1 covers 1.5 to 3, so device columns 1 and 2
        // are drawn.
        const int right = static_cast<int>(std::ceil((logical.right() + 1) * ratio));
        const int bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * ratio));
        const QRect device(QPoint(left, top), QPoint(right - 1, bottom - 1));
        if (device.isEmpty()) continue;
        if (picture_.isNull()) {
            // Nothing but background: no buffer of the area's size for it.
            painter.fillRect(logical, QColor::fromRgb(background));
            continue;
        }
        QImage area(device.size(), QImage::Format_RGB32);
        RenderViewArea(picture_, g, device, area, background);
        // Makes one image pixel cover one device pixel; otherwise the painter would enlarge the
        // area by the ratio again.
        area.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(left / ratio, top / ratio), area);
    }
    if (!overlay_.empty()) {
        // Only the area to paint: a redraw of a mark or of the grid touches no more.
        painter.setClipRegion(event->region());
        const QPointF scroll(g.ScrollX, g.ScrollY);
        for (const TGridLine& l : overlay_) {
            QColor colour = QColor::fromRgb(RgbOfColor(l.Color));
            colour.setAlpha(190);
            QPen pen(colour, 0);  // one device pixel wide at every zoom
            pen.setStyle(Qt::DashLine);
            painter.setPen(pen);
            // Overlay lines are in picture coordinates: x = 50 at zoom 2 with a scroll of 30 is
            // drawn at 70.
            painter.drawLine(QLineF(l.Line.p1() * g.Zoom - scroll, l.Line.p2() * g.Zoom - scroll));
        }
    }
}

void TImgView::SetOverlay(std::vector<TGridLine> lines)
{
    auto same = [](const TGridLine& a, const TGridLine& b) { return a.Line == b.Line && a.Color == b.Color; };
    // The four-iterator form also compares the lengths, so setting the same lines again costs no
    // repaint.
    if (std::equal(lines.begin(), lines.end(), overlay_.begin(), overlay_.end(), same)) return;
    overlay_ = std::move(lines);
    viewport()->update();
}

void TImgView::PointerMovedTo(QPoint viewportPos)
{
    const QPoint p = PixelAt(viewportPos);
    emit MouseMoved(p.x(), p.y());
}

void TImgView::LeftClickAt(QPoint viewportPos)
{
    const QPoint p = PixelAt(viewportPos);
    emit MousePressed(TMouseButton::Left, p.x(), p.y(), viewport()->mapToGlobal(viewportPos));
}

bool TImgView::event(QEvent* event)
{
    const bool done = QAbstractScrollArea::event(event);
    if (event->type() == QEvent::Paint && hasFocus() && frameWidth() > 0) {
        // The frame in the highlight colour while the view has the keyboard focus (Enter
        // and Space open the magnifier then); the picture itself is not covered.
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), frameWidth());
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // A pen is centred on its path, so half its width is taken off each side to keep the
        // stroke within the frame.
        const qreal inset = frameWidth() / 2.0;
        painter.drawRect(QRectF(frameRect()).adjusted(inset, inset, -inset, -inset));
    }
    return done;
}

// Enter and leave are taken from the viewport's events, so passing onto a scroll bar counts as
// leaving the picture.
bool TImgView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Enter) emit MouseEntered();
    if (event->type() == QEvent::Leave) emit MouseLeft();
    return QAbstractScrollArea::viewportEvent(event);
}

void TImgView::mouseMoveEvent(QMouseEvent* event)
{
    // Normalized, because the mouse may go left of or above the press.
    if (band_) band_->setGeometry(QRect(lastPress_, event->position().toPoint()).normalized());
    const QPoint p = PixelAt(event->position());
    emit MouseMoved(p.x(), p.y());
    QAbstractScrollArea::mouseMoveEvent(event);
}

void TImgView::mousePressEvent(QMouseEvent* event)
{
    TMouseButton button = TMouseButton::Left;
    if (event->button() == Qt::RightButton) button = TMouseButton::Right;
    else if (event->button() == Qt::MiddleButton) button = TMouseButton::Middle;
    else if (event->button() != Qt::LeftButton) return;
    if (band_) return;  // a second button during a drag
    // Stored before the signal, since a listener may call BeginRegionDrag() from it and the band
    // is anchored here.
    lastPress_ = event->position().toPoint();
    const QPoint p = PixelAt(event->position());
    emit MousePressed(button, p.x(), p.y(), event->globalPosition().toPoint());
    event->accept();
}

void TImgView::BeginRegionDrag()
{
    // A band still open is removed first, so there is at most one.
    endRegionDrag();
    band_ = new QRubberBand(QRubberBand::Rectangle, viewport());
    band_->setGeometry(QRect(lastPress_, QSize()));
    band_->show();
}

void TImgView::endRegionDrag()
{
    if (!band_) return;
    band_->hide();
    // Deletion waits for the event loop, while clearing the pointer makes DraggingRegion() false
    // at once.
    band_->deleteLater();
    band_ = nullptr;
}

void TImgView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!band_ || event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    // Ended before the signal, so a listener already finds no drag in progress.
    endRegionDrag();
    const QPoint from = PixelAt(lastPress_);
    const QPoint to = PixelAt(event->position());
    // A click without a drag is no region.
    if (from != to) emit RegionDragged(QRect(from, to));
    event->accept();
}

}  // namespace tracely

namespace tracely {

void TImgView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape && band_) {
        endRegionDrag();
        event->accept();
        return;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) {
        QAbstractScrollArea::keyPressEvent(event);  // the arrow keys scroll
        return;
    }
    QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    if (!viewport()->rect().contains(at)) at = viewport()->rect().center();
    const QPoint p = PixelAt(at);
    // The position sent is that of the point used, so a pop-up placed there matches the reported
    // pixel even when the centre stood in for the mouse.
    emit KeyPick(p.x(), p.y(), viewport()->mapToGlobal(at));
    event->accept();
}

}  // namespace tracely
