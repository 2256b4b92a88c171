#include "workspace/ui/start_up.h"

#include <QEventLoop>
#include <QTimer>

#include "workspace/ui/pic_frm.h"

namespace tracely {

TDigitizerWindows::~TDigitizerWindows()
{
    // The window refers to the capture form and the dictionary: it goes first.
    Window.reset();
    Capture.reset();
    Dictionary.reset();
}

TDigitizerWindows StartDigitizer(TGuardedApplication& app, int waitMs, const std::function<void()>& splashShown,
                                 const std::string& project)
{
    auto splash = std::make_unique<TSplshFrm>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();
    if (splashShown) splashShown();
    QGuiApplication::setApplicationDisplayName("Tracely 3.5");

    TDigitizerWindows w;
    w.Dictionary = std::make_unique<TDtMdl>();
    w.Window = std::make_unique<TMainFrm>(*w.Dictionary);
    app.SetMessages(&w.Window->Messages());
    // The dictionary is opened once the window has read the settings (the base directory).
    w.Dictionary->Open(w.Window->Session().Paths.BaseDir, w.Window->Messages());
    w.Capture = std::make_unique<TCptFrm>(w.Window->Messages());
    w.Window->SetCaptureForm(w.Capture.get());

    if (waitMs > 0) {
        QEventLoop wait;
        QTimer::singleShot(waitMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    splash.reset();
    if (!project.empty()) w.Window->OpenAtFirstShow(project);
    w.Window->show();
    return w;
}

}  // namespace tracely
