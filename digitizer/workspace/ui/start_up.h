#pragma once
// The start of the window program, in the order the user sees it: the splash form is
// shown and painted, the application title set; the main window, the dictionary data
// module and the capture form are created in this order; after a wait the splash form
// goes and the main window shows.
#include <functional>
#include <memory>
#include <string>

#include "axes/dt_mdl.h"
#include "workspace/ui/cpt_frm.h"
#include "workspace/ui/guarded_application.h"
#include "workspace/ui/main_frm.h"

namespace tracely {

inline constexpr int kSplashWaitMs = 500;

struct TDigitizerWindows {
    std::unique_ptr<TDtMdl> Dictionary;
    std::unique_ptr<TMainFrm> Window;
    std::unique_ptr<TCptFrm> Capture;
    TDigitizerWindows() = default;
    TDigitizerWindows(TDigitizerWindows&&) = default;
    ~TDigitizerWindows();
};

// `splashShown` is called once the splash form is painted (start-up measurements).
// `project`, when given, is opened in place of the last project (the command line).
TDigitizerWindows StartDigitizer(TGuardedApplication& app, int waitMs = kSplashWaitMs,
                                 const std::function<void()>& splashShown = {}, const std::string& project = {});

}  // namespace tracely
