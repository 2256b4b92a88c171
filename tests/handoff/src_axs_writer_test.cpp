// The SRC and AXS files: golden pairs, the tick adjustment, the refusals and failures.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "handoff/src_axs_text.h"
#include "handoff/src_axs_writer.h"
#include "handoff_fixtures.h"
#include "model/coordinate_texts.h"
#include "model/file_io.h"
#include "model/session.h"
#include "model/settings.h"

namespace tracely {
namespace {

namespace fs = std::filesystem;
using namespace tracely::test;

// Binary mode keeps the carriage returns, which the golden comparison must see. A file that cannot
// be opened reads as an empty string, so a missing output fails against non-empty golden text
// instead of throwing.
std::string ReadBytes(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Golden(const std::string& name) { return ReadBytes(std::string(TRACELY_GOLDEN_DIR) + "/" + name); }

// Each CRLF ends a line, so one at the end of the text adds no empty last element: A CRLF B CRLF
// gives A and B, while an empty line between two others is kept. Text after the last CRLF still
// counts as a line; the position then passes the end and the loop stops.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t e = text.find("\r\n", at);
        if (e == std::string::npos) e = text.size();
        out.push_back(text.substr(at, e - at));
        at = e + 2;
    }
    return out;
}

// A session whose service directories live in a temporary base directory.
class SrcAxsWriterTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    RecordingMessages messages;
    TDigitizerSession session{messages};
    TSrcAxsPaths paths;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        LoadSettings(session, home.path().toStdString() + "/");
        // Whatever loading the settings reported is dropped, so that a test counts only the
        // messages of its own hand-off.
        messages.shown.clear();
    }
    TGrphWork& work() { return session.Work(); }
    std::string srcDir() const { return session.Paths.SrcDir; }
    bool SrcDirEmpty() const { return fs::is_empty(session.Paths.SrcDir); }
    bool PrjDirEmpty() const { return fs::is_empty(session.Paths.PrjDir); }
};

// The X axis has four ticks on row 500 and the Y axis three on column 100, so in both directions
// tick 3 is the one moved for the files. Neither curve is of the unsymmetric kind, hence no second
// pair.
TEST_F(SrcAxsWriterTest, SymmetricWorkGivesItsGoldenPairAndKeepsTheClickedTicks)
{
    SymmetricWork(work());
    ASSERT_TRUE(WriteSrcAxs(session, paths)) << ::testing::PrintToString(messages.Texts());
    EXPECT_TRUE(messages.shown.empty());

    EXPECT_EQ(paths.Src, srcDir() + "12345.SRC");
    EXPECT_EQ(paths.Axs, srcDir() + "12345.AXS");
    EXPECT_EQ(ReadBytes(paths.Src), Golden("12345.SRC"));
    EXPECT_EQ(ReadBytes(paths.Axs), Golden("12345.AXS"));
    EXPECT_FALSE(fs::exists(srcDir() + "12345_.SRC"));
    EXPECT_FALSE(fs::exists(srcDir() + "12345_.AXS"));
    EXPECT_FALSE(work().HasXErr2 || work().HasYErr2);

    // The moved ticks are in the files only: the work keeps what was clicked, so a
    // second compile of the same work writes the same files.
    EXPECT_TRUE(fs::exists(session.Paths.PrjDir + "12345.prj"));
    EXPECT_EQ(work().XAxes[1].Ticks[3].Y, "0500");
    EXPECT_EQ(work().YAxes[1].Ticks[3].X, "0100");
    ASSERT_TRUE(WriteSrcAxs(session, paths));
    EXPECT_EQ(ReadBytes(paths.Src), Golden("12345.SRC"));
}

