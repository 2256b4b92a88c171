// The merge of the second EXF file of a work with unsymmetric errors into the entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "exf_fixtures.h"
#include "handoff/entry_merge.h"
#include "handoff/subent_scan.h"

namespace tracely {
namespace {

using test::Entry;
using test::LeftFields;
using test::Lines;
using test::RightFields;

// Checks MergeSecondEntry, which widens the DATA section of one compiled entry with the error
// columns of a second, so that unsymmetric errors stand as minus and plus columns. The entry is
// changed in place: its own errors become the minus columns and those of the second file the plus
// columns. A layout tells the merge how many columns stand ahead of X and which axes have second
// marks. Entry() builds the inputs, and DataSection() cuts out the part to compare.
const std::string kXErr = "           (EN-ERR)";
// The keyword and its blank take 11 characters, as wide as the blanks that open the other
// constants, so those read as continuations of it. This line therefore stands first in each list.
const std::string kDigX = "ERR-ANALYS (EN-ERR-DIG) Digitizing error";
const std::string kDigY = "           (ERR-DIG)    Digitizing error";
const std::string kYErr = "           (CS-ERR)";

// The lines of the entry from its DATA record up to (not including) ENDDATA.
Lines DataSection(const Lines& e)
{
    // The entry must have a DATA record, because the index becomes an iterator offset below.
    const int at = FindDataRecord(e);
    auto end = std::find(e.begin() + at, e.end(), "ENDDATA");
    return Lines(e.begin() + at, end);
}

TEST(EntryMerge, BothSecondMarksGiveMinusAndPlusColumnsOfXAndY)
{
    // The blank X error of the second row must come out as two blank fields, or the Y values after
    // it would slip into the wrong columns.
    Lines entry = Entry({kDigX, kXErr, kDigY, kYErr}, {"EN", "EN-ERR", "CS", "CS-ERR"}, {"KEV", "KEV", "B", "B"},
                        {{"1.0000", "0.1000", "5.0000", "0.5000"}, {"2.0000", "", "6.0000", "0.6000"}});
    const Lines second = Entry({kDigX, kXErr, kDigY, kYErr}, {"EN", "EN-ERR", "CS", "CS-ERR"}, {"KEV", "KEV", "B", "B"},
                               {{"1.0000", "0.1500", "5.0000", "0.7000"}, {"2.0000", "", "6.0000", "0.8000"}});
    const Lines before = entry;

    // No column stands ahead of X, and both axes have second marks, so 4 columns become 6. In the
    // first row 0.1000 from the entry goes under -EN-ERR and 0.1500 from the second file under
    // +EN-ERR.
    const TMergeOutcome out = MergeSecondEntry(entry, second, {0, true, true});
    ASSERT_TRUE(out.Merged) << out.Problem;
    EXPECT_EQ(DataSection(entry),
              (Lines{test::Record("DATA", 6, 2), LeftFields({"EN", "-EN-ERR", "+EN-ERR", "CS", "-CS-ERR", "+CS-ERR"}),
                     LeftFields({"KEV", "KEV", "KEV", "B", "B", "B"}),
                     RightFields({"1.0000", "0.1000", "0.1500", "5.0000", "0.5000", "0.7000"}),
                     RightFields({"2.0000", "", "", "6.0000", "0.6000", "0.8000"})}));
    // Everything before the DATA section is the entry's own.
    const int at = FindDataRecord(before);
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + at, entry.begin()));
    // Six columns still fit on one line, so the merge adds none.
    EXPECT_EQ(entry.size(), before.size());
}

// The second file has no X error column (no second X marks) and, with one ERR-ANALYS
// line fewer, its DATA record on another line than the entry's.
TEST(EntryMerge, ASymmetricXErrorColumnOfTheEntryIsKeptBesideUnsymmetricYErrors)
{
    Lines entry = Entry({kDigX, kXErr, kDigY, kYErr}, {"EN", "EN-ERR", "CS", "CS-ERR"}, {"KEV", "KEV", "B", "B"},
                        {{"1.0000", "0.1000", "5.0000", "0.5000"}, {"2.0000", "0.2000", "6.0000", "0.6000"}});
    const Lines second = Entry({kDigX, kDigY, kYErr}, {"EN", "CS", "CS-ERR"}, {"KEV", "B", "B"},
                               {{"1.0000", "5.0000", "0.7000"}, {"2.0000", "6.0000", "0.8000"}});
    // Guards the setup: with both records on the same line, a merge that used one index for both
    // files would pass unnoticed.
    ASSERT_NE(FindDataRecord(entry), FindDataRecord(second));

    // Without second X marks only the Y error splits, so 4 columns become 5 and EN-ERR keeps its
    // name and its values.
    const TMergeOutcome out = MergeSecondEntry(entry, second, {0, false, true});
    ASSERT_TRUE(out.Merged) << out.Problem;
    EXPECT_EQ(DataSection(entry),
              (Lines{test::Record("DATA", 5, 2), LeftFields({"EN", "EN-ERR", "CS", "-CS-ERR", "+CS-ERR"}),
                     LeftFields({"KEV", "KEV", "B", "B", "B"}),
                     RightFields({"1.0000", "0.1000", "5.0000", "0.5000", "0.7000"}),
                     RightFields({"2.0000", "0.2000", "6.0000", "0.6000", "0.8000"})}));
}

