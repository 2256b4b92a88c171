#pragma once
// The capture form: a see-through frame the user moves and sizes over an area of the
// screen; F6 copies the screen under it onto the clipboard, Esc leaves.
#include <QImage>
#include <QWidget>
#include <functional>

#include "model/messages.h"

namespace tracely {

inline constexpr const char* kCaptureCaption = "SELECT AREA AND PRESS F6 TO CAPTURE AND ESC TO EXIT";

class TCptFrm : public QWidget {
    Q_OBJECT
public:
    explicit TCptFrm(IMessages& messages, QWidget* parent = nullptr);

    // Takes the screen pixels of an area given in global (logical) coordinates; a null
    // picture when the desktop gives none. The default asks the screen under the area.
    using Grabber = std::function<QImage(const QRect& area)>;
    void SetGrabber(Grabber grabber) { grabber_ = std::move(grabber); }
    // Milliseconds between hiding the form and taking the grab, so that the desktop has
    // repainted the place where the form's frame was.
    void SetGrabDelay(int milliseconds) { grabDelay_ = milliseconds; }

    // The area F6 captures: the client area in global coordinates.
    QRect CaptureArea() const;
    // The last captured bitmap (also on the clipboard after a capture).
    const QImage& LastCapture() const { return lastCapture_; }

    // F6: captures (after hiding the form). Esc: leaves.
    void Capture();
    void Leave();

signals:
    // F6 put the captured bitmap on the clipboard: the window starts a work from it.
    void Captured();
    // The form was hidden (Esc, or after a capture): the main window shows again.
    void Finished();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void TakeGrab(const QRect& area);
    void Refuse(const std::string& text);

    IMessages& messages_;
    Grabber grabber_;
    int grabDelay_ = 150;
    bool shownBefore_ = false;
    bool capturing_ = false;
    QImage lastCapture_;
};

// The desktop's pixels of a global area; null where the desktop refuses (no screen, a
// null grab).
QImage GrabScreenArea(const QRect& area);
// True when every pixel of the picture is black: what a desktop that refuses a grab
// returns in place of the screen.
bool IsAllBlack(const QImage& picture);

}  // namespace tracely
