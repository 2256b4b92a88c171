#pragma once
// Digitizing from the keyboard. While the mouse pointer is over the picture, the
// picture takes the arrow keys and Enter whichever control of the window has the
// keyboard focus: an arrow moves the pointer by one picture pixel (Shift: ten), scrolling
// the view when the pointer would leave it, and Enter presses the left button there,
// through the same path as the mouse. Alt+arrow, wherever the pointer is, moves the
// point or mark selected in a list (the window decides which).
//
// An application event filter: keys reach it before the focused control, so a line edit
// or a list with the focus does not take them meanwhile. The later of the two gestures
// wins: once the user moves the keyboard focus to another control of the window after
// the pointer came over the picture, that control keeps its keys until the mouse moves
// over the picture again. Nothing is taken while a modal dialog or a pop-up menu is
// open, or while another window is active. With the pointer off the picture the keys go
// where they always go (the focused view's Enter and Space still open the magnifier).
#include <QObject>

class QWidget;

namespace tracely {

class TImgView;

class TPictureKeys : public QObject {
    Q_OBJECT
public:
    TPictureKeys(QWidget* window, TImgView* view);

    // The mouse pointer is over the picture view's viewport.
    bool PointerOverPicture() const;
    // The picture takes the arrow keys and Enter now.
    bool TakesKeys() const;
    // The pointer moved by (dx, dy) picture pixels; false when it is not over the picture.
    bool MovePointer(int dx, int dy);

signals:
    // Alt+arrow: (dx, dy) is (-1, 0), (1, 0), (0, -1) or (0, 1).
    void Nudge(int dx, int dy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    TImgView* view_;
    // When the pointer last moved over the picture and when the focus last moved between
    // controls of the window, in the order of events.
    unsigned clock_ = 0;
    unsigned pointerCame_ = 0;
    unsigned focusMoved_ = 0;
};

}  // namespace tracely
