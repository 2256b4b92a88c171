// What the Processing Results show after a run: the verdict, the date stamp, the EXF
// file's name, the quantization list, and the memo of runs that made no entry.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "handoff/processing_results.h"
#include "handoff_fixtures.h"
#include "model/settings.h"

namespace tracely {
namespace {

TEST(DateStamp, TheEntryLineIsPaddedOrCutToTwentyFiveColumnsBeforeTheDate)
{
    struct Case {
        std::string line;
        TDate date;
        std::string stamped;  // columns 26-33 hold the date, and nothing follows it
    };
    // The line is brought to exactly 25 columns and the date follows as four, two and two digits.
    // The first line has 16 columns and gets nine blanks; the third has 27 and loses its last 01;
    // the year 987 is written 0987, so the date keeps its eight columns.
    const std::vector<Case> cases = {
        {"ENTRY      A0001", {2024, 3, 5}, "ENTRY      A0001         20240305"},
        {"ENTRY      A0001     2024", {2024, 3, 5}, "ENTRY      A0001     202420240305"},
        {"ENTRY      A0001     202401", {2024, 12, 31}, "ENTRY      A0001     202420241231"},
        {"", {987, 1, 2}, std::string(25, ' ') + "09870102"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateStamped(c.line, c.date), c.stamped) << "[" << c.line << "]";
}

// Only the last line counts, and its case matters: a correct line followed by another one, even an
// empty one, is no success.
TEST(Verdict, OnlyALastLineContainingCorrectIsSuccess)
{
    using L = std::vector<std::string>;
    EXPECT_TRUE(IsCorrectVerdict(L{"file name:", " entry is correct"}));
    EXPECT_FALSE(IsCorrectVerdict(L{" entry is correct", " one more line"}));
    EXPECT_FALSE(IsCorrectVerdict(L{" entry is correct", ""}));
    EXPECT_FALSE(IsCorrectVerdict(L{" Entry is Correct"}));
    EXPECT_FALSE(IsCorrectVerdict(L{}));
}

// The dot is looked for in the file name only, so the one in v1.2 leaves the directory alone,
// while A.B.SRC loses its .B as well. A lower-case src gives a lower-case exf.
TEST(ExfName, TheEntryFileIsNamedUpToTheFirstDotOfTheSrcName)
{
    EXPECT_EQ(ExfPathFor("/base/SRC/A.B.SRC"), "/base/SRC/A.EXF");
    EXPECT_EQ(ExfPathFor("/base/SRC/12345_.SRC"), "/base/SRC/12345_.EXF");
    EXPECT_EQ(ExfPathFor("/base/v1.2/SRC/12345.src"), "/base/v1.2/SRC/12345.exf");
}

TEST(QuantizationList, XAxesComeFirstWithTheUnitOfALinearDirectionOrPercentOfALogarithmicOne)
{
    TGrphWork w;
    test::SymmetricWork(w);  // X linear in MEV, Y logarithmic
    // A second X axis, copied from the first, makes the order visible: rows 0 and 1 are X, row 2
    // is Y.
    w.XAxisCount = 2;
    w.XAxes[2] = w.XAxes[1];
    w.XAxes[2].Name = "X Axis 2";
    const std::vector<TQntRow> rows = QuantizationRows(w);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].AxisName, "X Axis 1");
    EXPECT_EQ(rows[1].AxisName, "X Axis 2");
    EXPECT_EQ(rows[2].AxisName, "Y Axis 1");
    EXPECT_EQ(rows[0].ErrorValue, w.XAxes[1].QntErrorText(true) + " MEV");
    EXPECT_EQ(rows[2].ErrorValue, w.YAxes[1].QntErrorText(false) + " %");
}

class FillResults : public ::testing::Test {
protected:
    QTemporaryDir home;
    RecordingMessages messages;
    TDigitizerSession session{messages};
    TSrcAxsPaths paths;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        LoadSettings(session, home.path().toStdString() + "/");
        // The work is filled before the paths are taken, because the file names come from its
        // entry number A0001.
        test::UnsymmetricWork(session.Work());
        paths = SrcAxsPathsOf(session);
    }
};

TEST_F(FillResults, AnEmptyResultFileShowsErrorsAndSaysTheCompilerWroteNothing)
{
    TRunOutcome run;
    run.Status = TRunStatus::Finished;
    // UnsymmetricWork sets this flag; it is cleared so that only the main run counts.
    session.Work().UnsymErr = false;
    TProcessingResults r;
    ASSERT_TRUE(FillProcessingResults(r, run, session, paths, {2024, 1, 2}));
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.Messages, std::vector<std::string>{kEmptyResultText});
    EXPECT_TRUE(r.EntryText.empty());
}

// A correct main entry without the second marks' entry would hide a failed run.
TEST_F(FillResults, AFailedRunOnTheSecondMarksShowsErrorsWithItsMessages)
{
    // Success needs both runs: the main result ends in a correct line, the second one does not.
    // The call still returns true without an entry file, since there are messages to show.
    TRunOutcome run;
    run.Status = TRunStatus::Finished;
    run.Result = {"file name:", " entry is correct"};
    run.SecondRun = true;
    run.SecondResult = {"file name:", " nonlinear axis", " 1 2 3 4"};
    TProcessingResults r;
    ASSERT_TRUE(FillProcessingResults(r, run, session, paths, {2024, 1, 2}));
    EXPECT_FALSE(r.Success);
    ASSERT_GE(r.Messages.size(), 5u);
    EXPECT_EQ(r.Messages[3], "The run on the second error marks (A0001_.SRC) did not give a correct entry:");
    EXPECT_EQ(r.Messages.back(), " 1 2 3 4");
}

TEST_F(FillResults, AnEntryFileThatCannotBeReadIsReportedAndNoDialogIsShown)
{
    TRunOutcome run;
    run.Status = TRunStatus::Finished;
    // A correct verdict makes the entry file necessary, and no A0001.EXF exists in the temporary
    // directory.
    run.Result = {" entry is correct"};
    session.Work().UnsymErr = false;
    TProcessingResults r;
    EXPECT_FALSE(FillProcessingResults(r, run, session, paths, {2024, 1, 2}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("A0001.EXF"), std::string::npos) << messages.shown[0].text;
}

}  // namespace
}  // namespace tracely
