// tracely --extract, run as the program itself on a project made with a picture of known
// truth: the points reach the curve and the saved project, each fault gives exit 1 with
// its message and leaves the project file as it was.
#include <gtest/gtest.h>

#include <ostream>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>

#include "curves/colour_extraction.h"
#include "extraction_pictures.h"
#include "model/project_file.h"
#include "model/session.h"
#include "model/settings.h"

namespace tracely {
namespace {

// What one run of the program left behind; the status stays -1 until the run has been read.
struct TRun {
    int Status = -1;
    std::string Out, Err;
};

// Each test gets its own temporary home with a freshly saved project. The program runs as a
// separate process, so the tests see its work only through the exit status, the two output streams
// and the saved file.
class ExtractMode : public ::testing::Test {
protected:
    QTemporaryDir home;
    std::string project;
    test::TGraphPicture graph = test::MakeGraphPicture(true);

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        RecordingMessages messages;
        TDigitizerSession session(messages);
        // The same directory is handed to the program as TRACELY_HOME, so this session and the run
        // share one home.
        LoadSettings(session, home.path().toStdString() + "/");
        TGrphWork& w = session.Work();
        w.Reset("graph.jpg", 0);
        w.EntryNo = "E0001";
        w.XAxisCount = w.YAxisCount = 1;
        // The axes are laid on the frame of the picture. Without --region the search covers their
        // box, which the NoMatchingPixel case expects to see as 60,40,860,560.
        const QRect f = graph.Frame;
        w.XAxes[1].BasicStart = {PadCoord(f.left()), PadCoord(f.bottom())};
        w.XAxes[1].BasicEnd = {PadCoord(f.right()), PadCoord(f.bottom())};
        // Pixel Y grows downwards, so the Y axis starts at the bottom, (60, 560), and ends at the
        // top, (60, 40).
        w.YAxes[1].BasicStart = {PadCoord(f.left()), PadCoord(f.bottom())};
        w.YAxes[1].BasicEnd = {PadCoord(f.left()), PadCoord(f.top())};
        w.CurveCount = 2;
        for (int c = 1; c <= 2; ++c) {
            w.Curves[c].Name = "CURVE";
            w.Curves[c].XAxis = w.Curves[c].YAxis = 1;
            w.Curves[c].Color = 0x00FF00;
        }
        // Both pictures start out equal, so a later difference between them comes from the marks
        // the program drew.
        session.Pictures.Displayed = graph.Image;
        session.Pictures.Unmarked = graph.Image;
        session.ProjectFileName = home.path().toStdString() + "/graph.prj";
        // The project has to be on disk before a test starts the program; a fatal failure in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(SaveProject(session)) << ::testing::PrintToString(messages.Texts());
        project = session.ProjectFileName;
    }

    // Runs the program with --extract, the project and then the given options, and waits until it
    // ends.
    TRun Tracely(QStringList args)
    {
        // Prepended before --extract, so that the final order is --extract, project, options.
        args.prepend(QString::fromStdString(project));
        args.prepend("--extract");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TRACELY_HOME", home.path());
        // Without these variables the program cannot reach a display or inherit a platform choice
        // from the caller, so the extraction has to work without a screen.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
        p.setProcessEnvironment(env);
        p.start(TRACELY_EXE, args);
        EXPECT_TRUE(p.waitForFinished(-1));
        TRun r;
        // A crash is reported as -1 and so cannot pass for the expected exit 1 of a fault.
        r.Status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.Out = p.readAllStandardOutput().toStdString();
        r.Err = p.readAllStandardError().toStdString();
        return r;
    }

