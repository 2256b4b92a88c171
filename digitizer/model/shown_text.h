#pragma once
// Texts taken from files (names, coordinates, paths) are echoed in messages, on the
// terminal of the headless modes and in message boxes. A control character in them is
// shown as an escape ("\x1B") so that it can neither steer a terminal nor break a line.
#include <string>
#include <string_view>

namespace tracely {

// The text with every control character written as "\xHH": the C0 controls, DEL, the
// C1 controls in their UTF-8 form (C2 80..C2 9F, written "\u0080".."\u009F") and bytes
// 80..9F that are not part of a UTF-8 sequence. Every other byte, Latin-1 and UTF-8
// letters included, stays as it is.
std::string ShownText(std::string_view text);

}  // namespace tracely