TEST_F(SrcAxsWriterTest, UnsymmetricWorkAlsoGivesTheSecondPair)
{
    UnsymmetricWork(work());
    // Cleared first, so that the true values checked at the end can only come from the write.
    work().HasXErr2 = work().HasYErr2 = false;
    ASSERT_TRUE(WriteSrcAxs(session, paths)) << ::testing::PrintToString(messages.Texts());

    EXPECT_EQ(paths.Src2, srcDir() + "A0001_.SRC");
    EXPECT_EQ(paths.Axs2, srcDir() + "A0001_.AXS");
    EXPECT_EQ(ReadBytes(paths.Src), Golden("A0001.SRC"));
    EXPECT_EQ(ReadBytes(paths.Axs), Golden("A0001.AXS"));
    EXPECT_EQ(ReadBytes(paths.Src2), Golden("A0001_.SRC"));
    // The second AXS file equals the first: it lists variables, tick values and curve names, none
    // of which depend on the error marks.
    EXPECT_EQ(ReadBytes(paths.Axs2), Golden("A0001.AXS"));
    EXPECT_TRUE(work().HasXErr2);
    EXPECT_TRUE(work().HasYErr2);
}

// Point 1 has the work's only second X mark, so blanking it clears HasXErr2, while the second Y
// marks of both points keep HasYErr2 true. The first X mark of point 1 is still set, so the
// absence of ERX also shows that the second SRC file does not carry first marks.
TEST_F(SrcAxsWriterTest, SecondPairFlagsFollowTheSecondErrorPointsWritten)
{
    UnsymmetricWork(work());
    work().Curves[1].Points[1].ErrX[2] = Pt("  ", "0500");  // blank: not written
    ASSERT_TRUE(WriteSrcAxs(session, paths));
    EXPECT_FALSE(work().HasXErr2);
    EXPECT_TRUE(work().HasYErr2);
    EXPECT_EQ(ReadBytes(paths.Src2).find("ERX"), std::string::npos);

    // A symmetric work writes no second pair, and an older one stays as it was.
    std::ofstream(paths.Src2, std::ios::trunc) << "old";
    SymmetricWork(work());
    // The entry number is the earlier one again, so a second pair, if one were written, would land
    // on the file just marked as old.
    work().EntryNo = "A0001";
    session.ProjectFileName.clear();
    ASSERT_TRUE(WriteSrcAxs(session, paths));
    EXPECT_EQ(ReadBytes(srcDir() + "A0001_.SRC"), "old");
    EXPECT_FALSE(work().HasXErr2 || work().HasYErr2);
}

// An empty entry number makes the project's name, without directory and extension, the base of the
// file names. Src2 is filled in even though a symmetric work writes no second pair.
TEST_F(SrcAxsWriterTest, WithoutEntryNumberTheFilesAreNamedAfterTheProjectFile)
{
    SymmetricWork(work());
    work().EntryNo.clear();
    session.ProjectFileName = session.Paths.PrjDir + "fig3.prj";
    ASSERT_TRUE(WriteSrcAxs(session, paths));
    EXPECT_EQ(paths.Src, srcDir() + "fig3.SRC");
    EXPECT_EQ(paths.Axs, srcDir() + "fig3.AXS");
    EXPECT_EQ(paths.Src2, srcDir() + "fig3_.SRC");
}

TEST_F(SrcAxsWriterTest, CurveWithoutXAxisGetsNeitherXBlockNorXTickLine)
{
    SymmetricWork(work());
    work().CurveCount = 1;
    work().Curves[1].XAxis = 0;
    const TSrcAxsText t = BuildSrcAxsText(work());
    ASSERT_FALSE(t.Undetermined);
    EXPECT_EQ(t.Src.find("LNX"), std::string::npos);
    EXPECT_NE(t.Src.find("LNY"), std::string::npos);
    EXPECT_NE(t.Src.find("BEGC"), std::string::npos);
    EXPECT_EQ(Lines(t.Axs), (std::vector<std::string>{"ANG", "ADEG", "-999", "EN", "MEV", "DATA", "MB",
                                                       "1, 10, 100", "Curve A", "30"}));
}

