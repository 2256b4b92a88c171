// tracely --compile: the real program runs the real compiler through the real command
// file, from a project file to the EXF file.
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

#include "handoff/command_file.h"
#include "handoff/exfor_fields.h"
#include "handoff/entry_merge.h"
#include "handoff/src_axs_writer.h"
#include "handoff_fixtures.h"
#include "model/project_file.h"
#include "model/session.h"
#include "model/settings.h"
#include "tracely_process.h"

namespace tracely {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Takes project files through the whole --compile run and checks the entry that comes out, the
// exit status and the files left behind. Project() saves a work, Compile() runs the program on it,
// and DataOf() picks the headings and the first row out of the EXF file. Small fill functions
// start from the shared works and alter them to steer the run to a given end. The later tests vary
// the surroundings instead: a directory name that is not UTF-8, and a command file that fails or
// is run by hand.
class CompileModeTest : public ::testing::Test {
protected:
    QTemporaryDir home;

    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    std::string Home() const { return home.path().toStdString() + "/"; }
    std::string Src(const std::string& name) const { return Home() + "SRC/" + name; }

    std::string Project(const std::string& name, void (*fill)(TGrphWork&))
    {
        RecordingMessages messages;
        TDigitizerSession session(messages);
        LoadSettings(session, Home());
        fill(session.Work());
        session.ProjectFileName = Home() + name;
        EXPECT_TRUE(SaveProject(session)) << ::testing::PrintToString(messages.Texts());
        return session.ProjectFileName;
    }

    // With force the run goes past the findings of the check, but a refusal by the compiler still
    // stands, as the exit status test shows.
    test::ProcessRun Compile(const std::string& project, bool force = false)
    {
        QStringList args{"--compile", QString::fromStdString(project)};
        if (force) args << "--force";
        return test::RunProgram(TRACELY_EXE, args, home.path());
    }

    static Lines Read(const std::string& path)
    {
        Lines lines;
        std::string error;
        EXPECT_TRUE(ReadTextLines(path, lines, error)) << error;
        return lines;
    }
};

// The DATA section's headings and the numbers of its first row.
struct DataView {
    Lines headings;
    std::vector<double> first;
};

// The DATA record gives the column count; the headings follow on the next line, the units on the
// second and the first row on the third. These offsets hold while the columns fit on one line of
// six fields, as the five or six columns here do.
DataView DataOf(const Lines& entry)
{
    DataView v;
    const int at = FindDataRecord(entry);
    EXPECT_GT(at, 0);
    // EXPECT does not leave the function, so this return keeps a failed search from being used as
    // an index.
    if (at <= 0) return v;
    const int n = static_cast<int>(*CountField(entry[static_cast<std::size_t>(at)]));
    v.headings = RowFields(entry, static_cast<std::size_t>(at) + 1, n);
    // An empty field is a blank column and counts as 0, because std::stod throws on an empty
    // string. Keeping it in the list leaves the later indexes in step with the headings.
    for (const std::string& f : RowFields(entry, static_cast<std::size_t>(at) + 3, n))
        v.first.push_back(f.empty() ? 0.0 : std::stod(f));
    return v;
}

std::string TodayDigits()
{
    return QDate::currentDate().toString("yyyyMMdd").toStdString();
}

TEST_F(CompileModeTest, AnUnsymmetricWorkGivesTheStampedEntryWithMinusAndPlusErrorColumns)
{
    const test::ProcessRun r = Compile(Project("unsym.prj", test::UnsymmetricWork));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, " entry is correct\n" + Src("A0001.EXF") + "\n");
    EXPECT_EQ(r.err, "");

    const Lines entry = Read(Src("A0001.EXF"));
    ASSERT_FALSE(entry.empty());
    // The stamp fills positions 25 to 32 of the 33 characters: eight digits of year, month and
    // day.
    EXPECT_EQ(entry[0].size(), 33u);
    EXPECT_EQ(entry[0].substr(25), TodayDigits());
    const DataView data = DataOf(entry);
    EXPECT_EQ(data.headings, (Lines{"EN", "-EN-ERR", "+EN-ERR", "CS", "-CS-ERR", "+CS-ERR"}));
    // Point 1: its first X mark lies 10 pixels off, its second 15; its first Y mark 10,
    // its second 20 (0.005 and 0.25 a pixel).
    ASSERT_EQ(data.first.size(), 6u);
    // The first mark gives the minus column, 10 x 0.005 = 0.05, and the second the plus column, 15
    // x 0.005 = 0.075. For Y, at indexes 4 and 5, the same rule gives 10 x 0.25 = 2.5 and 20 x
    // 0.25 = 5.
    EXPECT_NEAR(data.first[1], 0.05, 1e-4);
    EXPECT_NEAR(data.first[2], 0.075, 1e-4);
    EXPECT_NEAR(data.first[4], 2.5, 1e-3);
    EXPECT_NEAR(data.first[5], 5.0, 1e-3);

