#include "handoff/ui/busy_waiter.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tracely {

namespace {

// Swallows the user's input to every window while it is installed; paint, timer and
// process events go on.
class TInputBlocker : public QObject {
public:
    TInputBlocker()
    {
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TInputBlocker() override
    {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return true;
        // A window closed from the desktop would end the program under the run.
        case QEvent::Close: return e->spontaneous();
        default: return false;
        }
    }
};

// The note: a caption, a line and a busy bar, without buttons; it cannot be closed.
class TBusyNote : public QDialog {
public:
    explicit TBusyNote(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setObjectName("BusyNote");
        setWindowTitle("Tabulor");
        setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(this);
        auto* text = new QLabel("The EXFOR compiler is running...", this);
        auto* bar = new QProgressBar(this);
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setAccessibleName("The EXFOR compiler is running");
        layout->addWidget(text);
        layout->addWidget(bar);
        setMinimumWidth(320);
    }

protected:
    void reject() override {}
};

}  // namespace

void TBusyWaiter::WaitForEnd(QProcess& process)
{
    if (process.state() == QProcess::NotRunning) return;
    TInputBlocker blocker;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    TBusyNote note(parent_);
    QTimer::singleShot(noteDelayMs_, &note, [&note] { note.show(); });
    if (process.state() != QProcess::NotRunning) loop.exec();
    note.hide();
}

}  // namespace tracely
