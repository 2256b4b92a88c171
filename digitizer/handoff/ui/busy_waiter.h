#pragma once
// The window's wait for the compiler: the busy cursor, no input reaches any window
// (the work cannot change), and the event loop keeps running so that every window
// repaints. A run that takes longer than a moment also shows a small modal note.
#include <QWidget>

#include "handoff/command_file.h"

namespace tracely {

class TBusyWaiter : public IProcessWaiter {
public:
    // The note appears after `noteDelayMs`, centred on `parent`.
    explicit TBusyWaiter(QWidget* parent, int noteDelayMs = 400) : parent_(parent), noteDelayMs_(noteDelayMs) {}
    void WaitForEnd(QProcess& process) override;

private:
    QWidget* parent_;
    int noteDelayMs_;
};

}  // namespace tracely
