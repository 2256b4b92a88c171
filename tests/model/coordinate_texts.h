#pragma once
// Pixel coordinate texts as a project file may hold them: the digitizer writes four
// digits, hand edits and other programs leave anything. Shared by the validation and
// the hand-off tests, which must agree on what is a coordinate.
#include <ostream>

namespace tracely::test {

struct TCoordinateText {
    const char* name;
    const char* text;
    bool isCoordinate;  // digits alone
    int value;          // when it is one
};

inline void PrintTo(const TCoordinateText& c, std::ostream* os) { *os << c.name << " \"" << c.text << "\""; }

inline const TCoordinateText kCoordinateTexts[] = {
    {"TwoDigits", "96", true, 96},
    {"FourDigits", "0096", true, 96},
    {"FiveDigits", "10000", true, 10000},
    {"FiveDigitsLeadingZero", "00096", true, 96},
    {"Empty", "", false, 0},
    {"Blank", " ", false, 0},
    {"LeadingBlank", " 12", false, 0},
    {"DoubledSign", "+-0100", false, 0},
    {"DoubledMinus", "--7", false, 0},
    {"Negative", "-1", false, 0},
    {"TrailingLetter", "12a", false, 0},
};

}  // namespace tracely::test
