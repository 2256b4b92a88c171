/*
 * Runs the magnifier as a modal dialog and hands back the offset of the chosen cell from the
 * centre pixel. The cells are rendered once, in the constructor, so painting just copies that
 * image and marks the keyboard's choice. Mouse and arrow keys write the same offset, dx_ and dy_,
 * and accept() or reject() ends exec(), whose result Magnify() turns into its return value.
 */
#include "workspace/ui/ln_frm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace tracely {

QPoint KeepOnScreen(QPoint p, QSize size)
{
    QScreen* screen = QGuiApplication::screenAt(p);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return p;
    const QRect area = screen->availableGeometry();
    // The left edge is applied last, so a window wider than the screen keeps its left side
    // visible. On a screen of columns 0 to 1919, a window 225 wide asked for at 1800 moves to
    // 1695.
    const int x = std::max(area.left(), std::min(p.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(p.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

TLnFrm::TLnFrm(const QImage& picture, int x, int y, const TMagnifierGeometry& geometry, QPoint topLeft,
               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      geometry_(geometry),
      cells_(geometry.Render(picture, x, y))
{
    setObjectName("LnFrm");
    setWindowTitle("Magnifier");
    setAccessibleName("Magnifier");
    setAccessibleDescription("Click a cell to take its pixel; arrow keys choose a cell, Enter takes it, Esc leaves");
    setCursor(Qt::CrossCursor);
    setFixedSize(geometry_.Side(), geometry_.Side());
    setFocusPolicy(Qt::StrongFocus);
    move(KeepOnScreen(topLeft, size()));
}

void TLnFrm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, cells_);
    // The cell the keyboard has chosen, once it left the centre.
    if (dx_ != 0 || dy_ != 0) {
        p.setPen(QPen(Qt::red, 2));
        p.drawRect(geometry_.CellRect(dx_, dy_).adjusted(1, 1, -1, -1));
    }
}

void TLnFrm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (event->modifiers() & Qt::ShiftModifier) {
            dragging_ = true;
            // Global positions are used because local ones shift with the form as it is dragged.
            grab_ = event->globalPosition().toPoint();
            grabTopLeft_ = pos();
            return;
        }
        int i = 0, k = 0;
        // A click that hits no cell leaves the form open.
        if (geometry_.CellAt(event->position().toPoint(), i, k)) {
            dx_ = i;
            dy_ = k;
            accept();
        }
        return;
    }
    reject();  // the right or the middle button
}

void TLnFrm::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_) move(grabTopLeft_ + event->globalPosition().toPoint() - grab_);
}

void TLnFrm::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

void TLnFrm::keyPressEvent(QKeyEvent* event)
{
    const int q = geometry_.Radius();
    switch (event->key()) {
    // The choice stops at the outermost cells, radius steps from the centre.
    case Qt::Key_Left: dx_ = std::max(dx_ - 1, -q); break;
    case Qt::Key_Right: dx_ = std::min(dx_ + 1, q); break;
    case Qt::Key_Up: dy_ = std::max(dy_ - 1, -q); break;
    case Qt::Key_Down: dy_ = std::min(dy_ + 1, q); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); return;
    default: QDialog::keyPressEvent(event); return;  // Esc rejects
    }
    update();
}

bool QtMagnifier::Magnify(int x, int y, int& dx, int& dy)
{
    TLnFrm form(picture_, x, y, TMagnifierGeometry(radius_, cellSize_), position_, parent_);
    // On a rejected form dx and dy keep the caller's values.
    if (form.exec() != QDialog::Accepted) return false;
    dx = form.Dx();
    dy = form.Dy();
    return true;
}

}  // namespace tracely