TEST_F(SrcAxsWriterTest, AxsStartsWithBothVariablesAndNoFillerForTwo)
{
    SymmetricWork(work());
    work().VarCount = 2;
    work().Vars[2] = {"E-EXC", "MEV"};
    work().Curves[1].Indep[2] = "1.5";
    const std::vector<std::string> axs = Lines(BuildSrcAxsText(work()).Axs);
    ASSERT_GE(axs.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(axs.begin(), axs.begin() + 8),
              (std::vector<std::string>{"ANG", "ADEG", "E-EXC", "MEV", "EN", "MEV", "DATA", "MB"}));
    // Eight lines of variables are followed by the X ticks at index 8 and the Y ticks at 9, so
    // curve A starts at 10 and its two independent values take 11 and 12. Index 2, which is -999
    // with one variable, is now the second variable's name.
    EXPECT_EQ(axs[10], "Curve A");
    EXPECT_EQ(axs[11], "30");
    EXPECT_EQ(axs[12], "1.5");
}

// The tick adjustment on an X axis (pixel Y looked at) and on a Y axis (pixel X).
struct AdjustCase {
    const char* name;
    bool isX;
    std::vector<std::string> coords;
    // The text a tick holds after the adjustment: an unmoved tick keeps its own spelling, such as
    // 90, and a moved one is padded, as in 0091.
    std::vector<std::string> written;
};

void PrintTo(const AdjustCase& c, std::ostream* os) { *os << c.name; }

class TickAdjustment : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(TickAdjustment, MovesEveryThirdTickOfARun)
{
    const AdjustCase& c = GetParam();
    TGrphWork w;
    SymmetricWork(w);
    w.CurveCount = 1;
    TAxDiscr& axis = c.isX ? w.XAxes[1] : w.YAxes[1];
    std::vector<TAxPnt> ticks;
    for (std::size_t i = 0; i < c.coords.size(); ++i) {
        // The coordinate not under test grows by 50 a tick, 0100, 0150, 0200 and so on, so that
        // only the other one can form a run.
        const std::string other = PadCoord(100 + 50 * static_cast<int>(i));
        ticks.push_back(c.isX ? TAxPnt{other, c.coords[i], std::to_string(i)} : TAxPnt{c.coords[i], other, std::to_string(i)});
    }
    SetTicks(axis, ticks);
    const TSrcAxsText t = BuildSrcAxsText(w);
    ASSERT_FALSE(t.Undetermined);
    const TAxDiscr& adjusted = c.isX ? t.XAxes[1] : t.YAxes[1];
    for (std::size_t i = 0; i < c.written.size(); ++i) {
        const TAxPnt& tick = adjusted.Ticks[static_cast<int>(i) + 1];
        EXPECT_EQ(c.isX ? tick.Y : tick.X, c.written[i]) << "tick " << i + 1;
        // The file holds every coordinate in four digits, whatever the work's text.
        const std::string line = "     " + PadCoord(std::stoi(tick.X)) + " " + PadCoord(std::stoi(tick.Y)) + "\r\n";
        EXPECT_NE(t.Src.find(line), std::string::npos) << line;
    }
    // The work itself keeps the ticks as they were clicked.
    EXPECT_EQ(c.isX ? axis.Ticks[1].Y : axis.Ticks[1].X, c.coords[0]);
}

