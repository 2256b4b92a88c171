#pragma once
// The COMMON and DATA sections of a scanned subentry as a table of texts: a heading and
// a unit per column and the trimmed 11-column fields of every row. The table dialogs
// load their grids from it; the read-only section view shows it as it is.
#include <string>
#include <vector>

#include "handoff/subent_scan.h"

namespace tracely {

struct TSectionTable {
    std::vector<std::string> Headings;
    std::vector<std::string> Units;
    std::vector<std::vector<std::string>> Rows;
};

// The DATA section: DataColumns columns and DataRows rows, each row from its lines
// (LinesPerRow of them, six fields to a line).
TSectionTable DataSectionTable(const std::vector<std::string>& entryText, const TSubent& subent);

// The COMMON section of CommonFields fields (none when the count is 0 or less): blocks of
// headings, units and values, each `blockHeight` lines high ((fields - 1) div 6 + 1).
TSectionTable CommonSectionTable(const std::vector<std::string>& entryText, const TSubent& subent,
                                 int& blockHeight);

}  // namespace tracely
