/*
 * Reads the arguments from left to right into one action and at most one project path. The first
 * argument that settles the matter returns at once, so "--help" after an unknown option is not
 * reached. Toolkit options are recognised just to step over them and their values.
 */
#include "workspace/command_line.h"

#include <string_view>

namespace tracely {

namespace {

// Options of the Qt toolkit itself ("-style fusion", "--platform=xcb", ...).
bool IsToolkitOption(std::string_view a, bool& takesValue)
{
    while (a.starts_with('-')) a.remove_prefix(1);
    // The dashes are gone by now, so "-style" and "--style" compare alike; for "style=fusion" the
    // name alone is compared.
    takesValue = true;
    if (const std::size_t eq = a.find('='); eq != std::string_view::npos) {
        a = a.substr(0, eq);
        takesValue = false;  // the value came with it
    }
    for (const char* v : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                          "qwindowicon", "qwindowtitle", "display", "geometry", "style", "stylesheet", "session"})
        if (a == v) return true;
    takesValue = false;
    for (const char* f : {"reverse", "nograb", "dograb", "widgetcount", "sync"})
        if (a == f) return true;
    return false;
}

}  // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv)
{
    TCommandLine line;
    bool onlyFiles = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // A lone "-" is too short to be an option and is taken as a file name.
        if (!onlyFiles && a.size() > 1 && a.front() == '-') {
            if (a == "--") {
                onlyFiles = true;
                continue;
            }
            if (a == "--help" || a == "-h") return {TCommandLine::TAction::ShowHelp, {}, {}};
            if (a == "--version") return {TCommandLine::TAction::ShowVersion, {}, {}};
            bool takesValue = false;
            if (IsToolkitOption(a, takesValue)) {
                // Without this step "-style fusion" would leave "fusion" to be taken as the
                // project file.
                if (takesValue) ++i;
                continue;
            }
            return {TCommandLine::TAction::Refuse, {}, "unknown option " + std::string(a)};
        }
        if (!line.Project.empty()) return {TCommandLine::TAction::Refuse, {}, "only one project file can be opened"};
        line.Project = a;
    }
    return line;
}

}  // namespace tracely
