#pragma once
// tracely --compile PROJECT.prj [--force]: the "EXFOR File" action without a window.
#include <string>

namespace tracely {

// Exit statuses.
inline constexpr int kCompileCorrect = 0;
inline constexpr int kCompileRefused = 1;
inline constexpr int kCompileCannotCheck = 2;

// The caller has created a QCoreApplication; the compiler is the one beside the program.
int RunCompileMode(const std::string& projectFile, bool force);

// argv[1] is "--compile".
bool IsCompileMode(int argc, char** argv);
// Reads the arguments after "--compile" and runs the mode; creates the core
// application object itself.
int RunCompileModeFromArgs(int& argc, char** argv);

}  // namespace tracely
