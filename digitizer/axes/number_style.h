#pragma once
// Reading and writing tick values. Generated tick values (automatic calculation, auto
// increment) are written in the style of the value text parsed last; the style object
// is owned by whoever generates values (the axis panel, the tick increment), never global.
#include <string>
#include <string_view>

namespace tracely {

class TNumberStyle {
public:
    enum : int { Integer = 0, Fixed = 1, Exponent = 2 };

    int Style = Integer;
    // Fixed: characters after the point; exponent: characters between the point and "E".
    int Decimals = 0;
    // Exponent: characters after the "E", a sign included.
    int ExpDigits = 0;

    // Converts a value text ("." as the decimal point, blanks around it ignored) to a
    // 32-bit float and remembers its style. A text that does not convert, or whose value
    // lies outside the 32-bit float range, gives false and leaves style and number as
    // they were.
    bool ParseValue(std::string_view text, float& number);

    // Writes x in the remembered style.
    std::string FormatValue(double x) const;

    bool operator==(const TNumberStyle&) const = default;
};

}  // namespace tracely
