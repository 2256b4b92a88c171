#pragma once
// The headless modes of tracely, for users who work in batches and for tests. They use
// the settings, service directories and message texts of the interactive program; a
// message box becomes a line on standard error. Neither needs a display.
#include <optional>
#include <string>

namespace tracely {

inline constexpr const char* kBatchModesUsage =
    "  --validate PROJECT.prj   print the diagnostic messages of the project, one a line;\n"
    "                           exit 0 when there are none, 1 when there are, 2 when the\n"
    "                           project cannot be checked\n"
    "  --write-src PROJECT.prj  save the project and write its SRC and AXS files into the\n"
    "                           SRC service directory, print their paths; exit 0 after\n"
    "                           success, 1 after a failure\n"
    "  --compile PROJECT.prj [--force]\n"
    "                           check the project (its diagnostic messages go to standard\n"
    "                           error and stop the run unless --force is given), write its\n"
    "                           SRC and AXS files, run the compiler through the command\n"
    "                           file and write the date-stamped (and merged) EXF file;\n"
    "                           print the compiler's verdict and the EXF path; exit 0 for\n"
    "                           a correct entry, 1 for an entry that was refused, 2 when\n"
    "                           the project cannot be read or checked or the compiler\n"
    "                           cannot be run\n"
    "  --import-dictionary FILE replace the dictionaries of data headings (24) and units\n"
    "                           (25) by those of the IAEA dictionary backup file FILE,\n"
    "                           print how many it read; exit 0 after success, 1 when the\n"
    "                           file is refused (the dictionary then stays as it was)\n"
    "  --extract PROJECT.prj --curve N --colour RRGGBB [--tolerance T]\n"
    "            [--region X1,Y1,X2,Y2] [--mode line|markers] [--step S] [--size MIN,MAX]\n"
    "                           find the points of curve N by their colour in the\n"
    "                           project's picture and add them to the curve; defaults:\n"
    "                           the box of the curve's axes, tolerance 100 (0..255 in\n"
    "                           each of red, green and blue), line, step 1 pixel, blob\n"
    "                           area 4,2000 pixels; saves the project and prints how\n"
    "                           many points were added; exit 0, or 1 with a message\n";

// Runs the mode named by argv[1] ("--validate", "--write-src" or "--import-dictionary")
// and returns the exit status; nothing when argv names none of them. Creates the core
// application object itself (no GUI platform).
std::optional<int> RunBatchMode(int& argc, char** argv);

// The two modes on their own; the caller has created a QCoreApplication.
int RunValidateMode(const std::string& projectFile);
int RunWriteSrcMode(const std::string& projectFile);

}  // namespace tracely