    // The second marks are in A0001.EXF by now, so a successful run leaves none of the underscore
    // files. After --write-src both pairs stay.
    for (const char* gone : {"A0001_.SRC", "A0001_.AXS", "A0001_.EXF"}) EXPECT_FALSE(fs::exists(Src(gone))) << gone;
    EXPECT_TRUE(fs::exists(Home() + "EXE/" + kCommandFileName));
    // Two SRC files are compiled for this work, and both result files must end in the good
    // verdict, though the program prints it once.
    EXPECT_EQ(Read(Home() + "EXE/rslt.txt").back(), " entry is correct");
    EXPECT_EQ(Read(Home() + "EXE/rslt1.txt").back(), " entry is correct");
}

void SymmetricXUnsymmetricY(TGrphWork& w)
{
    test::UnsymmetricWork(w);
    w.Curves[1].Points[1].ErrX[2] = {};  // X marks on the minus side only
}

TEST_F(CompileModeTest, ASymmetricXErrorIsKeptBesideUnsymmetricYErrors)
{
    const test::ProcessRun r = Compile(Project("symx.prj", SymmetricXUnsymmetricY));
    ASSERT_EQ(r.status, 0) << r.err;
    const DataView data = DataOf(Read(Src("A0001.EXF")));
    // With a single X error column the Y errors move down one place, to indexes 3 and 4.
    EXPECT_EQ(data.headings, (Lines{"EN", "EN-ERR", "CS", "-CS-ERR", "+CS-ERR"}));
    ASSERT_EQ(data.first.size(), 5u);
    EXPECT_NEAR(data.first[1], 0.05, 1e-4);
    EXPECT_NEAR(data.first[3], 2.5, 1e-3);
    EXPECT_NEAR(data.first[4], 5.0, 1e-3);
}

// The missing name is the only gap, so it alone stops the plain run, and the forced run can still
// reach a correct entry.
void UnnamedCurve(TGrphWork& w)
{
    test::UnsymmetricWork(w);
    w.Curves[1].Name.clear();
}

// Ticks spaced alike on the picture with values 0, 50, 60: not a linear scale.
void NonlinearAxis(TGrphWork& w)
{
    test::UnsymmetricWork(w);
    // The flag, the kind and the second marks change together, so that the work is symmetric
    // throughout and the axis is left as the reason for a refusal.
    w.UnsymErr = false;
    w.Curves[1].Kind = 2;
    for (int i = 1; i <= 2; ++i) w.Curves[1].Points[i].ErrX[2] = w.Curves[1].Points[i].ErrY[2] = {};
    w.YAxes[1].Ticks[1].Value = "0";
    w.YAxes[1].Ticks[2] = {"0100", "0400", "50"};
    w.YAxes[1].Ticks[3].Value = "60";
}

// SymmetricWork as it stands holds an unfinished pair at point 2 of curve 2, which is what this
// test needs.
void UnfinishedPair(TGrphWork& w) { test::SymmetricWork(w); }

TEST_F(CompileModeTest, ExitStatusesTellACorrectEntryARefusalAndAProjectThatCannotBeChecked)
{
    const test::ProcessRun missing = Compile(Home() + "none.prj");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("ERROR: "), std::string::npos);

    const test::ProcessRun unchecked = Compile(Project("pair.prj", UnfinishedPair));
    EXPECT_EQ(unchecked.status, 2) << unchecked.err;

    const std::string unnamed = Project("unnamed.prj", UnnamedCurve);
    const test::ProcessRun stopped = Compile(unnamed);
    EXPECT_EQ(stopped.status, 1);
    EXPECT_NE(stopped.err.find("CURVE 1: NO Curve Name\n"), std::string::npos) << stopped.err;
    EXPECT_EQ(stopped.out, "");
    // The check comes before any writing, so a stopped run leaves no SRC file.
    EXPECT_FALSE(fs::exists(Src("A0001.SRC")));
    const test::ProcessRun forced = Compile(unnamed, true);
    EXPECT_EQ(forced.status, 0) << forced.err;

    // --force passes over the check only: the compiler still refuses the axis, and that gives 1,
    // the same status as a work stopped by the check.
    const test::ProcessRun refused = Compile(Project("nonlinear.prj", NonlinearAxis), true);
    EXPECT_EQ(refused.status, 1) << refused.err;
    EXPECT_EQ(refused.out.find(" entry is correct"), std::string::npos);
    EXPECT_NE(refused.err.find(" nonlinear axis"), std::string::npos) << refused.err;
}

