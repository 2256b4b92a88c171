#pragma once
// The command line of the window program, read after the headless modes had their
// turn: "--help", "--version", the options of the Qt toolkit (the application object
// takes them), and at most one project file to open. Anything else that looks like an
// option is refused, as desktop programs do.
#include <string>

namespace tracely {

struct TCommandLine {
    enum class TAction { OpenWindow, ShowHelp, ShowVersion, Refuse };
    TAction Action = TAction::OpenWindow;
    std::string Project;  // the project file to open, as given; empty for none
    std::string Error;    // why the line was refused
};

TCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace tracely
