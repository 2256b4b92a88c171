// tracely: the digitizer. Without options it opens the main window (with a project file
// named, that project); the headless modes and the options below need no display.
#include <cstdio>
#include <filesystem>
#include <string>

#include "handoff/batch_modes.h"
#include "workspace/command_line.h"
#include "workspace/ui/guarded_application.h"
#include "workspace/ui/start_up.h"

namespace {

const char* const kUsage =
    "Usage: tracely [PROJECT.prj]\n"
    "       tracely OPTION ...\n"
    "Digitize a picture of a graph into an EXFOR entry. With a project file named, the\n"
    "window opens that project.\n"
    "\n"
    "  --help       show this text and exit\n"
    "  --version    show the version and exit\n";

void PrintUsage(std::FILE* to)
{
    std::fputs(kUsage, to);
    std::fputs(tracely::kBatchModesUsage, to);
}

}  // namespace

int main(int argc, char** argv)
{
    // The headless modes first: they read their own arguments.
    if (std::optional<int> status = tracely::RunBatchMode(argc, argv)) return *status;

    using TAction = tracely::TCommandLine::TAction;
    const tracely::TCommandLine line = tracely::ParseCommandLine(argc, argv);
    switch (line.Action) {
    case TAction::ShowHelp: PrintUsage(stdout); return 0;
    case TAction::ShowVersion: std::printf("tracely %s\n", TRACELY_VERSION); return 0;
    case TAction::Refuse:
        std::fprintf(stderr, "tracely: %s\n", line.Error.c_str());
        PrintUsage(stderr);
        return 2;
    case TAction::OpenWindow: break;
    }
    std::string project = line.Project;
    if (!project.empty()) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(project, ec);
        if (!ec) project = absolute.string();
    }

    tracely::TGuardedApplication app(argc, argv);
    // A project named is read in place of the last one, once the window has shown.
    tracely::TDigitizerWindows windows =
        tracely::StartDigitizer(app, tracely::kSplashWaitMs, {}, project);
    return app.exec();
}
