#pragma once
// Ratios of the benchmarks: the program and its baseline run alternately in one process,
// each pair of runs gives one ratio, and the median ratio is printed with its spread
// (the lowest and highest ratio of the runs) beside the median times.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// The seconds `f` takes, on the steady clock.
inline double Seconds(const std::function<void()>& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct TFigures {
    double median = 0, low = 0, high = 0;
};

inline TFigures FiguresOf(std::vector<double> v)
{
    TFigures f;
    if (v.empty()) return f;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    f.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    f.low = v.front();
    f.high = v.back();
    return f;
}

// One line: what / baseline = median ratio (spread), with both median times and the goal
// (goal <= 0: none).
inline void PrintRatio(const std::string& what, const std::vector<double>& program, const std::string& baseline,
                       const std::vector<double>& base, double goal)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program.size() && i < base.size(); ++i)
        ratios.push_back(base[i] > 0 ? program[i] / base[i] : 0);
    const TFigures p = FiguresOf(program), b = FiguresOf(base), r = FiguresOf(ratios);
    std::printf("%s %.1f ms / %s %.1f ms\n", what.c_str(), p.median * 1e3, baseline.c_str(), b.median * 1e3);
    std::printf("    ratio %.2f (spread %.2f-%.2f over %zu runs)", r.median, r.low, r.high, ratios.size());
    if (goal > 0) std::printf(", goal <= %.1f: %s", goal, r.median <= goal ? "met" : "NOT met");
    std::printf("\n");
}

}  // namespace bench
