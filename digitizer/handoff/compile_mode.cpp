/*
 * Carries a project file through to an EXF file without a window and turns each ending into an
 * exit status. The arguments are read first; then settings and project are loaded into a session,
 * which is validated, written as SRC and AXS files and compiled. Each step uses what the one
 * before left in the session or the paths, so the first failure ends the run. The verdict and the
 * EXF path go to standard output, the diagnostics and the compiler's messages to standard error,
 * so a script can read them apart.
 */
#include "handoff/compile_mode.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <exception>

#include "handoff/command_file.h"
#include "handoff/compiler_run.h"
#include "handoff/processing_results.h"
#include "handoff/src_axs_writer.h"
#include "model/project_file.h"
#include "model/session.h"
#include "model/settings.h"
#include "model/shown_text.h"
#include "model/stderr_messages.h"
#include "model/validation.h"

namespace tracely {

namespace {

// Texts from files reach the terminal with their control characters escaped.
void printLine(std::FILE* to, const std::string& text)
{
    const std::string line = ShownText(text);
    std::fwrite(line.data(), 1, line.size(), to);
    std::fputc('\n', to);
}

void printLines(std::FILE* to, const std::vector<std::string>& lines)
{
    for (const std::string& l : lines) printLine(to, l);
}

int compile(TDigitizerSession& session, bool force)
{
    IMessages& messages = session.Messages();
    try {
        Validate(session);
    } catch (const ValidationError& e) {
        messages.ShowError(e.what());
        return kCompileCannotCheck;
    }
    // Printed with --force as well: the flag lets the run go on but does not silence the messages.
    printLines(stderr, session.Diagnostics);
    if (!session.Diagnostics.empty() && !force) {
        printLine(stderr, "tracely: the project has diagnostic messages; --force compiles it all the same");
        return kCompileRefused;
    }
    TSrcAxsPaths paths;
    if (!WriteSrcAxs(session, paths)) return kCompileRefused;

    TBlockingWaiter waiter;
    const TRunOutcome run = RunCompiler(session, paths, CompilerBesideProgram(), waiter);
    if (run.Status == TRunStatus::NotLaunched) {
        messages.ShowError(std::string(kNotLaunchedText) + (run.Failure.empty() ? "" : ": " + run.Failure));
        return kCompileCannotCheck;
    }
    if (run.Status == TRunStatus::NoResult) {
        messages.ShowError(std::string(kErrorsInWorkText) + (run.Failure.empty() ? "" : ": " + run.Failure));
        return kCompileCannotCheck;
    }
    TProcessingResults results;
    if (!FillProcessingResults(results, run, session, paths, Today())) return kCompileCannotCheck;
    if (!results.Success) {
        // The compiler's messages say why; the last one is its verdict.
        printLines(stderr, results.Messages);
        // The second run's output is quoted when the main run was judged correct, since a
        // "correct" beside exit status 1 would mislead. Without a second run, or when the main one
        // was refused, the main output is quoted.
        const std::vector<std::string>& verdictOf =
            run.SecondRun && IsCorrectVerdict(run.Result) ? run.SecondResult : run.Result;
        printLine(stdout, verdictOf.empty() ? std::string(kEmptyResultText) : verdictOf.back());
        return kCompileRefused;
    }
    printLine(stdout, run.Result.back());
    printLine(stdout, results.ExfPath);
    return kCompileCorrect;
}

}  // namespace

int RunCompileMode(const std::string& projectFile, bool force)
{
    StderrMessages messages;
    TDigitizerSession session(messages);
    int status = kCompileCannotCheck;
    try {
        LoadSettings(session);
        if (!LoadProject(session, projectFile)) return kCompileCannotCheck;
        status = compile(session, force);
    } catch (const std::exception& e) {
        messages.ShowError(e.what());
        status = kCompileCannotCheck;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    return status;
}

bool IsCompileMode(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], "--compile") == 0; }

int RunCompileModeFromArgs(int& argc, char** argv)
{
    std::string project;
    bool force = false;
    int projects = 0;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--force") == 0) {
            force = true;
        } else {
            // Anything but --force counts as a project file, a misspelt option too: "a.prj
            // --forse" makes two and is turned away below.
            project = argv[i];
            ++projects;
        }
    }
    if (projects != 1) {
        std::fprintf(stderr, "tracely: --compile needs exactly one project file (and --force at most)\n");
        return kCompileCannotCheck;
    }
    // Must exist before the run, which looks up the program's directory and starts a QProcess, and
    // must outlive it.
    QCoreApplication app(argc, argv);
    return RunCompileMode(project, force);
}

}  // namespace tracely
