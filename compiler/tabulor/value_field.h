// The 11-character value field of the EXF file: 5 significant digits, fixed notation for
// magnitudes from 0.1 up to 100000, otherwise a mantissa 0.1 <= m < 1 with a 2-digit exponent.
#pragma once

#include <cstdint>
#include <string>

#include "tabulor/shortest.h"

namespace tabulor {

inline constexpr int kFieldWidth = 11;

// Writes the field of v into out (11 characters). False when v cannot be shown: not
// finite, or its exponent needs more than two digits. Zero is " 0.0000    ".
bool FormatValueField(double v, char* out);

// The same, rounding through the library's exact conversion alone; FormatValueField
// agrees with it for every value.
bool FormatValueFieldExact(double v, char* out);

// Whether FormatValueField accepts v.
bool FitsValueField(double v);

// The field as a string, or 11 "*" when the value cannot be shown (tests and traces).
std::string ValueField(double v);

// A value field in 32 bits, made when a value is known and laid out when the EXF file is
// written: the 5 digits rounded, the exponent of the first, the sign.
using FieldCode = std::uint32_t;
inline constexpr FieldCode kZeroField = 0;
inline constexpr FieldCode kUnshowableField = 0x80000000u;

// d is v's ShortestDecimal when it is known (it saves finding it again).
FieldCode FieldCodeOf(double v);
FieldCode FieldCodeOf(double v, const Decimal& d);
// The 11 characters of a showable field.
void PutField(FieldCode code, char* out);

}  // namespace tabulor

namespace tabulor {

// A cheap test that v is finite and well inside the range the field can show; every value
// that passes is accepted by FormatValueField.
inline bool InFieldRange(double v) {
    const double a = v < 0 ? -v : v;
    return a == 0 || (a >= 1e-100 && a < 9.9999e98);
}

}  // namespace tabulor
