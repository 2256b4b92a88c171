#pragma once
// The command file of the EXE service directory ("graph.sh", "graph.bat" on Windows),
// through which the digitizer starts the EXFOR compiler. Given the SRC file's name
// (without directory) as its only argument, it runs the compiler in the EXE directory,
// answers its prompt for the file name and its pauses on standard input, and leaves the
// compiler's console output in "rslt.txt" there. The digitizer writes it when it is
// missing and never overwrites it, so a user may adapt it.
#include <string>

class QProcess;

namespace tracely {

struct TServicePaths;

// Environment variable through which the digitizer names the compiler beside itself to
// the command file; the file falls back to the compiler it was written for.
inline constexpr const char* kCompilerVariable = "TRACELY_TABULOR";

// Exit statuses of a command file that could not start the compiler (the shell's own
// for a command that cannot be run or is not found).
inline constexpr int kCannotRunStatus = 126;
inline constexpr int kNotFoundStatus = 127;

// The compiler beside the running program: its directory + "tabulor" (".exe" on
// Windows). Needs the core application object.
std::string CompilerBesideProgram();

// The text of the command file for the platform, naming `compilerPath` as the compiler
// to use when the digitizer names none. Every path in it is quoted.
std::string CommandFileText(const std::string& compilerPath);

// Writes the command file `paths.CommandFile` (executable) unless it exists. False with
// `error` set when it cannot be written.
bool EnsureCommandFile(const TServicePaths& paths, const std::string& compilerPath, std::string& error);

// Waits for a started process to end, without a time limit. The window keeps
// repainting under a busy state meanwhile; a headless run simply blocks.
class IProcessWaiter {
public:
    virtual ~IProcessWaiter() = default;
    virtual void WaitForEnd(QProcess& process) = 0;
};

class TBlockingWaiter : public IProcessWaiter {
public:
    void WaitForEnd(QProcess& process) override;
};

struct TCommandRun {
    bool Launched = false;  // the command file ran and started the compiler
    int ExitStatus = -1;
    std::string Failure;    // why it did not launch
};

// Runs the command file on `srcName` in the EXE directory, as a program with an
// argument list (never a command line), with `compilerPath` named in the environment.
TCommandRun RunCommandFile(const TServicePaths& paths, const std::string& compilerPath, const std::string& srcName,
                           IProcessWaiter& waiter);

}  // namespace tracely
