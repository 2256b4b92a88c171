/*
 * Runs the compiler through the command file and collects its console output, and derives the file
 * names that go with a run. Both runs write the same result file, so the order matters: old
 * results are deleted, the second SRC file is compiled and its output moved away, and only then
 * does the main file run. The status in the outcome describes the main run alone.
 */
#include "handoff/compiler_run.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "handoff/exfor_fields.h"

namespace tracely {

namespace {

namespace fs = std::filesystem;

// Removes a file; false when it exists and stays.
bool removeFile(const std::string& path, std::string& failure)
{
    std::error_code ec;
    // Removing a file that is not there sets no error, so a missing file counts as success.
    fs::remove(fs::path(path), ec);
    if (!ec) return true;
    failure = "the old \"" + path + "\" cannot be deleted: " + ec.message();
    return false;
}

bool exists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

std::string stemOf(const std::string& path)
{
    const std::string name = FileNameOf(path);
    // Cuts at the last dot, unlike ExfPathFor: "a.b.prj" gives "a.b".
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

TSrcAxsPaths SrcAxsPathsOf(const TDigitizerSession& session)
{
    const std::string& entry = session.Work().EntryNo;
    return SrcAxsPathsFor(session.Paths.SrcDir, entry.empty() ? stemOf(session.ProjectFileName) : entry);
}

std::string ExfPathFor(const std::string& srcPath)
{
    const std::string name = FileNameOf(srcPath);
    const std::string dir = srcPath.substr(0, srcPath.size() - name.size());
    // Cuts at the first dot, and one lower-case letter after it is enough for "exf": "out/a.b.SRC"
    // gives "out/a.exf", "out/E1.SRC" gives "out/E1.EXF".
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return srcPath + ".EXF";
    bool lower = false;
    for (unsigned char c : name.substr(dot + 1)) lower = lower || std::islower(c);
    return dir + name.substr(0, dot + 1) + (lower ? "exf" : "EXF");
}

bool IsCorrectVerdict(const std::vector<std::string>& result)
{
    return !result.empty() && result.back().find("correct") != std::string::npos;
}

TRunOutcome RunCompiler(const TDigitizerSession& session, const TSrcAxsPaths& paths, const std::string& compilerPath,
                        IProcessWaiter& waiter)
{
    // The status starts as NotLaunched, so each early return below reports that without setting
    // it.
    TRunOutcome out;
    const TServicePaths& sp = session.Paths;
    if (!EnsureCommandFile(sp, compilerPath, out.Failure)) return out;
    if (!removeFile(sp.ResultFile, out.Failure) || !removeFile(sp.SecondResultFile, out.Failure)) return out;

    std::string ignored;
    if (session.Work().UnsymErr) {
        // A second run that cannot start is not reported here: the main run follows, and
        // the missing second entry is reported when it is merged.
        out.SecondRun = true;
        if (RunCommandFile(sp, compilerPath, FileNameOf(paths.Src2), waiter).Launched && exists(sp.ResultFile)) {
            ReadTextLines(sp.ResultFile, out.SecondResult, ignored);
            std::error_code ec;
            fs::rename(fs::path(sp.ResultFile), fs::path(sp.SecondResultFile), ec);
            // If the move fails, the second run's output must still go: left in place, it would
            // pass for the main run's when that writes nothing. Its lines are already in
            // SecondResult.
            if (ec && !removeFile(sp.ResultFile, out.Failure)) return out;
        }
    }

    const TCommandRun main = RunCommandFile(sp, compilerPath, FileNameOf(paths.Src), waiter);
    if (!main.Launched) {
        out.Failure = main.Failure;
        return out;
    }
    // A command file that ran may still have left no output; the deletions above make this test
    // reliable.
    if (!exists(sp.ResultFile)) {
        out.Status = TRunStatus::NoResult;
        return out;
    }
    std::string error;
    if (!ReadTextLines(sp.ResultFile, out.Result, error)) {
        out.Status = TRunStatus::NoResult;
        out.Failure = error;
        return out;
    }
    out.Status = TRunStatus::Finished;
    return out;
}

}  // namespace tracely