// A move adds one to the pixel value, but which tick moves is not a plain count of three: of six
// ticks on row 500 only tick 3 moves, and tick 6 stays. After a tick on row 501 it is tick 4, the
// second of the new run, that moves, while tick 5 stays on 500. Texts are compared by value, so
// 90, 0090 and 090 form a run whose third tick becomes 0091.
INSTANTIATE_TEST_SUITE_P(
    Runs, TickAdjustment,
    ::testing::Values(
        AdjustCase{"FourOnOneRow", true, {"0500", "0500", "0500", "0500"}, {"0500", "0500", "0501", "0500"}},
        AdjustCase{"LaterTicksComparedWithTheMovedOne", true, {"0500", "0500", "0500", "0500", "0500", "0500"},
                   {"0500", "0500", "0501", "0500", "0500", "0500"}},
        AdjustCase{"RunStartsAgainAfterADifferentTick", true, {"0500", "0501", "0500", "0500", "0500"},
                   {"0500", "0501", "0500", "0501", "0500"}},
        AdjustCase{"UnpaddedTextsAreComparedByValue", false, {"90", "0090", "090"}, {"90", "0090", "0091"}},
        AdjustCase{"TwoTicksAreNeverMoved", false, {"0100", "0100"}, {"0100", "0100"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TickAdjustmentRepeat, AnAxisWrittenForTwoCurvesIsTheSameInBothBlocks)
{
    TGrphWork w;
    SymmetricWork(w);
    SetTicks(w.XAxes[1], {{"0100", "0500", "0"}, {"0150", "0500", "1"}, {"0200", "0500", "2"},
                          {"0250", "0500", "3"}, {"0300", "0500", "4"}});
    const TSrcAxsText t = BuildSrcAxsText(w);
    // Both curves are on X axis 1: each block moves tick 3 and nothing else, since each
    // starts from the ticks as clicked.
    const std::string block = "     0200 0501\r\n     0250 0500\r\n     0300 0500\r\nEND";
    const std::size_t first = t.Src.find(block);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(t.Src.find(block, first + 1), std::string::npos);
    EXPECT_EQ(t.Src.find("     0300 0501\r\n"), std::string::npos);
    EXPECT_EQ(w.XAxes[1].Ticks[3].Y, "0500");
}

// Failures that write nothing at all: no project save, no file in the SRC directory.
struct RefusalCase {
    const char* name;
    void (*spoil)(TGrphWork&);
    const char* message;  // the text shown, or a part of it
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is used because the fixture already derives from testing::Test; TestWithParam
// would bring in a second copy of that base.
class SrcAxsRefusal : public SrcAxsWriterTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SrcAxsRefusal, ShowsOneErrorAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    SymmetricWork(work());
    c.spoil(work());
    // Copied after the spoiling, so that the last two checks catch a change made by the refused
    // write and not the spoiling itself.
    const TGrphWork before = work();
    EXPECT_FALSE(WriteSrcAxs(session, paths));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "ERROR");
    EXPECT_NE(messages.shown[0].text.find(c.message), std::string::npos) << messages.shown[0].text;
    EXPECT_TRUE(SrcDirEmpty());
    EXPECT_TRUE(PrjDirEmpty());
    EXPECT_EQ(work().XAxes[1], before.XAxes[1]);
    EXPECT_EQ(work().YAxes[1], before.YAxes[1]);
}

// Pixel Y alternates between 500 and 501, so no two neighbours are equal and the tick adjustment
// has no run to move. With 28 ticks the last one lies at X 0370.
std::vector<TAxPnt> ManyTicks(int n)
{
    std::vector<TAxPnt> t;
    for (int i = 0; i < n; ++i) t.push_back({PadCoord(100 + 10 * i), PadCoord(500 + i % 2), std::to_string(i)});
    return t;
}

// The limit applies to values as they would be written: three ticks on 9999 are refused because
// the adjustment takes the third to 10000. The 75 characters of a name leave room for the longest
// ending, _.SRC, which makes 80. The literal with the control character is split before 45, since
// a hex escape takes in all the hex digits that follow it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SrcAxsRefusal,
    ::testing::Values(
        RefusalCase{"NoCurve", [](TGrphWork& w) { w.CurveCount = 0; }, "Curves are undetermined"},
        RefusalCase{"TickCoordinateNotAnInteger", [](TGrphWork& w) { w.XAxes[1].Ticks[2].Y = "05x0"; },
                    "Curves are undetermined: X Axis 1, tick 2: the pixel Y \"05x0\" is not a pixel coordinate"},
        RefusalCase{"EmptyBasicPointOfAnAxisInUse", [](TGrphWork& w) { w.YAxes[1].BasicEnd.X.clear(); },
                    "Curves are undetermined: Y Axis 1, basic point End: the pixel X is not set"},
        RefusalCase{"ErrorMarkNotACoordinate", [](TGrphWork& w) { w.Curves[1].Points[1].ErrY[1].Y = "039O"; },
                    "Curves are undetermined: CURVE 1, point 1, Y error mark: the pixel Y \"039O\" is not a pixel "
                    "coordinate"},
        RefusalCase{"MinMaxPairHalfSet", [](TGrphWork& w) { w.Curves[2].Points[1].ErrY[2].Y.clear(); },
                    "Curves are undetermined: CURVE 2, point 1, maximum: the pixel Y is not set"},
        RefusalCase{"AxisNameWithAControlCharacter",
                    [](TGrphWork& w) {
                        // No split is needed here, because the bracket after 1B is no hex digit.
                        // The negative Y below provokes a message that quotes this name, and the
                        // message must spell the control character as visible text.
                        w.XAxes[1].Name = "X\x1B[2J";
                        w.XAxes[1].BasicStart.Y = "-500";
                    },
                    "Curves are undetermined: X\\x1B[2J, basic point Start: the pixel Y \"-500\""},
        RefusalCase{"CurveOnAMissingAxisSlot", [](TGrphWork& w) { w.Curves[2].YAxis = 51; },
                    "Curves are undetermined: CURVE 2 names Y axis 51, which does not exist"},
        RefusalCase{"TwentyNineTicks", [](TGrphWork& w) { SetTicks(w.XAxes[1], ManyTicks(29)); },
                    "X Axis 1 has 29 ticks"},
        RefusalCase{"BasicPointAbove9999", [](TGrphWork& w) { w.YAxes[1].BasicEnd.Y = "10000"; },
                    "Y Axis 1, basic point End: the pixel coordinate \"10000\" is above 9999"},
        RefusalCase{"TickAbove9999", [](TGrphWork& w) { w.XAxes[1].Ticks[4].X = "12345"; },
                    "X Axis 1, tick 4: the pixel coordinate \"12345\""},
        RefusalCase{"MovedTickAbove9999",
                    [](TGrphWork& w) { SetTicks(w.XAxes[1], {{"0100", "9999", "0"}, {"0200", "9999", "1"}, {"0300", "9999", "2"}}); },
                    "X Axis 1, tick 3: the pixel coordinate \"10000\""},
        RefusalCase{"PointAbove9999", [](TGrphWork& w) { w.Curves[1].Points[3].P.X = "10350"; },
                    "CURVE 1, point 3: the pixel coordinate \"10350\""},
        RefusalCase{"MinMaxPairAbove9999", [](TGrphWork& w) { w.Curves[2].Points[1].ErrY[2].X = "12020"; },
                    "CURVE 2, point 1, maximum: the pixel coordinate \"12020\" is above 9999"},
        RefusalCase{"EntryNumberWithPath", [](TGrphWork& w) { w.EntryNo = "../12345"; },
                    "The entry number \"../12345\" cannot name the SRC and AXS files"},
        RefusalCase{"EntryNumberWithDot", [](TGrphWork& w) { w.EntryNo = "123.45"; }, "The entry number"},
        RefusalCase{"EntryNumberWithColon", [](TGrphWork& w) { w.EntryNo = "C:12345"; }, "The entry number"},
        RefusalCase{"EntryNumberWithBackslash", [](TGrphWork& w) { w.EntryNo = "a\\b"; }, "The entry number"},
        RefusalCase{"EntryNumberWithAControlCharacter", [](TGrphWork& w) { w.EntryNo = "12\x1B" "45"; },
                    "The entry number \"12\\x1B45\" cannot name"},
        RefusalCase{"EntryNumberLongerThanTheCompilerTakes", [](TGrphWork& w) { w.EntryNo = std::string(76, 'E'); },
                    "is longer than 75 characters: the EXFOR compiler takes file names of at most 80 characters"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the refusals: 28 ticks, the coordinate 9999 and a 75-character name pass,
// where 29, 10000 and 76 do not. Together they pin each limit to its exact value.
TEST_F(SrcAxsWriterTest, LimitsThemselvesAreWritten)
{
    SymmetricWork(work());
    SetTicks(work().XAxes[1], ManyTicks(28));
    work().Curves[1].Points[3].P = Pt("9999", "9999");
    work().EntryNo = std::string(75, 'E');
    ASSERT_TRUE(WriteSrcAxs(session, paths)) << ::testing::PrintToString(messages.Texts());
    EXPECT_NE(ReadBytes(paths.Src).find("     9999 9999\r\n"), std::string::npos);
    EXPECT_EQ(paths.Src, srcDir() + std::string(75, 'E') + ".SRC");
}

TEST_F(SrcAxsWriterTest, SecondErrorPointAbove9999IsRefusedOnlyWhenTheSecondPairIsWritten)
{
    UnsymmetricWork(work());
    // Only the second Y mark is too large, and it goes into the second SRC file alone. It must be
    // found before the save, or the project would be stored by a hand-off that then fails.
    work().Curves[1].Points[2].ErrY[2].Y = "10290";
    EXPECT_FALSE(WriteSrcAxs(session, paths));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{
        "CURVE 1, point 2, second Y error mark: the pixel coordinate \"10290\" is above 9999; "
        "the EXFOR compiler reads four digits"});
    EXPECT_TRUE(SrcDirEmpty());
    EXPECT_TRUE(PrjDirEmpty()) << "refused before the project is saved";

    // A second error mark that is no coordinate, the same way.
    messages.shown.clear();
    // X is set and Y is empty, so the mark counts as present but incomplete and is refused. A mark
    // whose X is blank is left out instead, as the test of the second pair's flags shows.
    work().Curves[1].Points[2].ErrY[2] = Pt("0400", "");
    EXPECT_FALSE(WriteSrcAxs(session, paths));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Curves are undetermined: CURVE 1, point 2, second Y "
                                                         "error mark: the pixel Y is not set"});
    EXPECT_TRUE(PrjDirEmpty());

    messages.shown.clear();
    // The incomplete second mark is still in the point. With no curve of the unsymmetric kind
    // left, no second pair is written and the mark does not stop the hand-off.
    work().Curves[1].Kind = 2;  // the save settles UnsymErr false
    EXPECT_TRUE(WriteSrcAxs(session, paths)) << ::testing::PrintToString(messages.Texts());
    EXPECT_FALSE(fs::exists(srcDir() + "A0001_.SRC"));
}

TEST_F(SrcAxsWriterTest, UnwritableSrcDirectoryGivesCurvesAreUndetermined)
{
    SymmetricWork(work());
    // The path is set after LoadSettings, and the write does not create missing directories. The
    // error names the AXS file, so that one is created before the SRC file.
    session.Paths.SrcDir = home.path().toStdString() + "/missing/SRC/";
    EXPECT_FALSE(WriteSrcAxs(session, paths));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Curves are undetermined: \"" + session.Paths.SrcDir +
                                                         "12345.AXS\": the file cannot be created (No such file or "
                                                         "directory)"});
    EXPECT_EQ(work().XAxes[1].Ticks[3].Y, "0500");
}

