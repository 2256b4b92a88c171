// tracely: the digitizer. Without options it opens the main window; the options below
// work without a display.
#include <cstdio>
#include <cstring>

#include "handoff/batch_modes.h"
#include "workspace/ui/guarded_application.h"
#include "workspace/ui/main_frm.h"

namespace {

const char* const kUsage =
    "Usage: tracely [OPTION]\n"
    "Digitize a picture of a graph into an EXFOR entry.\n"
    "\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and exit\n";

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            std::fputs(tracely::kBatchModesUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tracely %s\n", TRACELY_VERSION);
            return 0;
        }
    }
    if (std::optional<int> status = tracely::RunBatchMode(argc, argv)) return *status;
    tracely::TGuardedApplication app(argc, argv);
    tracely::TMainFrm window;
    app.SetMessages(&window.Messages());
    window.show();
    return app.exec();
}
