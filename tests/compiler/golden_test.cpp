// Whole runs of the compiler on small SRC and AXS pairs: the console dialogue and the EXF
// file are compared with texts checked by hand against the EXFOR layout.
#include <gtest/gtest.h>

#include "compiler_support.h"

namespace tabulor_test {
namespace {

class GoldenRun : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenRun, ConsoleAndEntryMatch) {
    const std::string name = GetParam();
    TempTree tree;
    WriteFile(tree.Src() / "12345.SRC", WithCrLf(Fixture(name, "work.src")));
    WriteFile(tree.Src() / "12345.AXS", WithCrLf(Fixture(name, "work.axs")));
    std::string answers;
    if (fs::exists(fs::path(TABULOR_FIXTURES) / name / "answers")) answers = Fixture(name, "answers");
    RunResult r = RunIn(tree.Exe(), "12345.SRC\n" + answers + "\n");

    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Fixture(name, "expected.out"));
    EXPECT_EQ(ReadFile(tree.Src() / "12345.EXF"), Fixture(name, "expected.exf"));
    EXPECT_TRUE(fs::exists(tree.Src() / "12345.DGN"));  // the DGN file stays on disk
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenRun,
                         ::testing::Values("linear_yerr", "log_y", "errors_flag_7cols",
                                           "two_graphs_flags", "minmax", "moved_axes", "rotated"));

// The layout rules that every golden entry must follow, checked on the texts themselves.
TEST(GoldenLayout, EveryLineIsMadeOfElevenColumnFieldsOfAtMostSix) {
    for (const char* name : {"linear_yerr", "log_y", "errors_flag_7cols", "two_graphs_flags", "minmax",
                             "moved_axes", "rotated"}) {
        const auto lines = Lines(Fixture(name, "expected.exf"));
        ASSERT_GT(lines.size(), 20u) << name;
        EXPECT_EQ(lines[0], "ENTRY            12345     201308") << name;
        EXPECT_EQ(lines[8], "HISTORY    (20130801C)") << name;
        bool inData = false;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), 66u) << name << ": " << line;
            if (line.rfind("DATA ", 0) == 0) inData = true;
            if (line.rfind("ENDDATA", 0) == 0) inData = false;
            if (inData) EXPECT_EQ(line.size() % 11, 0u) << name << ": [" << line << "]";
        }
    }
}

// A run on SRC and AXS files with bare LF line ends gives the same entry.
TEST(GoldenRunLineEnds, LfOnlyFilesGiveTheSameEntry) {
    TempTree tree;
    WriteFile(tree.Src() / "12345.SRC", Fixture("log_y", "work.src"));
    WriteFile(tree.Src() / "12345.AXS", Fixture("log_y", "work.axs"));
    RunResult r = RunIn(tree.Exe(), "12345.SRC\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(ReadFile(tree.Src() / "12345.EXF"), Fixture("log_y", "expected.exf"));
}

}  // namespace
}  // namespace tabulor_test
