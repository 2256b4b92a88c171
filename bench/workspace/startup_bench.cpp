// Start-up of the digitizer window against a bare Qt Widgets window of the same size.
// Each run is a fresh process of this program, alternating the kinds, so all pay for the
// same loading of Qt; medians of several runs, ratios per round with their spread.
//   - the first shown window (the splash form) and the shown main window (the 500 ms the
//     start waits with the splash taken out) against the bare window shown;
//   - the main window's first frame drawn with no last project, against the splash wait
//     plus 2.5 times the bare window's first frame (goal: within it);
//   - the main window's first frame drawn with the largest last project (two pictures of
//     4000 x 3000, 50 curves of 40000 points) against the same with no last project
//     (goal: at most 1.5), also with the splash wait taken out on both sides, and the
//     time until that project is shown in the window; once more with the project file
//     dropped from the page cache first (a read from the disk, as after a restart);
//   - the peak resident memory once the main window is shown, against the bare window
//     (goal: at most 1.5).
// Run it under the display (DISPLAY set) or with QT_QPA_PLATFORM=offscreen.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../bench_ratios.h"
#include "../largest_work.h"
#include "model/messages.h"
#include "model/project_file.h"
#include "model/settings.h"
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

// Reports "paint" once the first frame of the window named `windowName` is drawn: at the
// first paint event of the window or a control in it, the report waits until that event
// (the whole frame) has been handled.
class TFirstFrame : public QObject {
public:
    explicit TFirstFrame(const QString& windowName) : windowName_(windowName) {}
    bool Drawn() const { return drawn_; }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint) {
            const auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window()->objectName() == windowName_) {
                seen_ = true;
                QTimer::singleShot(0, this, [this] {
                    drawn_ = true;
                    Report("paint");
                });
            }
        }
        return false;
    }

private:
    QString windowName_;
    bool seen_ = false;
    bool drawn_ = false;
};

void WaitFor(const std::function<bool()>& done)
{
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

// A bare window of the size the digitizer's main window had (argv[2], argv[3]).
int BareChild(int argc, char** argv)
{
    const int w = argc > 3 ? std::atoi(argv[2]) : 1055, h = argc > 3 ? std::atoi(argv[3]) : 675;
    QApplication app(argc, argv);
    TFirstFrame frame("bare");
    app.installEventFilter(&frame);
    QWidget window;
    window.setObjectName("bare");
    window.setWindowTitle("bare");
    window.resize(w, h);
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window)) _exit(1);
    app.processEvents();
    Report("main");
    WaitFor([&] { return frame.Drawn(); });
    _exit(0);
}

// The digitizer's start; with "--project" it also waits until the last project is shown.
int TracelyChild(int argc, char** argv)
{
    const bool project = argc > 2 && std::strcmp(argv[2], "--project") == 0;
    TGuardedApplication app(argc, argv);
    TFirstFrame frame("MainFrm");
    app.installEventFilter(&frame);
    TDigitizerWindows windows = StartDigitizer(app, kSplashWaitMs, [] { Report("first"); });
    TMainFrm* window = windows.Window.get();
    if (!QTest::qWaitForWindowExposed(window)) _exit(1);
    app.processEvents();
    std::printf("size %d %d\n", window->width(), window->height());
    Report("main");
    WaitFor([&] { return frame.Drawn(); });
    if (project) {
        WaitFor([&] { return !window->Session().Pictures.Displayed.isNull(); });
        Report("loaded");
    }
    _exit(0);
}

struct Run {
    double firstMs = 0;   // start of the process to its first shown window
    double mainMs = 0;    // start of the process to the shown main window
    double paintMs = 0;   // start of the process to the main window's first frame drawn
    double loadedMs = 0;  // start of the process to the last project shown
    long peakKb = 0;
    std::string width = "1055", height = "675";  // of the shown main window
};

// Runs this program in `mode` with TRACELY_HOME = `home` (when given).
Run Spawn(const char* self, std::vector<std::string> args, const std::string& home = {})
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TRACELY_HOME=", 13) != 0) env.emplace_back(*e);
    if (!home.empty()) env.push_back("TRACELY_HOME=" + home);
    std::vector<char*> envp, argp{const_cast<char*>(self)};
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    for (std::string& a : args) argp.push_back(a.data());
    argp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const auto t0 = Clock::now();
    if (posix_spawn(&pid, self, &actions, nullptr, argp.data(), envp.data()) != 0) std::exit(1);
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
        if (line == "paint") run.paintMs = ms;
        if (line == "loaded") run.loadedMs = ms;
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
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a %s run failed\n", args[0].c_str());
        std::exit(1);
    }
    run.peakKb = usage.ru_maxrss;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// The largest project a work holds, as the last project of the base directory `home`.
