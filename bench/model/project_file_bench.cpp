// Saves and loads a large work (two 4000 x 3000 pictures, 50 curves of 40000 points,
// each point with a point and one error mark) against baselines that do the same work
// with plain system calls, alternating with the program in one process:
//   save: the file's bytes written to a temporary file beside the old one, flushed to
//         disk and renamed over it, the directory flushed too (what a durable save must
//         do); printed again with the flushes left out on both sides;
//   load: the file read into freshly allocated memory of the loaded work's size (every
//         byte read once, every page of the work touched once: the page-fault floor),
//         and the plain read into one reused buffer.
// Also prints the resident memory of the loaded work against the file's size.
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../bench_ratios.h"
#include "../largest_work.h"
#include "model/file_io.h"
#include "model/project_file.h"
#include "model/settings.h"

using namespace tracely;

namespace {

// The flushes to disk of this process, the save's and the baseline's alike, go through
// this definition, so the bench can leave them out on both sides at once.
bool gFlushToDisk = true;

}  // namespace

extern "C" int fsync(int fd)
{
    return gFlushToDisk ? static_cast<int>(::syscall(SYS_fsync, fd)) : 0;
}

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 7;
constexpr std::size_t kBlock = 1 << 20;

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

long residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

void fail(const char* what)
{
    std::perror(what);
    std::exit(1);
}

void writeAll(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t put = ::write(fd, p, n);
        if (put <= 0) fail("baseline write");
        p += put;
        n -= static_cast<std::size_t>(put);
    }
}

// The durable steps of a save done plainly: temporary file beside the target, the bytes
// in blocks, flush, rename over the old file, flush of the directory.
double durableWrite(const std::string& dir, const std::string& name, const std::string& bytes)
{
    const std::string target = dir + name, temp = dir + ".~" + name;
    const auto t0 = Clock::now();
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) fail("baseline create");
    for (std::size_t at = 0; at < bytes.size(); at += kBlock)
        writeAll(fd, bytes.data() + at, std::min(kBlock, bytes.size() - at));
    if (fsync(fd) != 0) fail("baseline flush");
    ::close(fd);
    if (::rename(temp.c_str(), target.c_str()) != 0) fail("baseline rename");
    const int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        fsync(d);
        ::close(d);
    }
    return since(t0);
}

// The file read once: its first `freshBytes` bytes straight into newly mapped memory
// (each page faulted in by the read, as the loaded work's pages are), the rest into a
// reused buffer. freshBytes 0 is the plain read into a reused buffer.
double plainRead(const std::string& path, std::size_t freshBytes, std::vector<char>& reused)
{
    const auto t0 = Clock::now();
    char* fresh = nullptr;
    if (freshBytes > 0) {
        void* m = ::mmap(nullptr, freshBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m == MAP_FAILED) fail("baseline memory");
        fresh = static_cast<char*>(m);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail("baseline open");
    std::size_t into = 0, total = 0;
    for (;;) {
        char* dst = into < freshBytes ? fresh + into : reused.data();
        const std::size_t want = into < freshBytes ? std::min(kBlock, freshBytes - into) : reused.size();
        const ssize_t got = ::read(fd, dst, want);
        if (got < 0) fail("baseline read");
        if (got == 0) break;
        if (into < freshBytes) into += static_cast<std::size_t>(got);
        total += static_cast<std::size_t>(got);
    }
    ::close(fd);
    const double t = since(t0);
    if (fresh) ::munmap(fresh, freshBytes);
    if (total == 0) std::fprintf(stderr, "baseline read nothing\n");
    return t;
}

struct TLoadRun {
    double seconds = 0;
    long resident = 0;
};

TLoadRun timedLoad(RecordingMessages& boxes, const std::string& base, const std::string& path)
{
    malloc_trim(0);
    auto s = std::make_unique<TDigitizerSession>(boxes);
    LoadSettings(*s, base);
    const long before = residentBytes();
    const auto t0 = Clock::now();
    if (!LoadProject(*s, path)) {
        std::fprintf(stderr, "load failed: %s\n", boxes.Texts().back().c_str());
        std::exit(1);
    }
    TLoadRun r{since(t0), residentBytes() - before};
    s.reset();
    malloc_trim(0);
    return r;
}

}  // namespace

int main()
{
    QTemporaryDir tmp;
    const std::string base = tmp.path().toStdString() + "/";
    RecordingMessages boxes;

    auto session = std::make_unique<TDigitizerSession>(boxes);
    LoadSettings(*session, base);
    FillLargestWork(*session);
    if (!SaveProject(*session)) {
        std::fprintf(stderr, "save failed: %s\n", boxes.Texts().back().c_str());
        return 1;
    }
    const std::string projectPath = session->ProjectFileName;
    const std::string bytes = ReadFileBytes(projectPath, std::size_t(1) << 31).value_or(std::string());
    const std::string prjDir = session->Paths.PrjDir;

    durableWrite(prjDir, "plain.prj", bytes);  // so that every baseline run replaces a file, as the saves do
    std::vector<double> save[2], saveBase[2];  // [0] durable, [1] without the flushes
    for (int i = 0; i < kRuns; ++i) {
        for (int mode = 0; mode < 2; ++mode) {
            // Each side starts with nothing else waiting to go to disk: a flush would
            // otherwise also write what the runs without flushes left behind.
            gFlushToDisk = mode == 0;
            ::sync();
            saveBase[mode].push_back(durableWrite(prjDir, "plain.prj", bytes));
            ::sync();
            const auto t0 = Clock::now();
            if (!SaveProject(*session)) {
                std::fprintf(stderr, "save failed: %s\n", boxes.Texts().back().c_str());
                return 1;
            }
            save[mode].push_back(since(t0));
        }
    }
    gFlushToDisk = true;
    session.reset();

    // A first load warms the file's pages and tells the size of the loaded work.
    const TLoadRun warm = timedLoad(boxes, base, projectPath);
    const std::size_t workBytes = static_cast<std::size_t>(std::max(warm.resident, 4096L));
    std::vector<char> reused(kBlock);
    std::vector<double> load, freshBase, reusedBase;
    long resident = 0;
    for (int i = 0; i < kRuns; ++i) {
        freshBase.push_back(plainRead(projectPath, workBytes, reused));
        reusedBase.push_back(plainRead(projectPath, 0, reused));
        const TLoadRun r = timedLoad(boxes, base, projectPath);
        load.push_back(r.seconds);
        resident = std::max(resident, r.resident);
    }

    const double mb = 1024.0 * 1024.0;
    std::printf("project file: %.1f MiB (2 pictures 4000 x 3000, 50 curves x 40000 points); %d runs each\n",
                bytes.size() / mb, kRuns);
    bench::PrintRatio("durable save", save[0], "temporary file, write, flush, rename, directory flush", saveBase[0],
                      1.2);
    bench::PrintRatio("save without the flushes", save[1], "temporary file, write, rename", saveBase[1], 0);
    bench::PrintRatio("load", load, "read into fresh memory of the loaded work's size", freshBase, 1.2);
    bench::PrintRatio("load", load, "plain read into a reused buffer", reusedBase, 0);
    const double share = static_cast<double>(resident) / static_cast<double>(bytes.size());
    std::printf("resident memory of the loaded work %.1f MiB, %.2f x the file size (goal <= 0.8: %s)\n",
                resident / mb, share, share <= 0.8 ? "met" : "NOT met");
    return 0;
}