// A base directory named in Latin-1, as old archives are: the command file, the
// compiler and the entry are found by the directory's own bytes.
TEST_F(CompileModeTest, ABaseDirectoryThatIsNotUtf8CompilesLikeAnyOther)
{
    // The hex escape ends at the slash, which is not a hex digit. A lone e9 byte before a slash is
    // not valid UTF-8.
    const std::string latin1 = Home() + "caf\xe9/";
    fs::create_directories(latin1 + "PRJ");
    // Project() saves under Home(), so the file is copied into the installation that TRACELY_HOME
    // is about to name.
    fs::copy_file(Project("unsym.prj", test::UnsymmetricWork), latin1 + "PRJ/unsym.prj");
    // The bytes reach the program through the inherited environment and arguments
    // unchanged; a QString on the way would turn them into UTF-8.
    const QByteArray saved = qgetenv("TRACELY_HOME");
    // The shell started by std::system inherits this process's environment, so the variable has to
    // be set here.
    qputenv("TRACELY_HOME", QByteArray::fromStdString(latin1));
    const std::string command = std::string("'") + TRACELY_EXE + "' --compile '" + latin1 + "PRJ/unsym.prj' >'" +
                                Home() + "out.txt' 2>&1";
    const int status = std::system(command.c_str());
    // Put back at once, because programs started later from this process would inherit the Latin-1
    // directory.
    qputenv("TRACELY_HOME", saved);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(fs::exists(latin1 + "SRC/A0001.EXF"));
    EXPECT_TRUE(fs::exists(latin1 + "EXE/rslt1.txt"));
}

// The command file is the user's once written: one that cannot start the compiler is
// kept and reported.
TEST_F(CompileModeTest, ACommandFileThatCannotRunTheCompilerIsReportedAndKept)
{
    const std::string project = Project("unsym.prj", test::UnsymmetricWork);
    const std::string command = Home() + "EXE/" + kCommandFileName;
    std::string error;
    ASSERT_TRUE(WriteFileReplacing(command, "echo 'no compiler here' >&2\nexit 127\n", error)) << error;
    const test::ProcessRun r = Compile(project);
    // Status 2, since the compiler gave no verdict on the entry. The message carries the script's
    // own error text, so the user can see why the launch failed.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("ERROR: Program Tabulor does not launch: no compiler here"), std::string::npos) << r.err;
    std::string text;
    ASSERT_TRUE(ReadFileText(command, text, error));
    EXPECT_EQ(text, "echo 'no compiler here' >&2\nexit 127\n");
}

// Run by hand, without the digitizer naming the compiler, the command file uses the
// compiler it was written for, whatever bytes its path holds.
TEST(CommandFile, RunsTheCompilerItWasWrittenForFromAPathWithBlanksAndQuotes)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string base = home.path().toStdString() + "/";
    // Each character upsets a different way of quoting: a single quote ends a single-quoted
    // string, a double quote ends a double-quoted one, and $HOME expands inside double quotes.
    const fs::path odd = fs::path(base) / "it's a \"dir\" $HOME";
    fs::create_directories(odd);
    fs::copy_file(TABULOR_EXE, odd / "tabulor");

    RecordingMessages messages;
    TDigitizerSession session(messages);
    LoadSettings(session, base);
    test::UnsymmetricWork(session.Work());
    session.Work().Curves[1].Kind = 2;  // symmetric: one pair of files
    for (int i = 1; i <= 2; ++i) session.Work().Curves[1].Points[i].ErrX[2] = session.Work().Curves[1].Points[i].ErrY[2] = {};
    TSrcAxsPaths paths;
    ASSERT_TRUE(WriteSrcAxs(session, paths)) << ::testing::PrintToString(messages.Texts());
    std::string error;
    ASSERT_TRUE(EnsureCommandFile(session.Paths, (odd / "tabulor").string(), error)) << error;

    // Only the SRC name is passed, so the compiler's path has to come from the command file
    // itself.
    const test::ProcessRun r = test::RunProgram("/bin/sh", {QString::fromStdString(session.Paths.CommandFile), "A0001.SRC"},
                                                home.path(), "/");
    EXPECT_EQ(r.status, 0) << r.err;
    Lines result;
    ASSERT_TRUE(ReadTextLines(session.Paths.ResultFile, result, error)) << error;
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result.back(), " entry is correct");
    EXPECT_TRUE(fs::exists(base + "SRC/A0001.EXF"));
}

}  // namespace
}  // namespace tracely
