/*
 * Combines the DATA sections of two compiled entries into one with separate minus and plus error
 * columns. Both sections are first read into memory as headings, units and rows; the layout then
 * tells which column of each file holds which quantity. From that a list of output columns is
 * built, each pointing at its source section, and the new section is written from the list. The
 * entry text is changed only in the last step, after every check has passed, so a refused merge
 * leaves it as it was.
 */
#include "handoff/entry_merge.h"

#include <optional>

#include "handoff/exfor_fields.h"

namespace tracely {

namespace {

// A DATA section read by its counts: headings, units and the rows of fields.
struct TDataSection {
    int RecordLine = -1;
    int Columns = 0;
    int Rows = 0;
    std::vector<std::string> Headings;
    std::vector<std::string> Units;
    std::vector<std::vector<std::string>> Values;
};

std::optional<TDataSection> readSection(const std::vector<std::string>& lines, std::string& problem,
                                        const char* which)
{
    TDataSection s;
    s.RecordLine = FindDataRecord(lines);
    // Index 0 is refused along with -1: a DATA record on the very first line has no entry before
    // it.
    if (s.RecordLine <= 0) {
        problem = std::string("the ") + which + " has no DATA section";
        return std::nullopt;
    }
    const std::string& record = lines[static_cast<std::size_t>(s.RecordLine)];
    const std::optional<std::int64_t> n = CountField(record, 2), r = CountField(record, 3);
    // The limits are checked before the casts to int and keep the line arithmetic below far from
    // overflow.
    if (!n || !r || *n < 1 || *n > 18 || *r < 0 || *r > 10000000) {
        problem = std::string("the DATA record of the ") + which + " has no usable column and row counts";
        return std::nullopt;
    }
    s.Columns = static_cast<int>(*n);
    s.Rows = static_cast<int>(*r);
    const std::size_t per = static_cast<std::size_t>(LinesPerRow(s.Columns));
    const std::size_t first = static_cast<std::size_t>(s.RecordLine) + 1;
    // Headings and units take a row's worth of lines each, hence the 2. With 8 columns on 2 lines
    // a row and 10 rows, (2 + 10) * 2 = 24 lines must follow the record.
    if (first + (2 + static_cast<std::size_t>(s.Rows)) * per > lines.size()) {
        problem = std::string("the DATA section of the ") + which + " ends before its last row";
        return std::nullopt;
    }
    s.Headings = RowFields(lines, first, s.Columns);
    s.Units = RowFields(lines, first + per, s.Columns);
    for (int row = 0; row < s.Rows; ++row)
        s.Values.push_back(RowFields(lines, first + (2 + static_cast<std::size_t>(row)) * per, s.Columns));
    return s;
}

// One column of the merged section: heading, unit and where its values come from.
struct TColumn {
    std::string Heading;
    std::string Unit;
    const TDataSection* From = nullptr;  // nullptr: blank values
    int Index = 0;                       // 1-based column of `From`
};

}  // namespace

int FindDataRecord(const std::vector<std::string>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.rfind("DATA", 0) == 0 && (l.size() < 5 || l[4] == ' ') && (l.size() < 12 || l[11] == ' '))
            return static_cast<int>(i);
    }
    return -1;
}

