// A project file read on a thread of its own: it gives the same work and pictures as a
// read at once, tells its progress up to the file's size and its end once, and hands
// out no work when it fails or is stopped.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/project_file.h"
#include "workspace/project_read_job.h"

namespace tracely {
namespace {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string FileBytes(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The seed goes into red and blue, so two pictures of the same size differ in every pixel and a
// mix-up of the displayed and the unmarked one is noticed.
QImage Picture(int w, int h, int seed)
{
    QImage p(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.setPixel(x, y, qRgba((x + seed) & 0xFF, y & 0xFF, seed & 0xFF, 0xFF));
    return p;
}

class ProjectReadJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("work.prj").toStdString();
        // The session lives only in this function; the tests see nothing but the file it saves.
        // Variables, axes, ticks, curves and points are filled from index 1.
        TDigitizerSession s(messages_);
        s.ResetWork("/pics/fig3.png", 0);
        TGrphWork& w = s.Work();
        w.EntryNo = "12345";
        w.VarCount = 1;
        w.Vars[1] = {"EN", "MEV"};
        w.XAxisCount = w.YAxisCount = 1;
        w.XAxes[1].BasicStart = {"0010", "0020"};
        w.XAxes[1].TickCount = 1;
        w.XAxes[1].Ticks[1] = {"0030", "0040", "1.5"};
        w.CurveCount = 2;
        for (int c = 1; c <= 2; ++c) {
            TCurve& curve = w.Curves[c];
            curve.Name = "curve " + std::to_string(c);
            curve.XAxis = curve.YAxis = 1;
            curve.Kind = c == 2 ? 6 : 2;  // as a load derives it, so that a save gives the same bytes
            curve.PointCount = 300;
            // Point 7 lies at x = 7, y = 14, so the points already ascend in x.
            for (int p = 1; p <= curve.PointCount; ++p) {
                TCrvPnt pt;
                pt.P = {PadCoord(p), PadCoord(2 * p)};
                if (c == 2) pt.ErrY[2] = {PadCoord(p), p == 7 ? "12" : PadCoord(2 * p + 3)};  // one text not four digits
                curve.Points[p] = pt;
            }
        }
        s.Pictures.Displayed = Picture(700, 500, 1);
        s.Pictures.Unmarked = Picture(700, 500, 2);
        // SaveProject takes no path of its own, so the name must be set before the call.
        s.ProjectFileName = path_;
        ASSERT_TRUE(SaveProject(s));
    }

    // The bytes a session's work and pictures save to.
    std::string SavedBytes(const TGrphWork& work, const TWorkPictures& pictures, const std::string& name)
    {
        TDigitizerSession s(messages_);
        s.Work() = work;
        s.Pictures = pictures;
        s.ProjectFileName = dir_.filePath(QString::fromStdString(name)).toStdString();
        // A failed save gives an empty string. Callers must check for that, or two failed saves
        // would compare as equal.
        return SaveProject(s) ? FileBytes(s.ProjectFileName) : std::string();
    }

    RecordingMessages messages_;
    QTemporaryDir dir_;
    std::string path_;
};

TEST_F(ProjectReadJobTest, GivesTheWorkAndPicturesThatALoadAtOnceGives)
{
    // Both callbacks may be left empty. The tests ask for Error() first and rely on it to return
    // only once the reading has ended.
    TProjectReadJob job(path_, {}, {});
    ASSERT_EQ(job.Error(), "");
    std::unique_ptr<TLoadedProject> read = job.TakeProject();
    ASSERT_TRUE(read);

    TDigitizerSession atOnce(messages_);
    ASSERT_TRUE(LoadProject(atOnce, path_));
    EXPECT_EQ(read->Work.Curves[2].Kind, atOnce.Work().Curves[2].Kind);
    // The setup does not set this flag, so the read has to provide it as a load does.
    EXPECT_TRUE(read->Work.XAxes[1].InUse);
    EXPECT_TRUE(read->Pictures.Displayed == atOnce.Pictures.Displayed);
    EXPECT_TRUE(read->Pictures.Unmarked == atOnce.Pictures.Unmarked);
    const std::string bytes = SavedBytes(read->Work, read->Pictures, "read.prj");
    EXPECT_FALSE(bytes.empty());
    // Compared with == inside EXPECT_TRUE, so that a failure does not print whole project files.
    EXPECT_TRUE(bytes == SavedBytes(atOnce.Work(), atOnce.Pictures, "at-once.prj"));
    EXPECT_TRUE(bytes == FileBytes(path_));
}

TEST_F(ProjectReadJobTest, TellsItsProgressUpToTheFileSizeAndItsEndOnce)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> steps;  // only the reading thread writes it
    std::atomic<int> ended{0};
    TProjectReadJob job(
        path_,
        [&](std::int64_t done, std::int64_t total) {
            // The return value tells the job whether to go on; false stops it, as the test further
            // down does. The vector needs no lock, since it is looked at only after Error() has
            // returned.
            steps.emplace_back(done, total);
            return true;
        },
        [&] { ++ended; });
    ASSERT_EQ(job.Error(), "");
    EXPECT_EQ(ended.load(), 1);
    ASSERT_GE(steps.size(), 3u);  // the two curves and the end at least
    const auto size = static_cast<std::int64_t>(FileBytes(path_).size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The total must be the file's size from the first call on, and the amount done may repeat
        // but not go back.
        EXPECT_EQ(steps[i].second, size);
        if (i > 0) EXPECT_GE(steps[i].first, steps[i - 1].first);
    }
    EXPECT_EQ(steps.back().first, size);
}

TEST_F(ProjectReadJobTest, HandsOutNoWorkWhenStoppedOrUnreadable)
{
    std::atomic<int> ended{0};
    // Refuses to go on at the first progress call, so the reading stops before its end.
    TProjectReadJob stopped(path_, [](std::int64_t, std::int64_t) { return false; }, [&] { ++ended; });
    EXPECT_EQ(stopped.Error(), "the reading was stopped");
    EXPECT_FALSE(stopped.TakeProject());

    QFile cut(QString::fromStdString(path_));
    ASSERT_TRUE(cut.resize(cut.size() - 1000));  // the unmarked picture's last rows missing
    // The file still begins as a good project and fails only near its end, when most of the work
    // has been read. Even then no part of it may be handed out.
    TProjectReadJob shortFile(path_, {}, [&] { ++ended; });
    EXPECT_NE(shortFile.Error(), "");
    EXPECT_FALSE(shortFile.TakeProject());

    TProjectReadJob missing(dir_.filePath("missing.prj").toStdString(), {}, [&] { ++ended; });
    EXPECT_NE(missing.Error(), "");
    EXPECT_FALSE(missing.TakeProject());
    // One counter serves all three jobs: stopped, cut short and missing each report their end
    // exactly once.
    EXPECT_EQ(ended.load(), 3);
}

TEST_F(ProjectReadJobTest, StopAfterTheEndKeepsWhatWasRead)
{
    TProjectReadJob job(path_, {}, {});
    ASSERT_EQ(job.Error(), "");
    // A stop that comes too late must neither set an error nor take the project away, as can
    // happen when the user cancels just as the reading finishes.
    job.Stop();
    EXPECT_EQ(job.Error(), "");
    EXPECT_TRUE(job.TakeProject());
}

}  // namespace
}  // namespace tracely
