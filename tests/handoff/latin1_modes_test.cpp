// The headless modes in a base directory named in Latin-1, as old archives are: the
// program is given the directory and the project by their bytes and must reach the same
// files, never a UTF-8 twin of their names.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <filesystem>

#include "byte_path_run.h"
#include "handoff_fixtures.h"
#include "model/file_io.h"
#include "model/project_file.h"
#include "model/session.h"
#include "model/settings.h"

namespace tracely {
namespace {

namespace fs = std::filesystem;

class Latin1Modes : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    std::string base;  // ends with "/"

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        base = tmp.path().toStdString() + "/caf\xE9/";
        fs::create_directories(base + "PRJ");
    }
    // Qt lists no name that is not UTF-8, so the temporary directory cannot remove it.
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(base, ec);
    }

    // A project of the base directory's PRJ folder, saved as the window would.
    std::string Save(const std::string& name, void (*fill)(TGrphWork&), const QImage& picture = QImage())
    {
        RecordingMessages messages;
        TDigitizerSession session(messages);
        LoadSettings(session, base);
        fill(session.Work());
        session.Pictures.Displayed = session.Pictures.Unmarked = picture;
        session.ProjectFileName = base + "PRJ/" + name;
        EXPECT_TRUE(SaveProject(session)) << ::testing::PrintToString(messages.Texts());
        return session.ProjectFileName;
    }

    test::ByteRun Tracely(const std::vector<std::string>& args) const { return test::RunWithBytes(TRACELY_EXE, args, base); }

    // Nothing was made beside the base directory under another spelling of its name.
    void ExpectNoTwin() const
    {
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmp.path().toStdString())) ++entries;
        EXPECT_EQ(entries, 1);
    }
};

void NoEntryNumber(TGrphWork& w)
{
    test::UnsymmetricWork(w);
    w.EntryNo.clear();
}

// Without an entry number the SRC files are named after the project, here in Latin-1:
// the name reaches the command file and the compiler as its own bytes.
TEST_F(Latin1Modes, CompileFindsTheSrcFilesNamedAfterALatin1Project)
{
    const std::string project = Save("fig\xE9.prj", NoEntryNumber);
    const test::ByteRun r = Tracely({"--compile", project, "--force"});
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_TRUE(IsRegularFile(base + "SRC/fig\xE9.SRC"));
    EXPECT_TRUE(IsRegularFile(base + "EXE/rslt1.txt"));  // the second entry's run
    EXPECT_TRUE(IsRegularFile(base + "SRC/fig\xE9.EXF")) << r.out;
    EXPECT_NE(r.out.find(base + "SRC/fig\xE9.EXF"), std::string::npos) << r.out;
    ExpectNoTwin();
}

// A program installed in a directory named in Latin-1 runs the compiler beside it.
TEST_F(Latin1Modes, CompileRunsTheCompilerBesideAProgramInALatin1Directory)
{
    const std::string bin = tmp.path().toStdString() + "/caf\xE9/bin\xE9/";
    fs::create_directories(bin);
    for (const char* program : {TRACELY_EXE, TABULOR_EXE}) {
        const fs::path to = fs::path(bin) / fs::path(program).filename();
        std::error_code ec;
        fs::create_hard_link(program, to, ec);
        if (ec) fs::copy_file(program, to);
    }
    const std::string project = Save("unsym.prj", test::UnsymmetricWork);
    const test::ByteRun r = test::RunWithBytes(bin + "tracely", {"--compile", project}, base);
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_TRUE(IsRegularFile(base + "SRC/A0001.EXF"));
    ExpectNoTwin();
}

// A picture with one straight red line inside the frame of the axes.
QImage RedLinePicture()
{
    QImage image(200, 120, QImage::Format_ARGB32);
    image.fill(qRgb(255, 255, 255));
    for (int x = 30; x <= 170; ++x) image.setPixel(x, 60, qRgb(255, 0, 0));
    return image;
}

void OneCurveFramed(TGrphWork& w)
{
    w.Reset("line.png", 0);
    w.EntryNo = "E0001";
    w.XAxisCount = w.YAxisCount = 1;
    w.XAxes[1].BasicStart = test::Pt("0020", "0100");
    w.XAxes[1].BasicEnd = test::Pt("0180", "0100");
    w.YAxes[1].BasicStart = test::Pt("0020", "0100");
    w.YAxes[1].BasicEnd = test::Pt("0020", "0020");
    w.CurveCount = 1;
    w.Curves[1].Name = "LINE";
    w.Curves[1].XAxis = w.Curves[1].YAxis = 1;
    w.Curves[1].Color = 0x0000FF;
}

TEST_F(Latin1Modes, ExtractAddsThePointsToTheLatin1ProjectItself)
{
    const std::string project = Save("l\xEDnea.prj", OneCurveFramed, RedLinePicture());
    const test::ByteRun r = Tracely({"--extract", project, "--curve", "1", "--colour", "FF0000", "--step", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    RecordingMessages messages;
    TDigitizerSession session(messages);
    ASSERT_TRUE(LoadProject(session, project)) << ::testing::PrintToString(messages.Texts());
    EXPECT_GT(session.Work().Curves[1].PointCount, 5);
    EXPECT_EQ(r.out, std::to_string(session.Work().Curves[1].PointCount) + " points added to curve 1\n");
    ExpectNoTwin();
}

}  // namespace
}  // namespace tracely
