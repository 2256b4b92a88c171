// Helpers of the compiler's tests: fixture files, temporary directory trees and runs.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tabulor/driver.h"

namespace tabulor_test {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as two characters. A file that cannot be opened gives an empty text.
inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces an existing file; the directory must exist already, as ofstream creates none.
inline void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The digitizer ends every SRC and AXS line with CR LF.
inline std::string WithCrLf(const std::string& text) {
    // Expects bare LF: "a\n" becomes "a\r\n", but a text that already has CR LF would get a second
    // CR.
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

inline std::string Fixture(const std::string& name, const std::string& file) {
    return ReadFile(fs::path(TABULOR_FIXTURES) / name / file);
}

// getline removes only the LF, so lines of a CR LF file keep their CR. A final LF adds no empty
// line: "a\n\nb\n" gives "a", "" and "b".
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An empty text has no lines and gives an empty string, as back() needs at least one.
inline std::string LastLine(const std::string& text) {
    auto lines = Lines(text);
    return lines.empty() ? std::string() : lines.back();
}

// A fresh directory tree with EXE and SRC beside each other, removed at the end.
class TempTree {
public:
    TempTree() {
        // One generator serves all trees of the process, so two trees in one test draw different
        // names; the random seed keeps test programs running side by side apart.
        static std::mt19937_64 rng{std::random_device{}()};
        root_ = fs::temp_directory_path() / ("tabulor-test-" + std::to_string(rng()));
        fs::create_directories(root_ / "EXE");
        fs::create_directories(root_ / "SRC");
    }
    ~TempTree() {
        std::error_code ec;
        // The error_code form reports failure without throwing, which a destructor must not do.
        fs::remove_all(root_, ec);
    }
    // A copy would remove the same directory a second time, while the other object may still use
    // it.
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const fs::path& Root() const { return root_; }
    fs::path Exe() const { return root_ / "EXE"; }
    fs::path Src() const { return root_ / "SRC"; }

private:
    fs::path root_;
};

struct RunResult {
    int status = -1;
    std::string out;
};

// A whole run with the compiler started in currentDirectory.
inline RunResult RunIn(const fs::path& currentDirectory, const std::string& input,
                       tabulor::RunDate date = {2013, 8, 1}) {
    std::istringstream in(input);
    std::ostringstream out;
    // The directory is passed as data, so the test process keeps its own working directory.
    tabulor::RunEnvironment env{date, currentDirectory.string()};
    RunResult r;
    r.status = tabulor::Run(in, out, env);
    r.out = out.str();
    return r;
}

struct StreamResult {
    int status = -1;
    std::string out;
    std::string exf;
};

// Both passes on in-memory texts.
inline StreamResult Compile(const std::string& src, const std::string& axs,
                            const std::string& answers = "\n") {
    std::istringstream srcIn(src), axsIn(axs), ans(answers);
    std::ostringstream exf, out;
    StreamResult r;
    // Uses the same fixed date as RunIn's default, so that results do not depend on the day of the
    // run.
    r.status = tabulor::CompileStreams(srcIn, axsIn, exf, ans, out, {2013, 8, 1});
    r.out = out.str();
    r.exf = exf.str();
    return r;
}

}  // namespace tabulor_test
