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
    // The DGN file stays on disk, with every number written as before.
    EXPECT_EQ(ReadFile(tree.Src() / "12345.DGN"), Fixture(name, "expected.dgn"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenRun,
                         ::testing::Values("linear_yerr", "log_y", "errors_flag_7cols",
                                           "two_graphs_flags", "minmax", "moved_axes", "rotated"),
                         [](const auto& info) { return std::string(info.param); });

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

// "LNX" and "LNY" are told by their first three columns: whatever follows them in column 4,
// the work reads as before.
TEST(GoldenRunKeys, AnyFourthColumnAfterLnxAndLny) {
    std::string src = Fixture("linear_yerr", "work.src");
    for (auto [from, to] : {std::pair{"LNX\n", "LNXQ\n"}, std::pair{"LNY\n", "LNY1\n"}}) {
        const std::size_t at = src.find(from);
        ASSERT_NE(at, std::string::npos);
        src.replace(at, 4, to);
    }
    std::istringstream srcIn(src), axsIn(Fixture("linear_yerr", "work.axs")), answers("\n");
    std::ostringstream exf, out;
    EXPECT_EQ(tabulor::CompileStreams(srcIn, axsIn, exf, answers, out, {2013, 8, 1}, "X.SRC", "X.AXS",
                                      "X.DGN", "12345.EXF"),
              tabulor::kRunCorrect)
        << out.str();
    EXPECT_EQ(exf.str(), Fixture("linear_yerr", "expected.exf"));
}

// A "-999" first variable with a real second one still gives the graph two variables: two
// values a curve, the first column headed "-999" with a blank unit.
TEST(GoldenRunKeys, SecondVariableCountsAfterAMissingFirst) {
    const std::string axs = "-999\nDEG\nADEG\nEN\nMEV\nDATA\nB\n0, 10\n0, 1\nC1\n5\n7\n";
    const std::string src = Fixture("moved_axes", "work.src");
    std::string oneCurve = src.substr(0, src.find("ENDC\n") + 5) + "ENDG\nENDW\n";
    std::istringstream srcIn(oneCurve), axsIn(axs), answers("\n");
    std::ostringstream exf, out;
    ASSERT_EQ(tabulor::CompileStreams(srcIn, axsIn, exf, answers, out, {2013, 8, 1}), tabulor::kRunCorrect)
        << out.str();
    EXPECT_NE(out.str().find(" -999\n DEG\n"), std::string::npos);
    EXPECT_NE(out.str().find(" C1ipr_kol 2\n"), std::string::npos);
    EXPECT_NE(exf.str().find("DATA                 4          1\n"
                             "-999       DEG        EN         DATA       \n"
                             "           ADEG       MEV        B          \n"
                             " 5.0000     7.0000     5.0000     1.0000    \n"),
              std::string::npos)
        << exf.str();
}

}  // namespace
}  // namespace tabulor_test
