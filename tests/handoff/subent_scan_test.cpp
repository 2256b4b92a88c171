// The section scan of the entry text into the records of subentries 1 and 2.
#include <gtest/gtest.h>

#include <algorithm>

#include "exf_fixtures.h"
#include "handoff/subent_scan.h"

namespace tracely {
namespace {

using test::Lines;

const Lines kErrAnalys = {"ERR-ANALYS (EN-ERR-DIG) Digitizing error", "           (ERR-DIG)    Digitizing error",
                          "           (CS-ERR)"};

Lines CompiledEntry()
{
    // The last three arguments are the headings, units and rows of subentry 2's data. Tests below
    // rely on the resulting indexes: subentry 2 opens at 12, its COMMON is at 20 and its DATA at
    // 25.
    return test::Entry(kErrAnalys, {"EN", "CS", "CS-ERR"}, {"KEV", "B", "B"},
                       {{"1.0000", "5.0000", "0.5000"}, {"2.0000", "6.0000", "0.6000"}});
}

// The entry with the lines from its DATA record to its ENDDATA record replaced.
Lines WithDataSection(const Lines& section)
{
    Lines e = CompiledEntry();
    // The blank after DATA keeps a heading such as DATA-ERR from matching. Both end records are
    // cut out too, so the section passed in must bring its own DATA and ENDDATA lines.
    auto data = std::find_if(e.begin(), e.end(), [](const std::string& l) { return l.rfind("DATA ", 0) == 0; });
    auto end = std::find(data, e.end(), "ENDDATA");
    e.erase(data, end + 1);
    e.insert(data, section.begin(), section.end());
    return e;
}

// Line numbers are indexes from 0 into the entry, while headings and units count from 1. After
// DATA at 25 come one heading line (26) and one unit line (27), so the values start at 28 and two
// rows put ENDDATA at 30.
TEST(SectionScan, RecordsTheSectionsOfACompiledEntry)
{
    const TSectionScan scan = ScanSections(CompiledEntry());
    const TSubent& first = scan.Subents[0];
    EXPECT_EQ(first.CommonLine, 10);  // NOCOMMON
    EXPECT_EQ(first.EndCommonLine, 10);
    EXPECT_EQ(first.DataLine, 0);

    const TSubent& s = scan.Second();
    EXPECT_FALSE(s.NoSubent);
    EXPECT_EQ(s.CommonLine, 20);
    EXPECT_EQ(s.CommonFields, 2);
    EXPECT_EQ(s.EndCommonLine, 24);
    EXPECT_EQ(s.DataLine, 25);
    EXPECT_EQ(s.DataColumns, 3);
    EXPECT_EQ(s.LinesPerRow, 1);
    EXPECT_EQ(s.FirstValueLine, 28);
    EXPECT_EQ(s.DataRows, 2);
    EXPECT_EQ(s.EndDataLine, 30);
    EXPECT_EQ(s.Headings[1], "EN");
    EXPECT_EQ(s.Headings[3], "CS-ERR");
    EXPECT_EQ(s.Units[2], "B");
    EXPECT_EQ(s.Headings[4], "");
    EXPECT_EQ(scan.TooManyFieldsIn, 0);
}

TEST(SectionScan, AThirdSubentryEndsTheScan)
{
    // Subentry 3 has one column and one row, so a scan that ran on into the record of subentry 2
    // would change its figures. Appending leaves the earlier indexes as they were, so the two
    // records can be compared whole.
    Lines e = CompiledEntry();
    e.pop_back();  // ENDENTRY
    const Lines third = {"SUBENT        A0001003", "BIB                 1          1", "REACTION", "ENDBIB",
                         "NOCOMMON", test::Record("DATA", 1, 1), "EN", "KEV", "1.0", "ENDDATA", "ENDSUBENT"};
    e.insert(e.end(), third.begin(), third.end());
    EXPECT_EQ(ScanSections(e).Second(), ScanSections(CompiledEntry()).Second());
}

TEST(SectionScan, ADataRecordWithoutAColumnCountCountsTheHeadingsUpToTheFirstEmptyField)
{
    // Neither the bare record nor the lone 2 is taken as a column count: three filled headings
    // give 3 columns, and three value lines give 3 rows, not 2.
    for (const std::string& record : {std::string("DATA"), std::string("DATA                   2")}) {
        SCOPED_TRACE(record);
        const TSubent s = ScanSections(WithDataSection({record, test::LeftFields({"EN", "CS", "CS-ERR"}),
                                                        test::LeftFields({"KEV", "B", "B"}), " 1.0 5.0 0.5",
                                                        " 2.0 6.0 0.6", " 3.0 7.0 0.7", "ENDDATA"}))
                              .Second();
        EXPECT_EQ(s.DataColumns, 3);
        EXPECT_EQ(s.LinesPerRow, 1);
        EXPECT_EQ(s.Units[3], "B");
        EXPECT_EQ(s.DataRows, 3);
    }
}

TEST(SectionScan, SevenColumnsTakeTwoHeadingLinesTwoUnitLinesAndTwoLinesPerRow)
{
    // Six fields fit on a line, so seven columns need two. DATA is followed by 2 heading and 2
    // unit lines, which puts the first value at +5; four value lines make 4 / 2 = 2 rows, with
    // ENDDATA at +9.
    const Lines section = {test::Record("DATA", 7, 2),
                           test::LeftFields({"ANG", "E", "EN", "EN-ERR", "DATA", "DATA-ERR"}),
                           test::LeftFields({"FLAG"}),
                           test::LeftFields({"ADEG", "MEV", "MEV", "MEV", "MB", "MB"}),
                           test::LeftFields({"NO-DIM"}),
                           test::RightFields({"30.", "1.", "2.", "0.1", "5.", "0.5"}),
                           test::RightFields({"1."}),
                           test::RightFields({"30.", "1.", "3.", "0.1", "6.", "0.6"}),
                           test::RightFields({"2."}),
                           "ENDDATA"};
    const TSubent s = ScanSections(WithDataSection(section)).Second();
    EXPECT_EQ(s.DataColumns, 7);
    EXPECT_EQ(s.LinesPerRow, 2);
    EXPECT_EQ(s.FirstValueLine, s.DataLine + 5);
    EXPECT_EQ(s.DataRows, 2);
    EXPECT_EQ(s.EndDataLine, s.DataLine + 9);
    EXPECT_EQ(s.Headings[6], "DATA-ERR");
    EXPECT_EQ(s.Headings[7], "FLAG");
    EXPECT_EQ(s.Units[1], "ADEG");
    EXPECT_EQ(s.Units[7], "NO-DIM");
}

TEST(SectionScan, ANosubentRecordsNothingButItsFlag)
{
    Lines e = CompiledEntry();
    // Only the opening record changes: the COMMON and DATA sections of subentry 2 still follow it
    // and must leave no trace.
    e[12] = "NOSUBENT      A0001002";
    TSubent expected;
    expected.NoSubent = true;
    EXPECT_EQ(ScanSections(e).Second(), expected);
}

TEST(SectionScan, MoreThanEighteenDataFieldsEndTheScanAndAreReported)
{
    // 19 is one more than three full lines of six; 200 also claims far more headings than the
    // section holds. The 2 reported is the subentry's number.
    for (int columns : {19, 200}) {
        SCOPED_TRACE(columns);
        const TSectionScan scan =
            ScanSections(WithDataSection({test::Record("DATA", columns, 1), test::LeftFields({"A", "B", "C", "D", "E", "F"}),
                                          test::LeftFields({"G", "H", "I", "J", "K", "L"}),
                                          test::LeftFields({"M", "N", "O", "P", "Q", "R"}),
                                          test::LeftFields({"S"}), "ENDDATA"}));
        EXPECT_EQ(scan.TooManyFieldsIn, 2);
        EXPECT_EQ(scan.Second().DataLine, 25);
    }
    EXPECT_EQ(ScanSections(CompiledEntry()).TooManyFieldsIn, 0);
}

TEST(SectionScan, ACommonCountThatIsNotAnIntegerIsMinusOneAndAShortRecordZero)
{
    Lines e = CompiledEntry();
    // A letter where the count belongs gives -1, while a record that ends before any count gives
    // 0, so the two stay distinct.
    e[20] = "COMMON               x";
    EXPECT_EQ(ScanSections(e).Second().CommonFields, -1);
    e[20] = "COMMON      ";
    EXPECT_EQ(ScanSections(e).Second().CommonFields, 0);
}

}  // namespace
}  // namespace tracely
