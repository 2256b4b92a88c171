/*
 * Builds error headings by cutting a column heading to a stem and adding a suffix. CutPosition
 * finds the cut and Stem applies it; a result is returned only when it fits 11 characters, and
 * built carries the attempted text for the caller's message either way.
 */
#include "tabulor/headings.h"

#include "tabulor/text_io.h"

namespace tabulor {

namespace {

// 1-based position of the first "-" of the 11-character heading, else of its first blank;
// 0 when it has neither.
std::size_t CutPosition(const std::string& head) {
    std::string h = PadTo(head, 11).substr(0, 11);
    std::size_t p = h.find('-');
    if (p == std::string::npos) p = h.find(' ');
    return p == std::string::npos ? 0 : p + 1;
}

std::string Stem(const std::string& head, std::size_t p) {
    return p == 0 ? std::string(TrimRight(head)) : PadTo(head, 11).substr(0, p - 1);
}

}  // namespace

std::optional<std::string> DigitizingErrorHeading(const std::string& head, std::string& built) {
    std::size_t p = CutPosition(head);
    std::string stem = Stem(head, p);
    // The suffix has 9 characters, leaving 2 for the stem: EN is cut at position 3.
    if (p != 0 && p <= 3) {
        built = stem + "-ERR-DIG)";
    } else if (p == 4) {
        built = stem + "-ERR-D) ";
    } else {
        built = stem + "-ERR-DIG)";
        return std::nullopt;
    }
    return PadTo(built, 11);
}

std::optional<std::string> ErrorHeading(const std::string& head, std::string& built) {
    std::size_t p = CutPosition(head);
    built = Stem(head, p) + "-ERR)";
    // The 5-character suffix leaves room for a stem of 6.
    if (p == 0 || built.size() > 11) return std::nullopt;
    return PadTo(built, 11);
}

std::string WithoutParen(std::string heading) {
    std::size_t p = heading.find(')');
    if (p != std::string::npos) heading[p] = ' ';
    return heading;
}

}  // namespace tabulor
