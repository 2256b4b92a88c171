// The headless modes run as the program itself, without a display, on project files.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "handoff_fixtures.h"
#include "model/project_file.h"
#include "model/session.h"
#include "model/settings.h"

namespace tracely {
namespace {

namespace fs = std::filesystem;

// Runs the built program with --validate or --write-src and checks its exit status, its output and
// the files it leaves. Project() fills a work in memory and saves it; Tracely() then starts the
// program on that file with TRACELY_HOME set to the same directory, so both sides work on one
// installation. The last test hands the written SRC files on to the real compiler. gtest builds a
// new fixture for each test, so no files pass from one test to another.
struct ProcessRun {
    int status = -1;
    std::string out;
    std::string err;
};

class BatchModesTest : public ::testing::Test {
protected:
    QTemporaryDir home;

    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    std::string Home() const { return home.path().toStdString() + "/"; }

    // Saves a work built by `fill` as a project file of the temporary installation.
    std::string Project(const std::string& name, void (*fill)(TGrphWork&))
    {
        // This session ends with the call, so the saved file is all that the program gets to see
        // of the work.
        RecordingMessages messages;
        TDigitizerSession session(messages);
        LoadSettings(session, Home());
        fill(session.Work());
        session.ProjectFileName = Home() + name;
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, and this method
        // returns a string.
        EXPECT_TRUE(SaveProject(session)) << ::testing::PrintToString(messages.Texts());
        return session.ProjectFileName;
    }

    ProcessRun Tracely(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TRACELY_HOME", home.path());
        // With these variables gone, a mode that needed a window system would fail here even on a
        // desktop machine.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
        p.setProcessEnvironment(env);
        p.start(TRACELY_EXE, args);
        EXPECT_TRUE(p.waitForFinished(-1));
        ProcessRun r;
        // A crash becomes -1, apart from the statuses 0, 1 and 2 that the tests expect, since
        // exitCode() means something only after a normal exit.
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }
};

// Leaves three gaps: the entry number, the X units and the name of curve 2. The validate test
// expects one line for each, in that order.
void IncompleteWork(TGrphWork& w)
{
    test::SymmetricWork(w);
    w.EntryNo.clear();
    w.XVar.Units.clear();
    w.Curves[2].MinMax = false;  // its unfinished pair would stop the check
    w.Curves[2].Kind = 2;
    w.Curves[2].Name.clear();
}

TEST_F(BatchModesTest, ValidatePrintsTheDiagnosticListAndExitsByIt)
{
    const ProcessRun bad = Tracely({"--validate", QString::fromStdString(Project("bad.prj", IncompleteWork))});
    EXPECT_EQ(bad.status, 1) << bad.err;
    EXPECT_EQ(bad.out, "NO Entry Number\nX Axis: NO Units\nCURVE 2: NO Curve Name\n");

    const ProcessRun good = Tracely({"--validate", QString::fromStdString(Project("good.prj", test::UnsymmetricWork))});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.out, "");
}

// Status 2 tells that no verdict was reached, in contrast to 1 for a work that was checked and has
// gaps. The reason goes to standard error.
TEST_F(BatchModesTest, ValidateCannotCheckAMissingProjectOrAnUnfinishedPair)
{
    const ProcessRun missing = Tracely({"--validate", QString::fromStdString(Home() + "none.prj")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("ERROR: "), std::string::npos);

    const ProcessRun unfinished = Tracely({"--validate", QString::fromStdString(Project("mm.prj", test::SymmetricWork))});
    EXPECT_EQ(unfinished.status, 2);
    EXPECT_NE(unfinished.err.find("ERROR: CURVE 2: point 2"), std::string::npos) << unfinished.err;
    EXPECT_EQ(unfinished.out, "");
}

TEST_F(BatchModesTest, WriteSrcWritesBothPairsIntoTheSrcDirectoryAndPrintsThem)
{
    const std::string project = Project("work.prj", test::UnsymmetricWork);
    const ProcessRun r = Tracely({"--write-src", QString::fromStdString(project)});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string src = Home() + "SRC/";
    // The order counts: the plain pair comes first, then the pair with the underscore, with SRC
    // before AXS in each.
    EXPECT_EQ(r.out, src + "A0001.SRC\n" + src + "A0001.AXS\n" + src + "A0001_.SRC\n" + src + "A0001_.AXS\n");
    for (const char* f : {"A0001.SRC", "A0001.AXS", "A0001_.SRC", "A0001_.AXS"}) {
        // Binary streams make line endings count in the comparison. A0001_.AXS has no golden file
        // of its own, as it must equal A0001.AXS byte for byte.
        std::ifstream got(src + f, std::ios::binary), want(std::string(TRACELY_GOLDEN_DIR) + "/" +
                                                          (std::string(f) == "A0001_.AXS" ? "A0001.AXS" : f),
                                                          std::ios::binary);
        std::stringstream g, w;
        g << got.rdbuf();
        w << want.rdbuf();
        EXPECT_EQ(g.str(), w.str()) << f;
    }
    // The project was saved where it was read from, not under the entry number.
    EXPECT_FALSE(fs::exists(Home() + "PRJ/A0001.prj"));
}

TEST_F(BatchModesTest, WriteSrcFailureIsALineOnStandardErrorAndANonZeroExit)
{
    // The lambda captures nothing, so it converts to the plain function pointer that Project()
    // takes.
    const ProcessRun r = Tracely({"--write-src", QString::fromStdString(Project("empty.prj", [](TGrphWork& w) {
                               w.Reset("", 1);
                               w.EntryNo = "99999";
                           }))});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "ERROR: Curves are undetermined\n");
    EXPECT_EQ(r.out, "");
    // is_empty throws for a path that does not exist, so the SRC directory must be there and hold
    // no partly written pair.
    EXPECT_TRUE(fs::is_empty(Home() + "SRC"));
}

}  // namespace
}  // namespace tracely

