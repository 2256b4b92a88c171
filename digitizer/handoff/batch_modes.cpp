/*
 * Runs the command-line modes that need no window and turns their outcome into an exit status.
 * RunBatchMode picks the mode from the first argument; an empty result means that no batch mode
 * was asked for and the caller goes on. Results go to stdout, one per line.
 */
#include "handoff/batch_modes.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "axes/dictionary_import.h"
#include "curves/extract_mode.h"
#include "handoff/compile_mode.h"
#include "handoff/src_axs_writer.h"
#include "model/project_file.h"
#include "model/session.h"
#include "model/settings.h"
#include "model/stderr_messages.h"
#include "model/validation.h"

namespace tracely {

namespace {

// Exit status of --validate when the project cannot be checked at all.
constexpr int kCannotCheck = 2;

void printLine(std::FILE* to, const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), to);
    std::fputc('\n', to);
}

// The session of a headless run: the program's settings and service directories, and
// the project loaded from `projectFile`.
bool openSession(TDigitizerSession& session, const std::string& projectFile)
{
    LoadSettings(session);
    return LoadProject(session, projectFile);
}

}  // namespace

// Gives 0 when there are no diagnostics, 1 when there are some, and 2 when the project could not
// be loaded or checked.
int RunValidateMode(const std::string& projectFile)
{
    // Declared before the session that uses it, so it is destroyed after it.
    StderrMessages messages;
    TDigitizerSession session(messages);
    try {
        if (!openSession(session, projectFile)) return kCannotCheck;
        Validate(session);
    } catch (const std::exception& e) {
        messages.ShowError(e.what());
        return kCannotCheck;
    }
    for (const std::string& line : session.Diagnostics) printLine(stdout, line);
    std::fflush(stdout);
    return session.Diagnostics.empty() ? 0 : 1;
}

int RunWriteSrcMode(const std::string& projectFile)
{
    StderrMessages messages;
    TDigitizerSession session(messages);
    TSrcAxsPaths paths;
    try {
        if (!openSession(session, projectFile)) return 1;
        if (!WriteSrcAxs(session, paths)) return 1;
    } catch (const std::exception& e) {
        messages.ShowError(e.what());
        return 1;
    }
    printLine(stdout, paths.Src);
    printLine(stdout, paths.Axs);
    // The second pair of paths is printed only for work with unsymmetric errors, so a reader gets
    // either two lines or four.
    if (session.Work().UnsymErr) {
        printLine(stdout, paths.Src2);
        printLine(stdout, paths.Axs2);
    }
    std::fflush(stdout);
    return 0;
}

std::optional<int> RunBatchMode(int& argc, char** argv)
{
    if (argc < 2) return std::nullopt;
    if (IsCompileMode(argc, argv)) return RunCompileModeFromArgs(argc, argv);
    if (std::strcmp(argv[1], "--extract") == 0) return RunExtractMode(argc, argv);
    if (std::strcmp(argv[1], "--import-dictionary") == 0) return RunImportDictionaryMode(argc, argv);
    const bool validate = std::strcmp(argv[1], "--validate") == 0;
    const bool writeSrc = std::strcmp(argv[1], "--write-src") == 0;
    if (!validate && !writeSrc) return std::nullopt;
    // Program, switch and file make three.
    if (argc != 3) {
        std::fprintf(stderr, "tracely: %s needs exactly one project file\n", argv[1]);
        // For --validate, 1 would read as "diagnostics found", so wrong usage gives 2.
        return validate ? kCannotCheck : 1;
    }
    // Copied first, as QCoreApplication may remove arguments it knows from argc and argv. The
    // application object then lives until the mode has returned.
    const std::string projectFile = argv[2];
    QCoreApplication app(argc, argv);
    return validate ? RunValidateMode(projectFile) : RunWriteSrcMode(projectFile);
}

}  // namespace tracely
