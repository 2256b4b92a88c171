#pragma once
// Number conversions of the axis arithmetic, in the C locale whatever the user's locale.
#include <string_view>

namespace tracely {

// Reads a decimal number: optional sign, digits with an optional "." (at least one
// digit), optional exponent "E"/"e" with optional sign and digits. Blanks around the
// text are ignored; anything else (a decimal comma, "inf", "nan", hex) does not convert.
bool ParseNumber(std::string_view text, double& number);

// Reads a pixel coordinate: decimal digits alone ("0045" and "45" are the same). Pixels
// are never negative, so a sign, a blank or any other character makes the text no
// coordinate at all, and so does an empty text (a point not set). Values beyond the
// int range do not convert.
bool ParseCoord(std::string_view text, int& number);

// Rounding to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double x);

// Rounding to IEEE single precision (nearest, ties to even).
inline float ToSingle(double x) { return static_cast<float>(x); }

// True when x is finite and within the 32-bit float range after rounding.
bool FitsSingle(double x);

// The text without the blanks and tabs around it.
std::string_view TrimBlanks(std::string_view text);

}  // namespace tracely

#include <string>

namespace tracely {

// x in fixed notation with `decimals` digits after the point (C locale, correctly
// rounded from the binary value).
std::string FixedText(double x, int decimals);
// x in scientific notation, one digit before the point, `decimals` after, as
// "1.50e+03" (C locale).
std::string ScientificText(double x, int decimals);
// x rounded to `digits` significant decimal digits.
double RoundSignificant(double x, int digits);
// x rounded to `significant` significant digits, then written in fixed notation with
// `decimals` digits after the point; places beyond the significant digits are zeros
// (no binary noise shows up in long texts).
std::string FixedSignificantText(double x, int significant, int decimals);

}  // namespace tracely