// Two additional variables and both second marks give eight columns: six fields to a
// line, the rest on a continuation line, and the section scans back as eight columns.
TEST(EntryMerge, MoreThanSixMergedColumnsAreWrittenOnContinuationLines)
{
    const Lines digErr = {kDigX, kXErr, kDigY, kYErr};
    Lines entry = Entry(digErr, {"ANG", "E", "EN", "EN-ERR", "CS", "CS-ERR"}, {"ADEG", "MEV", "KEV", "KEV", "B", "B"},
                        {{"30.", "1.", "1.0000", "0.1000", "5.0000", "0.5000"}});
    const Lines second = Entry(digErr, {"ANG", "E", "EN", "EN-ERR", "CS", "CS-ERR"},
                               {"ADEG", "MEV", "KEV", "KEV", "B", "B"}, {{"30.", "1.", "1.0000", "0.1500", "5.0000", "0.7000"}});

    // The 2 counts ANG and E ahead of EN. Six columns become eight, so the headings, the units and
    // the row each take two lines, of six fields and two.
    ASSERT_TRUE(MergeSecondEntry(entry, second, {2, true, true}).Merged);
    EXPECT_EQ(DataSection(entry),
              (Lines{test::Record("DATA", 8, 1), LeftFields({"ANG", "E", "EN", "-EN-ERR", "+EN-ERR", "CS"}),
                     LeftFields({"-CS-ERR", "+CS-ERR"}), LeftFields({"ADEG", "MEV", "KEV", "KEV", "KEV", "B"}),
                     LeftFields({"B", "B"}), RightFields({"30.", "1.", "1.0000", "0.1000", "0.1500", "5.0000"}),
                     RightFields({"0.5000", "0.7000"})}));
    const TSubent s = ScanSections(entry).Second();
    EXPECT_EQ(s.DataColumns, 8);
    EXPECT_EQ(s.LinesPerRow, 2);
    EXPECT_EQ(s.DataRows, 1);
    // Columns count from 1 here, so 8 is the last one.
    EXPECT_EQ(s.Headings[8], "+CS-ERR");
    EXPECT_EQ(s.Units[8], "B");
}

TEST(EntryMerge, FilesThatDoNotCorrespondAreNotMergedAndTheEntryStaysAsItWas)
{
    const Lines entry = Entry({kDigX, kDigY, kYErr}, {"EN", "CS", "CS-ERR"}, {"KEV", "B", "B"},
                              {{"1.0000", "5.0000", "0.5000"}, {"2.0000", "6.0000", "0.6000"}});
    const Lines oneRow = Entry({kDigX, kDigY, kYErr}, {"EN", "CS", "CS-ERR"}, {"KEV", "B", "B"},
                               {{"1.0000", "5.0000", "0.7000"}});
    Lines noData = oneRow;
    // Cuts everything from the DATA record to the end, ENDDATA included.
    noData.erase(noData.begin() + FindDataRecord(noData), noData.end());
    struct Case {
        const char* name;
        Lines second;
        TMergeLayout layout;
    };
    // The last layout claims second X marks, although neither file has an EN-ERR column to split.
    for (const Case& c : {Case{"rows differ", oneRow, {0, false, true}},
                          Case{"no DATA section", noData, {0, false, true}},
                          Case{"columns do not fit the marks", oneRow, {0, true, true}}}) {
        SCOPED_TRACE(c.name);
        // The merge works in place, so each case starts from a fresh copy. The comparison at the
        // end covers the whole entry: a refusal must come before the first change.
        Lines merged = entry;
        const TMergeOutcome out = MergeSecondEntry(merged, c.second, c.layout);
        EXPECT_FALSE(out.Merged);
        EXPECT_FALSE(out.Problem.empty());
        EXPECT_EQ(merged, entry);
    }
}

}  // namespace
}  // namespace tracely