    QByteArray ProjectBytes() const
    {
        QFile f(QString::fromStdString(project));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(ExtractMode, AddsTheCurvesPointsSavesTheProjectAndMarksThem)
{
    // The red given here selects the pixels to search for; the curve's own colour, green, is used
    // only for the marks checked below.
    const TRun r = Tracely({"--curve", "2", "--colour", QString::fromStdString(HexColour(test::kRed))});
    ASSERT_EQ(r.Status, 0) << r.Err;
    RecordingMessages messages;
    TDigitizerSession session(messages);
    ASSERT_TRUE(LoadProject(session, project));
    const TCurve& c = session.Work().Curves[2];
    EXPECT_EQ(r.Out, std::to_string(c.PointCount) + " points added to curve 2\n");
    // The red curve spans about 780 pixel columns, from 70 to 850. More than 700 points leaves
    // room for the gaps at crossings and hidden stretches, but not for a coarser step.
    EXPECT_GT(c.PointCount, 700);
    EXPECT_EQ(session.Work().Curves[1].PointCount, 0);
    int worst = 0;
    for (int i = 1; i <= c.PointCount; ++i) {
        const int x = std::stoi(std::string(c.Points[i].P.X)), y = std::stoi(std::string(c.Points[i].P.Y));
        EXPECT_EQ(c.Points[i].P.X.size(), 4u);
        if (i > 1) EXPECT_GE(x, std::stoi(std::string(c.Points[i - 1].P.X)));
        // The distance is rounded before it is compared, so a worst value of 1 admits distances
        // below 1.5 pixels.
        worst = std::max(worst, static_cast<int>(std::round(test::DistanceTo(graph.RedTruth, QPointF(x, y)))));
    }
    EXPECT_LE(worst, 1);
    // The displayed picture carries the marks in the curve's colour, the clean copy not.
    const int x = std::stoi(std::string(c.Points[1].P.X)), y = std::stoi(std::string(c.Points[1].P.Y));
    // Two pixels right of the point lies on its mark. Both comparisons are exact, so the pictures
    // must come back from the project without loss at this pixel.
    EXPECT_EQ(session.Pictures.Displayed.pixel(x + 2, y), qRgb(0, 255, 0));
    EXPECT_EQ(session.Pictures.Unmarked.pixel(x + 2, y), graph.Image.pixel(x + 2, y));

    // Again: every point is there already.
    const TRun again = Tracely({"--curve", "2", "--colour", QString::fromStdString(HexColour(test::kRed))});
    EXPECT_EQ(again.Status, 0) << again.Err;
    EXPECT_EQ(again.Out, "0 points added to curve 2 (" + std::to_string(c.PointCount) + " already in it)\n");
}

TEST_F(ExtractMode, MarkersInARegionWithASizeRange)
{
    // The region names its right edge first, 320 before 100, so corners in either order must be
    // accepted.
    const TRun r = Tracely({"--curve", "1", "--colour", QString::fromStdString(HexColour(test::kGreen)), "--mode",
                            "markers", "--size", "30,100", "--region", "320,40,100,560", "--tolerance", "80"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    // The markers between x 100 and 320: 110.3, 172.0, 233.7 and 295.4.
    EXPECT_EQ(r.Out, "4 points added to curve 1\n");
}

struct TFault {
    const char* Name;
    // Options only; Tracely puts --extract and the project in front of them.
    std::vector<const char*> Args;
    // Text that must occur somewhere in the error output.
    const char* Message;
};
// Cases print their names in the test runner.
void PrintTo(const TFault& c, std::ostream* os) { *os << c.Name; }


// ExtractMode already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ExtractModeFault : public ExtractMode, public ::testing::WithParamInterface<TFault> {};

TEST_P(ExtractModeFault, ExitsWithOneAndTheMessageAndLeavesTheProject)
{
    const QByteArray before = ProjectBytes();
    QStringList args;
    for (const char* a : GetParam().Args) args << a;
    const TRun r = Tracely(args);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    // A search rather than an equality, because some messages go on with text that varies, such as
    // what follows "there is no curve 3 in ".
    EXPECT_NE(r.Err.find(GetParam().Message), std::string::npos) << r.Err;
    EXPECT_EQ(ProjectBytes(), before);
}

// Several cases sit just past a limit: 256 is one above the largest tolerance, and x 900 is one
// past the last column of a picture 900 pixels wide. NothingFound searches the single row y = 300
// and expects another message than NoMatchingPixel, whose colour does not occur at all. The names
// become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractModeFault,
    ::testing::Values(
        TFault{"NoSuchCurve", {"--curve", "3", "--colour", "D21E28"}, "there is no curve 3 in "},
        TFault{"RegionOutsideThePicture", {"--curve", "1", "--colour", "D21E28", "--region", "10,10,900,100"},
               "The region 10,10,900,100 lies outside the picture (900 x 600 pixels)"},
        TFault{"NoMatchingPixel", {"--curve", "1", "--colour", "00FFFF", "--tolerance", "20"},
               "No pixel of the colour 00FFFF within the tolerance 20 in the region 60,40,860,560"},
        TFault{"NothingFound", {"--curve", "1", "--colour", "D21E28", "--region", "60,300,860,300"},
               "no point found in the region; left out: "},
        TFault{"ToleranceTooLarge", {"--curve", "1", "--colour", "D21E28", "--tolerance", "256"},
               "--tolerance needs a whole number from 0 to 255: 256"},
        TFault{"BadMode", {"--curve", "1", "--colour", "D21E28", "--mode", "curve"}, "--mode needs line or markers: curve"},
        TFault{"BadSize", {"--curve", "1", "--colour", "D21E28", "--size", "9,4"}, "--size needs MIN,MAX with 1 <= MIN <= MAX: 9,4"},
        TFault{"BadStep", {"--curve", "1", "--colour", "D21E28", "--step", "0.5"}, "--step needs a whole number of pixels, at least 1: 0.5"},
        TFault{"BadRegion", {"--curve", "1", "--colour", "D21E28", "--region", "1,2,3"}, "--region needs four pixel coordinates X1,Y1,X2,Y2: 1,2,3"},
        TFault{"BadColour", {"--curve", "1", "--colour", "red"}, "--colour needs six hexadecimal digits RRGGBB: red"},
        TFault{"NoColour", {"--curve", "1"}, "--colour is missing"},
        TFault{"UnknownOption", {"--curve", "1", "--colour", "D21E28", "--color", "x"}, "unknown option --color"}),
    [](const ::testing::TestParamInfo<TFault>& i) { return std::string(i.param.Name); });

}  // namespace
}  // namespace tracely
