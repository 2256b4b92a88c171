// Saves and loads a large work (two 4000 x 3000 pictures, 50 curves of 40000 points,
// each point with a point and one error mark) and compares the times with writing and
// reading the same number of bytes through a plain buffered stream in the same run.
// Also prints the resident memory the loaded work takes against the file's size.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "model/project_file.h"
#include "model/settings.h"

using namespace tracely;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

long residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4096;
}

void fillWork(TDigitizerSession& s)
{
    s.ResetWork("/pics/big.png", 0);
    TGrphWork& w = s.Work();
    w.EntryNo = "B0001";
    w.XAxisCount = w.YAxisCount = 1;
    w.CurveCount = TGrphWork::MaxCurves;
    for (int c = 1; c <= w.CurveCount; ++c) {
        TCurve& curve = w.Curves[c];
        curve.Name = "curve " + std::to_string(c);
        curve.XAxis = curve.YAxis = 1;
        curve.Kind = 2;
        curve.PointCount = TCurve::MaxPoints;
        for (int p = 1; p <= curve.PointCount; ++p) {
            TCrvPnt& pt = curve.Points[p];
            pt.P = {PadCoord(p % 4000), PadCoord((p * 7) % 3000)};
            pt.ErrY[1] = {pt.P.X, PadCoord((p * 7 + 5) % 3000)};
        }
    }
    QImage a(4000, 3000, QImage::Format_ARGB32), b(4000, 3000, QImage::Format_ARGB32);
    a.fill(0xFF336699);
    b.fill(0xFF996633);
    s.Pictures.Displayed = a;
    s.Pictures.Unmarked = b;
}

// The plain write, optionally flushed to the disk as a save's rename requires.
double plainWrite(const std::string& path, std::size_t bytes, bool sync)
{
    std::vector<char> chunk(64 * 1024, 'x');
    const auto t0 = Clock::now();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (std::size_t left = bytes; left > 0;) {
            const std::size_t n = std::min(left, chunk.size());
            out.write(chunk.data(), static_cast<std::streamsize>(n));
            left -= n;
        }
    }
    if (sync) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    return seconds(t0, Clock::now());
}

double plainRead(const std::string& path)
{
    std::vector<char> chunk(64 * 1024);
    std::size_t total = 0;
    const auto t0 = Clock::now();
    {
        std::ifstream in(path, std::ios::binary);
        while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0)
            total += static_cast<std::size_t>(in.gcount());
    }
    const double t = seconds(t0, Clock::now());
    if (total == 0) std::fprintf(stderr, "baseline read nothing\n");
    return t;
}

}  // namespace

int main()
{
    QTemporaryDir tmp;
    const std::string base = tmp.path().toStdString() + "/";
    RecordingMessages boxes;
    constexpr int kRuns = 3;

    std::string projectPath;
    double save = 1e9;
    {
        TDigitizerSession s(boxes);
        LoadSettings(s, base);
        fillWork(s);
        for (int i = 0; i < kRuns; ++i) {
            const auto t0 = Clock::now();
            if (!SaveProject(s)) {
                std::fprintf(stderr, "save failed: %s\n", boxes.Texts().back().c_str());
                return 1;
            }
            save = std::min(save, seconds(t0, Clock::now()));
        }
        projectPath = s.ProjectFileName;
    }
    malloc_trim(0);
    const std::size_t fileBytes = static_cast<std::size_t>(QFileInfo(QString::fromStdString(projectPath)).size());
    const std::string plainPath = base + "plain.bin";
    double writeBase = 1e9, syncBase = 1e9, readBase = 1e9;
    for (int i = 0; i < kRuns; ++i) writeBase = std::min(writeBase, plainWrite(plainPath, fileBytes, false));
    for (int i = 0; i < kRuns; ++i) syncBase = std::min(syncBase, plainWrite(plainPath, fileBytes, true));
    for (int i = 0; i < kRuns; ++i) readBase = std::min(readBase, plainRead(plainPath));

    double load = 1e9;
    long residentWork = 0;
    for (int i = 0; i < kRuns; ++i) {
        malloc_trim(0);
        const long before = residentBytes();
        auto s = std::make_unique<TDigitizerSession>(boxes);
        LoadSettings(*s, base);
        const auto t0 = Clock::now();
        if (!LoadProject(*s, projectPath)) {
            std::fprintf(stderr, "load failed: %s\n", boxes.Texts().back().c_str());
            return 1;
        }
        load = std::min(load, seconds(t0, Clock::now()));
        residentWork = std::max(residentWork, residentBytes() - before);
    }

    const double mb = 1024.0 * 1024.0;
    std::printf("project file: %.1f MiB (2 pictures 4000 x 3000, 50 curves x 40000 points)\n", fileBytes / mb);
    std::printf("save %.3f s, plain buffered write %.3f s, ratio %.2f (goal <= 2.0)\n", save, writeBase,
                save / writeBase);
    std::printf("save %.3f s, plain buffered write + fsync %.3f s, ratio %.2f (a save flushes its file before\n"
                "    renaming it over the previous project)\n",
                save, syncBase, save / syncBase);
    std::printf("load %.3f s, plain buffered read  %.3f s, ratio %.2f (goal <= 2.0)\n", load, readBase,
                load / readBase);
    std::printf("resident memory of the loaded work %.1f MiB, %.2f x the file size\n", residentWork / mb,
                static_cast<double>(residentWork) / static_cast<double>(fileBytes));
    return 0;
}
