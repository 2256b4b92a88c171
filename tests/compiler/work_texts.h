// Small SRC and AXS texts that the compiler's tests build their cases from.
#pragma once

#include <string>

namespace tabulor_test {

// X axis from pixel column 100 (value 0) to 600 (value 10) on row 500; Y axis from row 500
// (value 0) up to row 100, ticks at rows 500 (0) and 300 (1).
inline const std::string kLnx = "LNX\n     0100 0500\n     0600 0500\nEND\n";
inline const std::string kScx = "SCX\nLIN\n     0100 0500\n     0600 0500\nEND\n";
inline const std::string kLny = "LNY\n     0100 0500\n     0100 0100\nEND\n";
inline const std::string kScy = "SCY\nLIN\n     0100 0500\n     0100 0300\nEND\n";
inline const std::string kAxes = kLnx + kScx + kLny + kScy;

inline const std::string kHeads = "-999\n-999\nEN\nMEV\nDATA\nB\n";
inline const std::string kTicks = "0, 10\n0, 1\n";
inline const std::string kAxs = kHeads + kTicks + "CURVE 1\n";

inline std::string Graph(const std::string& curveBody) {
    return "BEGG\n" + kAxes + "BEGC\n" + curveBody + "ENDC\nENDG\n";
}
inline std::string Work(const std::string& curveBody) { return "BEGW\n" + Graph(curveBody) + "ENDW\n"; }

inline std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

}  // namespace tabulor_test
