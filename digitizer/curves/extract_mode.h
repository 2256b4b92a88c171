#pragma once
// The headless extraction: tracely --extract PROJECT.prj --curve N --colour RRGGBB
// [--tolerance T] [--region X1,Y1,X2,Y2] [--mode line|markers] [--step S]
// [--size MIN,MAX]. Finds the points of the colour in the project's unmarked picture,
// adds them to curve N as ordinary points (marked on the displayed picture), saves the
// project and prints how many it added.
#include <string>
#include <vector>

#include "curves/colour_extraction.h"

namespace tracely {

struct TExtractOptions {
    std::string Project;
    int Curve = 0;
    bool HasRegion = false;
    TExtractParams Params;
};

// Reads the arguments that follow "--extract"; false with the message for the first
// fault (a missing or repeated option, a value that does not read).
bool ParseExtractOptions(const std::vector<std::string>& args, TExtractOptions& options, std::string& error);

// Runs the mode on argv[2..]; creates the core application object itself.
int RunExtractMode(int& argc, char** argv);

}  // namespace tracely
