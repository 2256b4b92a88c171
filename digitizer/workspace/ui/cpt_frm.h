#pragma once
// The capture form: a see-through frame the user moves and sizes over an area of the
// screen; F6 copies the screen under it onto the clipboard, Esc leaves.
#include <QWidget>

#include "model/messages.h"

namespace tracely {

class TCptFrm : public QWidget {
    Q_OBJECT
public:
    explicit TCptFrm(IMessages& messages, QWidget* parent = nullptr);

signals:
    // F6 put the captured bitmap on the clipboard: the window starts a work from it.
    void Captured();
    // The form was hidden (Esc, or after a capture): the main window shows again.
    void Finished();

private:
    IMessages& messages_;
};

}  // namespace tracely