// The files are written beside the old ones and flushed before any takes their place:
// a full disk leaves the previous pair whole and says why.
TEST_F(SrcAxsWriterTest, AFullDiskLeavesThePreviousFilesAsTheyWere)
{
    UnsymmetricWork(work());
    ASSERT_TRUE(WriteSrcAxs(session, paths));
    struct Case {
        TFileStep step;
        const char* file;
        const char* reason;
    };
    // One fault hits a write in the main pair, the other a flush in the second pair. Replacing the
    // files one pair at a time would be caught by the latter: the main pair must still be the old
    // one when the second fails.
    for (const Case& c : {Case{TFileStep::Write, "A0001.SRC", "the file cannot be written (No space left on device)"},
                          Case{TFileStep::Flush, "A0001_.AXS", "the file cannot be flushed to disk (No space left on "
                                                               "device)"}}) {
        messages.shown.clear();
        // A point is moved so that the new SRC text differs from the golden one; without this the
        // comparisons below would pass even if the files had been replaced.
        work().Curves[1].Points[1].P = Pt("0222", "0555");
        InjectFileFault(c.step, ENOSPC, c.file);
        EXPECT_FALSE(WriteSrcAxs(session, paths));
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{"Curves are undetermined: \"" + srcDir() + c.file + "\": " + c.reason});
        EXPECT_EQ(ReadBytes(paths.Src), Golden("A0001.SRC"));
        EXPECT_EQ(ReadBytes(paths.Axs), Golden("A0001.AXS"));
        EXPECT_EQ(ReadBytes(paths.Src2), Golden("A0001_.SRC"));
        // Two SRC and two AXS files make four; a temporary file left behind would make five.
        EXPECT_EQ(std::distance(fs::directory_iterator(srcDir()), fs::directory_iterator()), 4) << "no file left over";
    }
}