void LeaveLargestProject(const std::string& home)
{
    RecordingMessages messages;
    TDigitizerSession s(messages);
    LoadSettings(s, home + "/");
    FillLargestWork(s);
    if (!SaveProject(s) || !SaveSettings(s)) {
        std::fprintf(stderr, "cannot write the largest project\n");
        std::exit(1);
    }
}

// Drops the file's pages from the page cache, as after a restart of the machine.
void EvictFromCache(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

double Median(std::vector<double> v) { return bench::FiguresOf(std::move(v)).median; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return BareChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--tracely") == 0) return TracelyChild(argc, argv);
    // In a process of its own, so that the memory of the work is not counted in the
    // peak memory of the runs spawned later.
    if (argc > 2 && std::strcmp(argv[1], "--make-project") == 0) {
        QGuiApplication app(argc, argv);
        LeaveLargestProject(argv[2]);
        _exit(0);
    }

    // Two base directories made by a first run (settings, service directories, the
    // starter dictionary), as after the first start of a user: one without a project,
    // one whose settings name the largest project as the last one.
    QTemporaryDir none, large;
    const std::string noneHome = none.path().toStdString(), largeHome = large.path().toStdString();
    Spawn(argv[0], {"--tracely"}, noneHome);
    Spawn(argv[0], {"--tracely"}, largeHome);
    Spawn(argv[0], {"--make-project", largeHome});
    const std::string largest = largeHome + "/PRJ/B0001.prj";
    Spawn(argv[0], {"--tracely", "--project"}, largeHome);
    Spawn(argv[0], {"--bare"});

    const int rounds = 9;
    const double wait = kSplashWaitMs / 1e3;
    std::vector<double> bareMain, barePaint, bareMem, firstMs, mainMs, mem;
    std::vector<double> nonePaint, noneAllowed, largePaint, noneWaitless, largeWaitless, largeLoaded;
    std::vector<double> coldPaint, coldLoaded;
    Run last;
    for (int i = 0; i < rounds; ++i) {
        const Run t = Spawn(argv[0], {"--tracely"}, noneHome);
        const Run p = Spawn(argv[0], {"--tracely", "--project"}, largeHome);
        EvictFromCache(largest);
        const Run cold = Spawn(argv[0], {"--tracely", "--project"}, largeHome);
        const Run b = Spawn(argv[0], {"--bare", t.width, t.height});
        bareMain.push_back(b.mainMs / 1e3);
        barePaint.push_back(b.paintMs / 1e3);
        bareMem.push_back(static_cast<double>(b.peakKb));
        firstMs.push_back(t.firstMs / 1e3);
        mainMs.push_back(t.mainMs / 1e3 - wait);
        mem.push_back(static_cast<double>(t.peakKb));
        nonePaint.push_back(t.paintMs / 1e3);
        noneAllowed.push_back(wait + 2.5 * b.paintMs / 1e3);
        largePaint.push_back(p.paintMs / 1e3);
        noneWaitless.push_back(t.paintMs / 1e3 - wait);
        largeWaitless.push_back(p.paintMs / 1e3 - wait);
        largeLoaded.push_back(p.loadedMs / 1e3);
        coldPaint.push_back(cold.paintMs / 1e3);
        coldLoaded.push_back(cold.loadedMs / 1e3);
        last = t;
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, median of %d runs of each, windows of %s x %s\n", platform ? platform : "(default)",
                rounds, last.width.c_str(), last.height.c_str());
    std::printf("bare Qt window: shown %.1f ms, first frame %.1f ms, peak memory %.0f kB\n", Median(bareMain) * 1e3,
                Median(barePaint) * 1e3, Median(bareMem));
    bench::PrintRatio("tracely splash (first window)", firstMs, "bare window shown", bareMain, 0);
    bench::PrintRatio("tracely main window shown, without the splash wait", mainMs, "bare window shown", bareMain, 0);
    bench::PrintRatio("main window's first frame, no last project", nonePaint,
                      "the splash wait + 2.5 x the bare window's first frame", noneAllowed, 1.0);
    bench::PrintRatio("main window's first frame, largest last project", largePaint, "no last project", nonePaint,
                      1.5);
    bench::PrintRatio("  the same without the splash wait", largeWaitless, "no last project", noneWaitless, 0);
    bench::PrintRatio("largest last project shown in the window", largeLoaded, "first frame with no project",
                      nonePaint, 0);
    bench::PrintRatio("the same, the project file not in the page cache", coldPaint, "no last project", nonePaint,
                      1.5);
    bench::PrintRatio("  that project shown in the window", coldLoaded, "first frame with no project", nonePaint, 0);
    std::vector<double> memRatio;
    for (std::size_t i = 0; i < mem.size(); ++i) memRatio.push_back(mem[i] / bareMem[i]);
    const double memory = Median(memRatio);
    std::printf("tracely peak memory, no last project: %.0f kB, ratio %.2f against the bare window, goal <= 1.5: %s\n",
                Median(mem), memory, memory <= 1.5 ? "met" : "NOT met");
    return 0;
}
