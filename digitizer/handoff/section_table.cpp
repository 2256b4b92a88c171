/*
 * Copies the two sections of a scanned subentry into tables of trimmed texts. The DATA headings
 * and units come from the scan result, while those of COMMON are read from the entry text by line
 * position. Fields beyond the end of the text become empty strings.
 */
#include "handoff/section_table.h"

#include <algorithm>

#include "handoff/exfor_fields.h"

namespace tracely {

namespace {

std::string fieldAt(const std::vector<std::string>& text, std::size_t line, int k)
{
    return line < text.size() ? TrimmedField(text[line], k) : std::string();
}

}  // namespace

TSectionTable DataSectionTable(const std::vector<std::string>& entryText, const TSubent& subent)
{
    TSectionTable t;
    const int n = std::clamp(subent.DataColumns, 0, TSubent::MaxFields);
    for (int c = 1; c <= n; ++c) {
        t.Headings.push_back(subent.Headings[c]);
        t.Units.push_back(subent.Units[c]);
    }
    const int perRow = std::max(subent.LinesPerRow, 1);
    for (int r = 0; r < subent.DataRows; ++r) {
        const std::size_t first = static_cast<std::size_t>(subent.FirstValueLine) + static_cast<std::size_t>(r * perRow);
        // A row that starts past the text ends the table, so Rows can be shorter than DataRows; a
        // row cut off midway is kept.
        if (first >= entryText.size()) break;
        t.Rows.push_back(RowFields(entryText, first, n));
    }
    return t;
}

TSectionTable CommonSectionTable(const std::vector<std::string>& entryText, const TSubent& subent,
                                 int& blockHeight)
{
    TSectionTable t;
    blockHeight = 0;
    const int n = std::min(subent.CommonFields, TSubent::MaxFields);
    if (n <= 0) return t;
    blockHeight = (n - 1) / kFieldsPerLine + 1;
    std::vector<std::string> values;
    for (int i = 1; i <= n; ++i) {
        const int g = (i - 1) / kFieldsPerLine;
        const int k = (i - 1) % kFieldsPerLine + 1;
        const std::size_t heading = static_cast<std::size_t>(subent.CommonLine) + 1 + static_cast<std::size_t>(g);
        t.Headings.push_back(fieldAt(entryText, heading, k));
        t.Units.push_back(fieldAt(entryText, heading + static_cast<std::size_t>(blockHeight), k));
        values.push_back(fieldAt(entryText, heading + 2 * static_cast<std::size_t>(blockHeight), k));
    }
    t.Rows.push_back(std::move(values));
    return t;
}

}  // namespace tracely
