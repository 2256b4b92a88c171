#pragma once
// The application object of the window: an exception that escapes an action (a file
// that cannot be read or written, a conversion) is shown in an "ERROR" box with its
// text, and the program goes on. Its style gives the window's standard icons without
// loading Qt's image-format plugins (see tool_icons.h).
#include <QApplication>

#include "model/messages.h"

namespace tracely {

class TGuardedApplication : public QApplication {
public:
    TGuardedApplication(int& argc, char** argv);
    // Where unexpected failures are reported; the main window sets its boxes here.
    void SetMessages(IMessages* messages) { messages_ = messages; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    IMessages* messages_ = nullptr;
};

}  // namespace tracely
