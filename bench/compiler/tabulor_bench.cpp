// tabulor end to end on a generated work of 100 curves of 30000 points, each point with
// an x and a y error mark, against baselines that move the same bytes with plain system
// calls, alternating with the compiler in one process:
//   block I/O: the SRC and AXS files read in blocks, the DGN and EXF files (old ones
//              deleted first, as the compiler does) written in blocks; printed also with
//              the DGN file read back, as a compiler that parses it in pass 2 would;
//   line-by-line: the same with the files read line by line through std::getline.
// The checksums of the DGN and EXF files show that a change left their bytes alone.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../bench_ratios.h"
#include "tabulor/driver.h"
#include "tabulor/helper_threads.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCurves = 100;
constexpr int kPoints = 30000;
constexpr int kRuns = 5;
constexpr std::size_t kReadBlock = 256 * 1024;  // the compiler's reading block
constexpr std::size_t kWriteBlock = 64 * 1024;  // and its writing block

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

std::string Pixel(int v) {
    char t[8];
    std::snprintf(t, sizeof t, "%04d", v);
    return t;
}

void WriteWork(const fs::path& src, const fs::path& axs) {
    std::ofstream s(src, std::ios::binary), a(axs, std::ios::binary);
    a << "-999\r\n-999\r\nEN\r\nMEV\r\nDATA\r\nB\r\n";
    s << "BEGW\r\nBEGG\r\n";
    for (int c = 0; c < kCurves; ++c) {
        s << "LNX\r\n     0100 0900\r\n     1900 0900\r\nEND\r\nSCX\r\nLIN\r\n"
             "     0100 0900\r\n     1000 0900\r\n     1900 0901\r\nEND\r\n"
             "LNY\r\n     0100 0900\r\n     0100 0100\r\nEND\r\nSCY\r\nLOG\r\n"
             "     0100 0900\r\n     0100 0500\r\n     0101 0100\r\nEND\r\nBEGC\r\n";
        a << "0, 5, 10\r\n1, 10, 100\r\nCURVE " << c + 1 << "\r\n";
        for (int p = 0; p < kPoints; ++p) {
            const int x = 100 + (p * 7 + c) % 1800, y = 100 + (p * 13 + c * 3) % 790;
            s << "     " << Pixel(x) << ' ' << Pixel(y) << "\r\nERX\r\n     " << Pixel(x + 5) << ' '
              << Pixel(y) << "\r\nERY\r\n     " << Pixel(x) << ' ' << Pixel(y + 4) << "\r\n";
        }
        s << "ENDC\r\n";
    }
    s << "ENDG\r\nENDW\r\n";
}

std::string Slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::uint64_t Checksum(const std::string& bytes) {  // FNV-1a
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

void Fail(const char* what) {
    std::perror(what);
    std::exit(1);
}

void ReadBlocks(const fs::path& p, std::vector<char>& buf) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("baseline open");
    for (;;) {
        const ssize_t got = ::read(fd, buf.data(), buf.size());
        if (got < 0) Fail("baseline read");
        if (got == 0) break;
    }
    ::close(fd);
}

std::size_t ReadLines(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::size_t bytes = 0;
    for (std::string line; std::getline(in, line);) bytes += line.size();
    return bytes;
}

void WriteBlocks(const fs::path& p, const std::string& bytes) {
    ::unlink(p.c_str());
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) Fail("baseline create");
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + at, std::min(kWriteBlock, bytes.size() - at));
        if (put <= 0) Fail("baseline write");
        at += static_cast<std::size_t>(put);
    }
    ::close(fd);
}

struct Baseline {
    bool lines;        // read line by line instead of in blocks
    bool dgnReadBack;  // the DGN file read back after it was written
};

double RunBaseline(const Baseline& b, const fs::path& dir, const std::string& dgn, const std::string& exf,
                   std::vector<char>& buf) {
    const auto t0 = Clock::now();
    std::size_t lineBytes = 0;
    for (const char* name : {"12345.SRC", "12345.AXS"}) {
        if (b.lines) lineBytes += ReadLines(dir / name);
        else ReadBlocks(dir / name, buf);
    }
    WriteBlocks(dir / "base.dgn", dgn);
    if (b.dgnReadBack) {
        if (b.lines) lineBytes += ReadLines(dir / "base.dgn");
        else ReadBlocks(dir / "base.dgn", buf);
    }
    WriteBlocks(dir / "base.exf", exf);
    const double s = Since(t0);
    if (b.lines && lineBytes == 0) std::cout << "(no bytes read)\n";
    return s;
}

}  // namespace

int main() {
    const fs::path root = fs::temp_directory_path() / "tabulor-bench";
    fs::remove_all(root);
    fs::create_directories(root / "EXE");
    fs::create_directories(root / "SRC");
    const fs::path dir = root / "SRC";
    WriteWork(dir / "12345.SRC", dir / "12345.AXS");

    auto compile = [&] {
        std::istringstream in("12345.SRC\n\n");
        std::ostringstream out;
        const auto t0 = Clock::now();
        const int status = tabulor::Run(in, out, tabulor::RunEnvironment{{2013, 8, 1}, (root / "EXE").string()});
        const double s = Since(t0);
        if (status != 0) {
            std::cerr << out.str();
            std::exit(1);
        }
        return s;
    };
    compile();  // warms the files' pages
    const std::string dgn = Slurp(dir / "12345.DGN"), exf = Slurp(dir / "12345.EXF");

    const Baseline kinds[4] = {{false, false}, {false, true}, {true, false}, {true, true}};
    std::vector<double> program, base[4];
    std::vector<char> buf(kReadBlock);
    for (int i = 0; i < kRuns; ++i) {
        for (int k = 0; k < 4; ++k) base[k].push_back(RunBaseline(kinds[k], dir, dgn, exf, buf));
        program.push_back(compile());
    }

    const auto mb = [](std::uintmax_t b) { return double(b) / 1e6; };
    std::printf("work: %d curves x %d points with x and y errors; SRC %.1f MB, DGN %.1f MB, EXF %.1f MB\n", kCurves,
                kPoints, mb(fs::file_size(dir / "12345.SRC")), mb(dgn.size()), mb(exf.size()));
    std::printf("DGN checksum %016llx, EXF checksum %016llx\n", static_cast<unsigned long long>(Checksum(dgn)),
                static_cast<unsigned long long>(Checksum(exf)));
    // The compiler converts its output on helper threads: its time depends on free cores.
    std::printf("machine of %u cores: the compiler's conversions on %d helper threads\n",
                std::thread::hardware_concurrency(),
                tabulor::HelperThreads::ForMachine(tabulor::HelperThreads::kMostHelpers));
    const bench::TFigures t = bench::FiguresOf(program);
    std::printf("tabulor end to end: median %.3f s (%.3f-%.3f), %.0f points/s\n", t.median, t.low, t.high,
                double(kCurves) * kPoints / t.median);
    bench::PrintRatio("tabulor", program, "block I/O (SRC, AXS read; DGN, EXF written)", base[0], 3.0);
    bench::PrintRatio("tabulor", program, "block I/O with the DGN file read back", base[1], 0);
    bench::PrintRatio("tabulor", program, "line-by-line read of SRC, AXS; DGN, EXF written", base[2], 0);
    bench::PrintRatio("tabulor", program, "line-by-line read with the DGN file read back", base[3], 0);
    fs::remove_all(root);
    return 0;
}
