// The 11-character value field of the EXF file: 5 significant digits, fixed notation for
// magnitudes from 0.1 up to 100000, otherwise a mantissa 0.1 <= m < 1 with a 2-digit exponent.
#pragma once

#include <string>

namespace tabulor {

inline constexpr int kFieldWidth = 11;

// Writes the field of v into out (11 characters). False when v cannot be shown: not
// finite, or its exponent needs more than two digits. Zero is " 0.0000    ".
bool FormatValueField(double v, char* out);

// Whether FormatValueField accepts v.
bool FitsValueField(double v);

// The field as a string, or 11 "*" when the value cannot be shown (tests and traces).
std::string ValueField(double v);

}  // namespace tabulor

namespace tabulor {

// A cheap test that v is finite and well inside the range the field can show; every value
// that passes is accepted by FormatValueField.
inline bool InFieldRange(double v) {
    const double a = v < 0 ? -v : v;
    return a == 0 || (a >= 1e-100 && a < 9.9999e98);
}

}  // namespace tabulor
