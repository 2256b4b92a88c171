// The compiler's driver: the console dialogue for the file name, the names of the four
// files, the two passes and the end of the run.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "tabulor/exf_writer.h"

namespace tabulor {

struct RunEnvironment {
    RunDate date;
    // The current directory; empty when it could not be read.
    std::optional<std::string> currentDirectory;
};

// Exit statuses of a run.
inline constexpr int kRunCorrect = 0;
inline constexpr int kRunFailed = 1;

// A whole run on files: asks for the SRC name on in, writes every message to out.
int Run(std::istream& in, std::ostream& out, const RunEnvironment& env);

// Both passes on streams, the DGN text written to dgnOut (or dropped): the compiler as
// tests and the fuzzer drive it. The names appear in messages; the entry number comes
// from exfName.
int CompileStreams(std::istream& src, std::istream& axs, std::ostream& exf, std::istream& answers,
                   std::ostream& out, const RunDate& date, const std::string& srcName = "X.SRC",
                   const std::string& axsName = "X.AXS", const std::string& dgnName = "X.DGN",
                   const std::string& exfName = "X.EXF", std::ostream* dgnOut = nullptr);

// File-name rules, exposed for tests.
// The source prefix for a current directory: its parent + "SRC/" ("src/" when only that
// directory exists); "SRC/" or "src/" alone, by the same rule, when the current directory
// is unknown.
std::string SourcePrefix(const std::optional<std::string>& currentDirectory);
// A typed name is taken as it is when it starts with "/" or contains ":".
bool IsTakenAsIs(const std::string& name);
// The name up to the first "." of its last component.
std::string BaseName(const std::string& name);
// The 5-character entry number in front of the first "." of the file name.
std::string EntryNumber(const std::string& name);
// ".axs" or ".AXS" and so on, after the case of the name's own extension.
std::string DerivedExtension(const std::string& srcName, const std::string& lowerExt);

}  // namespace tabulor