// A coordinate is written as the four-digit number it reads as; a text that is no
// coordinate stops the hand-off before anything is saved or written.
class CoordinateTextInHandoff : public SrcAxsWriterTest, public ::testing::WithParamInterface<test::TCoordinateText> {};

TEST_P(CoordinateTextInHandoff, IsWrittenInFourDigitsOrRefusedNamingThePoint)
{
    const test::TCoordinateText& c = GetParam();
    SymmetricWork(work());
    work().Curves[1].Points[2].P.X = c.text;
    const bool written = WriteSrcAxs(session, paths);
    EXPECT_EQ(written, c.isCoordinate && c.value <= 9999);
    if (written) {
        // The match runs from BEGC through point 1 and its two marks, so the value is found in the
        // place of point 2 and not in some tick or mark with the same digits.
        EXPECT_NE(ReadBytes(paths.Src).find("BEGC\r\n     0150 0400\r\nERX\r\n     0160 0400\r\nERY\r\n     0150 "
                                            "0390\r\n     " + PadCoord(c.value) + " 0350\r\n"),
                  std::string::npos);
        return;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& text = messages.shown[0].text;
    // The message is expected to quote 10000 literally, so a table text whose value lies above
    // 9999 must be spelled exactly that way. An empty text is reported as not set, and other
    // unreadable ones are quoted as they stand.
    if (c.isCoordinate)
        EXPECT_EQ(text, "CURVE 1, point 2: the pixel coordinate \"10000\" is above 9999; the EXFOR compiler reads "
                        "four digits");
    else if (*c.text == '\0')
        EXPECT_EQ(text, "Curves are undetermined: CURVE 1, point 2: the pixel X is not set");
    else
        EXPECT_EQ(text, "Curves are undetermined: CURVE 1, point 2: the pixel X \"" + std::string(c.text) +
                            "\" is not a pixel coordinate");
    EXPECT_TRUE(SrcDirEmpty());
    EXPECT_TRUE(PrjDirEmpty());
}

// The names from the table become part of the test names, so they must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, CoordinateTextInHandoff, ::testing::ValuesIn(test::kCoordinateTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// Paths are bytes: a base directory named in Latin-1 takes the project and both files.
TEST_F(SrcAxsWriterTest, ALatin1BaseDirectoryTakesTheProjectAndTheFiles)
{
    // The byte E9 is a letter in Latin-1 and no valid UTF-8 by itself. The settings are loaded
    // again so that the SRC and PRJ directories lie under this new base.
    const std::string base = home.path().toStdString() + "/caf\xE9/";
    LoadSettings(session, base);
    SymmetricWork(work());
    ASSERT_TRUE(WriteSrcAxs(session, paths)) << ::testing::PrintToString(messages.Texts());
    EXPECT_EQ(paths.Src, base + "SRC/12345.SRC");
    EXPECT_EQ(ReadBytes(paths.Src), Golden("12345.SRC"));
    EXPECT_EQ(ReadBytes(paths.Axs), Golden("12345.AXS"));
    EXPECT_TRUE(IsRegularFile(base + "PRJ/12345.prj"));
    fs::remove_all(fs::path(base));  // QTemporaryDir cannot name it
}

TEST_F(SrcAxsWriterTest, ProjectNameWithADotIsRefusedBeforeTheFilesAreWritten)
{
    SymmetricWork(work());
    work().EntryNo.clear();
    // A dot is refused because the EXF file is named up to the first dot of the SRC name:
    // fig.3.SRC would lead to fig.EXF. The entry number is cleared above, since with one the files
    // would not be named after the project.
    session.ProjectFileName = session.Paths.PrjDir + "fig.3.prj";
    EXPECT_FALSE(WriteSrcAxs(session, paths));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("The project file name \"fig.3\""), std::string::npos);
    EXPECT_TRUE(SrcDirEmpty());
    EXPECT_TRUE(PrjDirEmpty()) << "a name known before the save is checked before it";
}

}  // namespace
}  // namespace tracely
