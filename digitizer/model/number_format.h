#pragma once
// Writing a number of the table editor as its column's precision set says.
#include <string>

#include "model/settings.h"

namespace tracely {

// Fixed form: `Decimal` digits after ".", at most 11 significant digits, trailing zeros
// dropped with `EraseZero`; always holds a ".". Exponent form (`ExpForm`): `Mean`
// significant digits and at least `DigitAfterE` exponent digits, shortened to at most 11
// characters, trailing mantissa zeros dropped with `EraseZeroExp`.
std::string FormatNumber(const PrecisionSet& set, double x);

}  // namespace tracely