TMergeOutcome MergeSecondEntry(std::vector<std::string>& entry, const std::vector<std::string>& second,
                               const TMergeLayout& layout)
{
    TMergeOutcome out;
    const std::optional<TDataSection> s = readSection(second, out.Problem, "second EXF file");
    if (!s) return out;
    const std::optional<TDataSection> m = readSection(entry, out.Problem, "entry");
    if (!m) return out;

    const int a = layout.VarCount;
    // Column numbers here are 1-based. With one variable and second X errors the second file holds
    // the variable in 1, X in 2, the X error in 3 and Y in 1 + 2 + 1 = 4; second Y errors add
    // column 5.
    const int ys = a + 2 + (layout.HasXErr2 ? 1 : 0);  // Y column of the second file
    if (s->Columns != ys + (layout.HasYErr2 ? 1 : 0)) {
        out.Problem = "the second EXF file has " + std::to_string(s->Columns) + " DATA columns, " +
                      std::to_string(ys + (layout.HasYErr2 ? 1 : 0)) + " were expected";
        return out;
    }
    // The entry's own error columns: X error, when present, directly after X; Y error
    // directly after Y. With a single error column its heading tells which it is.
    const int errors = m->Columns - (a + 2);
    if (errors < 0 || errors > 2) {
        out.Problem = "the entry has " + std::to_string(m->Columns) + " DATA columns, which do not fit its variables";
        return out;
    }
    // A single error column stands right after X or right after Y. If the column after X does not
    // carry the Y heading, known from the second file, it is the X error; otherwise it is Y itself
    // and the error belongs to Y.
    const bool xErrM = errors == 2 || (errors == 1 && m->Headings[static_cast<std::size_t>(a + 1)] !=
                                                          s->Headings[static_cast<std::size_t>(ys - 1)]);
    const int ym = a + 2 + (xErrM ? 1 : 0);
    const bool yErrM = errors - (xErrM ? 1 : 0) == 1;
    // Rows are paired by position alone, so unequal counts would put plus values beside the wrong
    // points.
    if (m->Rows != s->Rows) {
        out.Problem = "the entry has " + std::to_string(m->Rows) + " DATA rows and the second EXF file " +
                      std::to_string(s->Rows);
        return out;
    }

    auto h = [](const TDataSection& d, int i) { return d.Headings[static_cast<std::size_t>(i - 1)]; };
    auto u = [](const TDataSection& d, int i) { return d.Units[static_cast<std::size_t>(i - 1)]; };
    // The order of the pushes is the column order of the merged section. The pointers refer to the
    // two sections read above, which live until the function returns.
    std::vector<TColumn> cols;
    for (int i = 1; i <= a + 1; ++i) cols.push_back({h(*s, i), u(*s, i), &*s, i});
    // `is` is the error's column in the second file, `im` its column in the entry; each is used
    // only when that file has the error. When only the second file has it, the minus column is
    // still written, with blank values, so the plus column keeps its partner.
    auto errorColumns = [&](bool second2, int is, bool inMain, int im) {
        if (second2) {
            cols.push_back({"-" + h(*s, is), u(*s, is), inMain ? &*m : nullptr, im});
            cols.push_back({"+" + h(*s, is), u(*s, is), &*s, is});
        } else if (inMain) {
            cols.push_back({h(*m, im), u(*m, im), &*m, im});
        }
    };
    errorColumns(layout.HasXErr2, a + 2, xErrM, a + 2);
    cols.push_back({h(*s, ys), u(*s, ys), &*s, ys});
    errorColumns(layout.HasYErr2, ys + 1, yErrM, ym + 1);

    // The column count comes from the finished list: without variables and with both second errors
    // it is X, two X errors, Y, two Y errors, so 6.
    std::vector<std::string> section{CountRecord("DATA", static_cast<std::int64_t>(cols.size()), s->Rows)};
    std::vector<std::string> headings, units;
    for (const TColumn& c : cols) {
        headings.push_back(LeftField(c.Heading));
        units.push_back(LeftField(c.Unit));
    }
    for (std::vector<std::string>* fields : {&headings, &units})
        for (std::string& l : RowLines(*fields)) section.push_back(std::move(l));
    for (int r = 0; r < s->Rows; ++r) {
        std::vector<std::string> fields;
        for (const TColumn& c : cols)
            fields.push_back(RightField(c.From ? c.From->Values[static_cast<std::size_t>(r)]
                                                              [static_cast<std::size_t>(c.Index - 1)]
                                               : std::string()));
        for (std::string& l : RowLines(fields)) section.push_back(std::move(l));
    }

    // The merged section replaces the entry's from its DATA record up to its ENDDATA.
    std::size_t end = static_cast<std::size_t>(m->RecordLine) + 1;
    while (end < entry.size() && KeywordOf(entry[end]) != "ENDDATA") ++end;
    // Tested before anything is erased, because a section without its end would otherwise take the
    // rest of the entry with it.
    if (end >= entry.size()) {
        out.Problem = "the DATA section of the entry has no ENDDATA record";
        return out;
    }
    // The range stops short of `end`, so the ENDDATA line stays and closes the new section.
    entry.erase(entry.begin() + m->RecordLine, entry.begin() + static_cast<std::ptrdiff_t>(end));
    entry.insert(entry.begin() + m->RecordLine, section.begin(), section.end());
    out.Merged = true;
    return out;
}

}  // namespace tracely