namespace tracely {
namespace {

// What the digitizer writes, the compiler turns into an entry: each SRC file written by
// --write-src compiles, from the EXE directory as the command file runs it.
TEST_F(BatchModesTest, WrittenFilesCompileToAnEntry)
{
    struct Case {
        const char* project;
        void (*fill)(TGrphWork&);
        std::vector<std::string> srcNames;
    };
    const std::vector<Case> cases = {{"sym.prj", test::SymmetricWork, {"12345.SRC"}},
                                     {"unsym.prj", test::UnsymmetricWork, {"A0001_.SRC", "A0001.SRC"}}};
    for (const Case& c : cases) {
        const ProcessRun written = Tracely({"--write-src", QString::fromStdString(Project(c.project, c.fill))});
        ASSERT_EQ(written.status, 0) << written.err;
        for (const std::string& name : c.srcNames) {
            QProcess compiler;
            compiler.setWorkingDirectory(QString::fromStdString(Home() + "EXE"));
            compiler.start(TABULOR_EXE, {});
            // The first line names the file to compile, and the twenty newlines answer any later
            // reads with empty lines. Closing the channel then gives end of input, so the compiler
            // cannot wait for more.
            compiler.write(QByteArray::fromStdString(name + "\n" + std::string(20, '\n')));
            compiler.closeWriteChannel();
            ASSERT_TRUE(compiler.waitForFinished(-1));
            const std::string out = compiler.readAllStandardOutput().toStdString();
            EXPECT_EQ(compiler.exitCode(), 0) << name << "\n" << out;
            EXPECT_TRUE(out.ends_with(" entry is correct\n")) << name << "\n" << out;
            // The name is cut at the dot: A0001_.SRC must give A0001_.EXF.
            const std::string exf = Home() + "SRC/" + name.substr(0, name.find('.')) + ".EXF";
            EXPECT_TRUE(fs::exists(exf)) << exf;
        }
    }
}

}  // namespace
}  // namespace tracely
