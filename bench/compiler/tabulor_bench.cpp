// tabulor end to end on a generated work of 100 curves of 30000 points, each point with
// an x and a y error mark, against reading the same SRC and AXS bytes and writing the same
// number of DGN and EXF bytes with plain buffered streams, in the same run.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tabulor/driver.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCurves = 100;
constexpr int kPoints = 30000;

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

double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Plain buffered streams: every line of the SRC and AXS files read with getline, and the
// DGN and EXF texts written line by line in the same sizes.
double Baseline(const fs::path& src, const fs::path& axs, const std::string& dgn, const std::string& exf,
                const fs::path& outDir) {
    auto t0 = std::chrono::steady_clock::now();
    std::size_t bytes = 0;
    std::string line;
    for (const fs::path& p : {src, axs}) {
        std::ifstream in(p, std::ios::binary);
        while (std::getline(in, line)) bytes += line.size();
    }
    for (const auto* text : {&dgn, &exf}) {
        std::ofstream out(outDir / (text == &dgn ? "base.dgn" : "base.exf"), std::ios::binary);
        std::istringstream lines(*text);
        while (std::getline(lines, line)) out << line << '\n';
    }
    double s = Seconds(t0);
    if (bytes == 0) std::cout << "(no bytes read)\n";
    return s;
}

}  // namespace

int main() {
    const fs::path root = fs::temp_directory_path() / "tabulor-bench";
    fs::remove_all(root);
    fs::create_directories(root / "EXE");
    fs::create_directories(root / "SRC");
    WriteWork(root / "SRC" / "12345.SRC", root / "SRC" / "12345.AXS");

    std::istringstream in("12345.SRC\n\n");
    std::ostringstream out;
    auto t0 = std::chrono::steady_clock::now();
    const int status = tabulor::Run(in, out, tabulor::RunEnvironment{{2013, 8, 1}, (root / "EXE").string()});
    const double run = Seconds(t0);
    if (status != 0) {
        std::cerr << out.str();
        return 1;
    }
    auto slurp = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    };
    const std::string dgn = slurp(root / "SRC" / "12345.DGN"), exf = slurp(root / "SRC" / "12345.EXF");
    const double base = Baseline(root / "SRC" / "12345.SRC", root / "SRC" / "12345.AXS", dgn, exf, root);

    const double points = double(kCurves) * kPoints;
    const auto mb = [](std::uintmax_t b) { return double(b) / 1e6; };
    std::printf("work: %d curves x %d points with x and y errors; SRC %.1f MB, DGN %.1f MB, EXF %.1f MB\n", kCurves,
                kPoints, mb(fs::file_size(root / "SRC" / "12345.SRC")), mb(dgn.size()), mb(exf.size()));
    std::printf("tabulor end to end: %.3f s, %.0f points/s\n", run, points / run);
    std::printf("plain buffered stream I/O of the same bytes: %.3f s, %.0f points/s\n", base, points / base);
    std::printf("ratio (tabulor / baseline): %.2f (goal <= 3.0)\n", run / base);
    fs::remove_all(root);
    return 0;
}
