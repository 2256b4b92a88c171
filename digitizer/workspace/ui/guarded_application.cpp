/*
 * Catches exceptions that escape an event handler, reports their text through the messages object,
 * or on stderr while none is set, and lets the event loop go on.
 */
#include "guarded_application.h"

#include <cstdio>
#include <exception>

#include "workspace/ui/tool_icons.h"

namespace tracely {

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) { InstallToolIconStyle(); }

bool TGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    std::string text;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "Unexpected error";
    }
    if (messages_)
        messages_->ShowError(text);
    else
        std::fprintf(stderr, "ERROR: %s\n", text.c_str());
    // The receiver's event counts as not handled.
    return false;
}

}  // namespace tracely
