// The headings that pass 2 builds from a graph's X and Y headings: the digitizing-error
// heading of the x column and the error headings of the x and y columns.
#pragma once

#include <optional>
#include <string>

namespace tabulor {

// X digitizing-error heading with its ")", blank-padded to 11 ("EN-ERR-DIG)", "ANG-ERR-D) "),
// or nothing when it does not fit; built then holds the text that did not fit.
std::optional<std::string> DigitizingErrorHeading(const std::string& head, std::string& built);

// Error column heading with its ")", blank-padded to 11 ("EN-ERR)", "DATA-ERR)").
std::optional<std::string> ErrorHeading(const std::string& head, std::string& built);

// The heading with its first ")" replaced by a blank.
std::string WithoutParen(std::string heading);

}  // namespace tabulor
