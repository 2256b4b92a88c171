/*
 * Lets the keyboard move the mouse pointer over the picture and click there, and turns Alt+arrow
 * into a Nudge signal. The event filter decides whether a key belongs to the picture or goes on to
 * the focused control. That choice rests on a shared counter that stamps pointer activity and
 * focus changes, so the later of the two wins.
 */
#include "workspace/ui/picture_keys.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "workspace/pointer_keys.h"
#include "workspace/ui/img_view.h"

namespace tracely {

namespace {

// The picture-pixel step of an arrow key; (0, 0) for any other key.
QPoint ArrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left: return {-1, 0};
    case Qt::Key_Right: return {1, 0};
    case Qt::Key_Up: return {0, -1};
    case Qt::Key_Down: return {0, 1};
    default: return {0, 0};
    }
}

// Scrolls a bar by up to `by`; the amount it moved.
int ScrollBy(QScrollBar* bar, int by)
{
    // The bar clamps at its ends: at 95 of 100, a request for 10 moves it by 5 and returns 5.
    const int before = bar->value();
    bar->setValue(before + by);
    return bar->value() - before;
}

}  // namespace

TPictureKeys::TPictureKeys(QWidget* window, TImgView* view) : QObject(window), window_(window), view_(view)
{
    connect(view, &TImgView::MouseMoved, this, [this] { pointerCame_ = ++clock_; });
    connect(view, &TImgView::MouseEntered, this, [this] { pointerCame_ = ++clock_; });
    // Focus that comes back from a dialog (after a value was asked) is no move of the user.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old && now && old->window() == window_ && now->window() == window_) focusMoved_ = ++clock_;
    });
}

// If the pointer moved at 5 and the focus at 6, the arrows belong to the focused control until the
// mouse moves again and stamps 7.
bool TPictureKeys::TakesKeys() const { return pointerCame_ > focusMoved_ && PointerOverPicture(); }

bool TPictureKeys::PointerOverPicture() const
{
    const QWidget* port = view_->viewport();
    return view_->isVisible() && port->rect().contains(port->mapFromGlobal(QCursor::pos()));
}

bool TPictureKeys::MovePointer(int dx, int dy)
{
    if (!PointerOverPicture()) return false;
    QWidget* port = view_->viewport();
    QPoint next = PointerAfterStep(view_->Geometry(), port->mapFromGlobal(QCursor::pos()), dx, dy);
    // Off the view: the picture scrolls under the pointer instead.
    const QRect area = port->rect();
    // How far the target lies outside the view, signed; zero means no scrolling on that axis.
    int sx = 0, sy = 0;
    if (next.x() < area.left()) sx = next.x() - area.left();
    else if (next.x() > area.right()) sx = next.x() - area.right();
    if (next.y() < area.top()) sy = next.y() - area.top();
    else if (next.y() > area.bottom()) sy = next.y() - area.bottom();
    // The target moves back by what was really scrolled, and the clamp takes up the rest. With a
    // right edge of 399 and a target of 405, a scroll of 4 gives 401, clamped to 399.
    if (sx) next.rx() -= ScrollBy(view_->horizontalScrollBar(), sx);
    if (sy) next.ry() -= ScrollBy(view_->verticalScrollBar(), sy);
    next.setX(std::clamp(next.x(), area.left(), area.right()));
    next.setY(std::clamp(next.y(), area.top(), area.bottom()));
    QCursor::setPos(port->mapToGlobal(next));
    view_->PointerMovedTo(next);
    return true;
}

bool TPictureKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    if (QApplication::activeWindow() != window_) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;

    auto* key = static_cast<QKeyEvent*>(event);
    // Keypad arrows carry an extra modifier that would defeat the exact comparisons below.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const QPoint step = ArrowStep(key->key());
    const bool arrow = !step.isNull();
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool nudge = arrow && mods == Qt::AltModifier;
    // Alt+arrow works wherever the pointer is; plain or Shift arrows and plain Enter need it over
    // the picture. Other combinations pass through.
    const bool pointer = !nudge && TakesKeys() &&
                         ((arrow && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) ||
                          (enter && mods == Qt::NoModifier));
    if (!nudge && !pointer) return false;
    // Qt asks with ShortcutOverride first; once accepted, the key arrives as a normal KeyPress and
    // is acted on below.
    if (type == QEvent::ShortcutOverride) {
        // Taken here: no shortcut of the focused control or the window fires.
        event->accept();
        return true;
    }
    if (nudge) {
        emit Nudge(step.x(), step.y());
    } else if (enter) {
        view_->LeftClickAt(view_->viewport()->mapFromGlobal(QCursor::pos()));
    } else {
        const int n = mods == Qt::ShiftModifier ? kPointerShiftStep : kPointerStep;
        MovePointer(step.x() * n, step.y() * n);
    }
    return true;
}

}  // namespace tracely
