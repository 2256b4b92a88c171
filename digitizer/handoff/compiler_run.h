#pragma once
// The compiler run after the SRC and AXS files were written: the command file started
// on the second SRC file first (for a work with unsymmetric errors) and then on the
// main one, each run's console output taken from "rslt.txt".
#include <string>
#include <vector>

#include "handoff/command_file.h"
#include "handoff/src_axs_writer.h"
#include "model/session.h"

namespace tracely {

inline constexpr const char* kNotLaunchedText = "Program Tabulor does not launch";
inline constexpr const char* kErrorsInWorkText = "Errors in work of program Tabulor";

enum class TRunStatus {
    NotLaunched,  // the main run could not be started: "Program Tabulor does not launch"
    NoResult,     // it ran but left no "rslt.txt": "Errors in work of program Tabulor"
    Finished,     // its output is in Result
};

struct TRunOutcome {
    TRunStatus Status = TRunStatus::NotLaunched;
    std::string Failure;               // why it did not launch
    std::vector<std::string> Result;   // the lines of "rslt.txt" of the main run
    bool SecondRun = false;            // the second SRC file was compiled first
    std::vector<std::string> SecondResult;  // its output, kept in "rslt1.txt"
};

// The four SRC and AXS paths of the session's work, as its last WriteSrcAxs named them:
// by the entry number, else by the project file's name without its extension.
TSrcAxsPaths SrcAxsPathsOf(const TDigitizerSession& session);

// The file name part of a path.
std::string FileNameOf(const std::string& path);

// The EXF file of an SRC file: the SRC file's directory and its name up to and
// including the first ".", followed by "EXF" ("exf" for an SRC name with a lower-case
// extension), as the compiler names it.
std::string ExfPathFor(const std::string& srcPath);

// The compiler's verdict: the last line contains "correct".
bool IsCorrectVerdict(const std::vector<std::string>& result);

// Runs the compiler on the files of the last WriteSrcAxs. The old "rslt.txt" and
// "rslt1.txt" are deleted first, so no output of an earlier run is ever read; the
// second run's output is moved to "rslt1.txt" before the main run. `compilerPath` is
// the compiler the command file is told to run.
TRunOutcome RunCompiler(const TDigitizerSession& session, const TSrcAxsPaths& paths, const std::string& compilerPath,
                        IProcessWaiter& waiter);

}  // namespace tracely
