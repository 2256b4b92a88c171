/*
 * Starts a program with posix_spawn, waits for it and returns its exit status with all it wrote to
 * both output streams. The environment is copied from the caller without the variables that name a
 * display or steer the program, and TRACELY_HOME is set to the given bytes. Output goes to
 * temporary files and not to pipes, so a program that writes much cannot block while the caller
 * waits.
 */
#pragma once
// Runs the tracely program with arguments and a base directory given as bytes, without a
// display: a QProcess would pass them as the UTF-8 of QStrings and turn a Latin-1 name
// into another.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace tracely::test {

// A status of -1 means the program was not started or did not exit normally, for example when a
// signal ended it.
struct ByteRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string SlurpAndRemove(const std::string& path)
{
    std::ostringstream all;
    all << std::ifstream(path, std::ios::binary).rdbuf();
    ::unlink(path.c_str());
    return all.str();
}

inline ByteRun RunWithBytes(const std::string& program, const std::vector<std::string>& args, const std::string& home)
{
    std::vector<std::string> env{"TRACELY_HOME=" + home};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool dropped = false;
        // The "=" is part of each name, so DISPLAY= drops DISPLAY but not a longer name such as
        // DISPLAY_X.
        for (const char* name : {"TRACELY_HOME=", "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "TRACELY_TABULOR="})
            dropped = dropped || v.starts_with(name);
        if (!dropped) env.push_back(v);
    }
    std::vector<char*> envp, argv{const_cast<char*>(program.c_str())};
    // Pointers are taken only once env is complete, since growing the vector could move the
    // strings.
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopies = args;
    for (std::string& a : argCopies) argv.push_back(a.data());
    argv.push_back(nullptr);

    char outName[] = "/tmp/tracely-run-out-XXXXXX";
    char errName[] = "/tmp/tracely-run-err-XXXXXX";
    const int out = ::mkstemp(outName), err = ::mkstemp(errName);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Reading standard input gives end of file at once.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    ByteRun r;
    pid_t pid = 0;
    if (out >= 0 && err >= 0 && ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        // A signal can interrupt the wait, which is then repeated.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (out >= 0) ::close(out);
    if (err >= 0) ::close(err);
    r.out = SlurpAndRemove(outName);
    r.err = SlurpAndRemove(errName);
    return r;
}

}  // namespace tracely::test
