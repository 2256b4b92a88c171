// Start-up of the digitizer window against a bare Qt Widgets window of the same size:
// the time from starting the program to its first shown window (the splash form) and to
// the shown main window (the 500 ms the start waits with the splash is taken out and
// printed apart), and the peak resident memory of the process once the main window is
// shown. Each run is a fresh process of this program, alternating the two kinds, so
// both pay for the same loading of Qt; medians of several runs. Goal: at most 1.5 for
// both ratios. Run it under the display (DISPLAY set) or with QT_QPA_PLATFORM=offscreen.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "workspace/ui/guarded_application.h"
#include "workspace/ui/start_up.h"

extern char** environ;

using namespace tracely;

namespace {

using Clock = std::chrono::steady_clock;

void Report(const char* what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

// A bare window of the size the digitizer's main window had (argv[2], argv[3]).
int BareChild(int argc, char** argv)
{
    const int w = argc > 3 ? std::atoi(argv[2]) : 1055, h = argc > 3 ? std::atoi(argv[3]) : 675;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    window.resize(w, h);
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window)) _exit(1);
    app.processEvents();
    Report("main");
    std::fflush(stdout);
    _exit(0);
}

int TracelyChild(int argc, char** argv)
{
    TGuardedApplication app(argc, argv);
    TDigitizerWindows windows = StartDigitizer(app, kSplashWaitMs, [] { Report("first"); });
    if (!QTest::qWaitForWindowExposed(windows.Window.get())) _exit(1);
    app.processEvents();
    std::printf("size %d %d\n", windows.Window->width(), windows.Window->height());
    Report("main");
    _exit(0);
}

struct Run {
    double firstMs = 0;  // start of the process to its first shown window
    double mainMs = 0;   // start of the process to the shown main window
    long peakKb = 0;
    std::string width = "1055", height = "675";  // of the shown main window
};

Run Spawn(const char* self, const char* mode, const Run* sizeOf = nullptr)
{
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string w = sizeOf ? sizeOf->width : "1055", h = sizeOf ? sizeOf->height : "675";
    char* args[] = {const_cast<char*>(self), const_cast<char*>(mode), w.data(), h.data(), nullptr};
    pid_t pid = 0;
    const auto t0 = Clock::now();
    if (posix_spawn(&pid, self, &actions, nullptr, args, environ) != 0) std::exit(1);
    close(out[1]);
    Run run;
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (line == "first") run.firstMs = ms;
        if (line == "main") run.mainMs = ms;
        if (line.rfind("size ", 0) == 0) {
            const std::size_t space = line.find(' ', 5);
            run.width = line.substr(5, space - 5);
            run.height = line.substr(space + 1);
        }
        line.clear();
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakKb = usage.ru_maxrss;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return BareChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--tracely") == 0) return TracelyChild(argc, argv);

    // The digitizer's base directory: a fresh one, made once by a first run (settings,
    // service directories, the starter dictionary), as after the first start of a user.
    QTemporaryDir home;
    setenv("TRACELY_HOME", home.path().toLocal8Bit().constData(), 1);
    Spawn(argv[0], "--tracely");
    Spawn(argv[0], "--bare");

    const int rounds = 9;
    std::vector<double> bareMain, bareMem, firstMs, mainMs, mem;
    Run last;
    for (int i = 0; i < rounds; ++i) {
        const Run t = Spawn(argv[0], "--tracely");
        const Run b = Spawn(argv[0], "--bare", &t);
        bareMain.push_back(b.mainMs);
        bareMem.push_back(static_cast<double>(b.peakKb));
        firstMs.push_back(t.firstMs);
        mainMs.push_back(t.mainMs - kSplashWaitMs);
        mem.push_back(static_cast<double>(t.peakKb));
        last = t;
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, median of %d runs of each, windows of %s x %s\n", platform ? platform : "(default)",
                rounds, last.width.c_str(), last.height.c_str());
    std::printf("bare Qt window shown:           %8.1f ms, peak memory %8.0f kB\n", Median(bareMain), Median(bareMem));
    std::printf("tracely splash (first window):  %8.1f ms, ratio %.2f against the bare window\n", Median(firstMs),
                Median(firstMs) / Median(bareMain));
    std::printf("tracely main window shown:      %8.1f ms without the %d ms splash wait, ratio %.2f\n",
                Median(mainMs), kSplashWaitMs, Median(mainMs) / Median(bareMain));
    std::printf("tracely peak memory:            %8.0f kB, ratio %.2f (goal at most 1.5)\n", Median(mem),
                Median(mem) / Median(bareMem));
    return 0;
}
