// A large project read in the background: the window paints before the last project has
// come in, shows the read's progress, and refuses every input that could change the work
// until the read has ended; closing meanwhile keeps the project file as it was; the work
// read is the one a read at once gives; the project named on the command line comes in
// place of the last one. The read is held at its first step until the test lets it go.
#include <QtTest>

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "main_frm_fixture.h"
#include "workspace/ui/button_pages.h"
#include "workspace/ui/img_view.h"

using namespace tracely;

namespace {

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Holds the read at its first step until opened.
class ReadGate {
public:
    bool Pass()
    {
        std::unique_lock lock(m_);
        arrived_ = true;
        cv_.notify_all();
        cv_.wait(lock, [this] { return open_; });
        return true;
    }
    void WaitUntilHeld()
    {
        std::unique_lock lock(m_);
        cv_.wait(lock, [this] { return arrived_; });
    }
    void Open()
    {
        std::lock_guard lock(m_);
        open_ = true;
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool arrived_ = false, open_ = false;
};

// Counts the paint events of a window and the controls in it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == window_) ++count;
        return false;
    }

private:
    QWidget* window_;
};

void Spin(const std::function<bool()>& done)
{
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

// A main window whose background reads pass `gate` (open unless told otherwise).
class ReadWindow {
public:
    explicit ReadWindow(bool held = false)
    {
        if (!held) gate.Open();
    }
    ~ReadWindow() { gate.Open(); }  // a read still held ends, so that the window can stop it
    TMainFrm* operator->() { return window.get(); }
    void WaitForReadEnd() { Spin([this] { return !hooked->Reading(); }); }

    ReadGate gate;
    THookedWindow<> hooked{[this](TMainFrmHooks& hooks) {
        hooks.ReadProgress = [this](std::int64_t, std::int64_t) { return gate.Pass(); };
    }};
    RecordingMessages& messages = hooked.messages;
    FakeDialogs& dialogs = hooked.dialogs;
    std::unique_ptr<TMainFrm>& window = hooked.window;
};

// A project above the size read at once (two 700 x 500 pictures), in the PRJ directory of
// `home`; with `last`, the settings name it as the last project.
std::string LeaveLargeProject(const std::string& home, const std::string& entry, bool last = true)
{
    RecordingMessages messages;
    TDigitizerSession earlier(messages);
    LoadSettings(earlier, home);
    const std::string lastBefore = earlier.ProjectFileName;
    earlier.ResetWork("", 1);
    earlier.Work().EntryNo = entry;
    earlier.Work().XAxisCount = 1;
    earlier.Work().CurveCount = 1;
    TCurve& curve = earlier.Work().Curves[1];
    curve.Name = "sigma";
    curve.XAxis = curve.YAxis = 1;
    curve.Kind = 2;
    curve.PointCount = 50;
    for (int p = 1; p <= curve.PointCount; ++p) curve.Points[p].P = {PadCoord(p * 5), PadCoord(400 - p * 3)};
    earlier.Pictures.Displayed = TestPicture(700, 500);
    earlier.Pictures.Unmarked = TestPicture(700, 500);
    if (!SaveProject(earlier)) return {};
    const std::string path = earlier.ProjectFileName;
    if (!last) earlier.ProjectFileName = lastBefore;
    if (!SaveSettings(earlier)) return {};
    return path;
}

// The bytes `work` and `pictures` save to.
std::string SavedBytes(const TGrphWork& work, const TWorkPictures& pictures, const std::string& path)
{
    RecordingMessages messages;
    TDigitizerSession s(messages);
    s.Work() = work;
    s.Pictures = pictures;
    s.ProjectFileName = path;
    return SaveProject(s) ? FileBytes(path) : std::string();
}

}  // namespace

class ProjectReadWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("TRACELY_HOME", home_->path().toUtf8());
    }

    void cleanup() { qunsetenv("TRACELY_HOME"); }

    void theWindowPaintsBeforeTheLastProjectComesInAndThenShowsItsEntry()
    {
        const std::string project = LeaveLargeProject(home(), "12345");
        QVERIFY(std::filesystem::file_size(project) > std::uintmax_t(TMainFrm::kBackgroundReadBytes));
        ReadWindow w(true);
        PaintCounter paints(w.window.get());
        w->show();
        w.gate.WaitUntilHeld();
        Spin([&] { return paints.count > 0; });
        // Painted, and the project is still being read: nothing of it is in the window.
        QVERIFY(w->Reading());
        QVERIFY(!w->Initialized());
        QVERIFY(w->Session().Pictures.Displayed.isNull());
        QCOMPARE(w->MnPg->CurrentPage(), w->TtlSht);
        for (int page : {TMainFrm::ImgPage, TMainFrm::CmnPage, TMainFrm::AxPage, TMainFrm::CrvPage})
            QVERIFY(!w->MnPg->IsButtonVisible(page));
        auto* bar = w.window->findChild<QProgressBar*>("LdPrgBr");
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(bar->accessibleName(), QString("Loading Project"));
        QVERIFY(w->ValBr->currentMessage().contains("12345.prj"));

        QSignalSpy ended(w.window.get(), &TMainFrm::ReadEnded);
        w.gate.Open();
        w.WaitForReadEnd();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].toBool(), true);
        // As a start that reads its last project at once shows it.
        QVERIFY(w->Initialized());
        QVERIFY(!w->StartPage());
        QCOMPARE(w->MnPg->CurrentPage(), w->CmnTab);
        QCOMPARE(w->EntrEdt->text(), QString("12345"));
        QCOMPARE(w->DigitState(), 1);
        QCOMPARE(w->ImgWidth(), 700);
        QVERIFY(w->MnPg->IsButtonVisible(TMainFrm::CmnPage));
        QVERIFY(!bar->isVisible());
        QVERIFY(w->cmSave->isEnabled() && w->MnPg->isEnabled() && w->Img->isEnabled());
        QVERIFY(!w->imgAdj->isEnabled());  // the actions' own rules are back
        QVERIFY(w.messages.shown.empty());

        // The work read is the one a read at once gives.
        RecordingMessages messages;
        TDigitizerSession atOnce(messages);
        QVERIFY(LoadProject(atOnce, project));
        const std::string read = SavedBytes(w->Session().Work(), w->Session().Pictures, home() + "read.prj");
        QVERIFY(!read.empty());
        QVERIFY(read == SavedBytes(atOnce.Work(), atOnce.Pictures, home() + "at-once.prj"));
        QVERIFY(read == FileBytes(project));
    }

    // An "Open" of a large project while a work is shown: the old work stays shown and
    // nothing can change it until the read has ended; then the project read is the work,
    // or, when it cannot be read, the window is as it was.
    void nothingChangesTheWorkWhileAProjectIsRead_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("a project that reads") << false;
        QTest::newRow("a damaged project") << true;
    }
    void nothingChangesTheWorkWhileAProjectIsRead()
    {
        QFETCH(bool, damaged);
        const std::string first = LeaveProject(home(), "11111");
        std::string next = LeaveLargeProject(home(), "22222", false);
        if (damaged) {
            QFile file(QString::fromStdString(next));
            QVERIFY(file.resize(file.size() - 100));
        }
        ReadWindow w(true);
        w->show();
        QCOMPARE(w->EntrEdt->text(), QString("11111"));  // a small last project is read at once
        w->NxtVrBtn->click();
        QCOMPARE(w->MnPg->CurrentPage(), w->AxTab);
        w.dialogs.openNames = {next};
        w->cmOpenExecute();
        w.gate.WaitUntilHeld();
        QVERIFY(w->Reading());
        // An input mode armed (as before the read) would take a click on the picture.
        w->Modes().PressAxisButton(true, TAxisMode::Basic, w->Session().Work().XAxes[1]);

        // Every action but "Exit" refuses, whatever its own rules say meanwhile.
        w->UpdateActions();
        for (QAction* top : w->menuBar()->actions())
            for (QAction* a : top->menu()->actions())
                if (!a->isSeparator()) QVERIFY2(a->isEnabled() == (a == w->cmExit), qPrintable(a->text()));
        for (const char* button : {"NewBtn", "OpnBtn", "SvBtn", "EXFBtn"})
            QVERIFY2(!w.window->findChild<QWidget*>(button)->isEnabled(), button);
        QVERIFY(w.window->findChild<QWidget*>("ExtBtn")->isEnabled());
        w.dialogs.openNames = {first};
        w->cmOpen->trigger();
        QTest::keyClick(w.window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(w.dialogs.openNames.size(), std::size_t(1));  // no dialog was asked
        QVERIFY(!w->OpenProjectFile(first));
        // The panels, the picture and the zoom take no input; nor do the picture's keys.
        QVERIFY(!w->MnPg->isEnabled() && !w->ImgBx->isEnabled() && !w->ScaleBar->isEnabled());
        QWidget* viewport = w->Img->viewport();
        QEnterEvent enter({5, 5}, {5, 5}, viewport->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(viewport, &enter);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, {5, 5});
        w->Img->LeftClickAt({5, 5});  // as Enter over the picture clicks
        QVERIFY(w->Session().Work().XAxes[1].BasicStart.X.empty());
        QCOMPARE(w->Session().Work().EntryNo, std::string("11111"));
        QCOMPARE(w->Session().ProjectFileName, first);

        w.gate.Open();
        w.WaitForReadEnd();
        QVERIFY(w->MnPg->isEnabled() && w->cmOpen->isEnabled() && w->cmSave->isEnabled());
        if (damaged) {
            QCOMPARE(w.messages.shown.size(), std::size_t(1));
            QVERIFY(w.messages.shown[0].text.find(next) != std::string::npos);
            QCOMPARE(w->Session().ProjectFileName, first);
            QCOMPARE(w->EntrEdt->text(), QString("11111"));
            QCOMPARE(w->MnPg->CurrentPage(), w->AxTab);
        } else {
            QVERIFY(w.messages.shown.empty());
            QCOMPARE(w->Session().ProjectFileName, next);
            QCOMPARE(w->EntrEdt->text(), QString("22222"));
            QCOMPARE(w->DigitState(), 1);
        }
    }

    void closingDuringTheReadKeepsTheProjectFile()
    {
        const std::string project = LeaveLargeProject(home(), "12345");
        const std::string bytes = FileBytes(project);
        {
            ReadWindow w(true);
            w->show();
            w.gate.WaitUntilHeld();
            // "No" keeps the window, and the read goes on.
            QVERIFY(!w->close());
            QVERIFY(w->Reading());
            // "Yes" stops the read (let go, it may also have ended by then) and saves nothing.
            w.messages.answers = {true};
            w.gate.Open();
            QVERIFY(w->close());
            QVERIFY(!w->Reading());
            QVERIFY(w->Session().Pictures.Displayed.isNull());
            QCOMPARE(w.messages.Texts(), (std::vector<std::string>{"Exit Tracely?", "Exit Tracely?"}));
        }
        QVERIFY(FileBytes(project) == bytes);
        RecordingMessages messages;
        TDigitizerSession next(messages);
        LoadSettings(next, home());
        QCOMPARE(next.ProjectFileName, project);  // the next start reads it again
    }

    void closingAnsweredNoLetsTheReadEndInTheWork()
    {
        LeaveLargeProject(home(), "12345");
        ReadWindow w(true);
        w->show();
        w.gate.WaitUntilHeld();
        QVERIFY(!w->close());
        w.gate.Open();
        w.WaitForReadEnd();
        QCOMPARE(w->EntrEdt->text(), QString("12345"));
        QVERIFY(w->isVisible());
    }

    // The project named on the command line is read in place of the last one and is then
    // the one reopened; when it cannot be read, the last project is read as usual.
    void theProjectNamedAtTheStartComesInPlaceOfTheLastOne_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("a project that reads") << false;
        QTest::newRow("a damaged project") << true;
    }
    void theProjectNamedAtTheStartComesInPlaceOfTheLastOne()
    {
        QFETCH(bool, damaged);
        const std::string named = LeaveLargeProject(home(), "22222", false);
        const std::string last = LeaveLargeProject(home(), "11111");
        if (damaged) {
            QFile file(QString::fromStdString(named));
            QVERIFY(file.resize(file.size() - 100));
        }
        const std::string lastBytes = FileBytes(last);
        ReadWindow w;
        w->OpenAtFirstShow(named);
        w->show();
        w.WaitForReadEnd();
        QCOMPARE(w->MnPg->CurrentPage(), w->CmnTab);
        QCOMPARE(w->DigitState(), 1);
        QCOMPARE(w->EntrEdt->text(), QString(damaged ? "11111" : "22222"));
        QCOMPARE(w->Session().ProjectFileName, damaged ? last : named);
        QCOMPARE(w.messages.shown.size(), std::size_t(damaged ? 1 : 0));
        if (damaged) QVERIFY(w.messages.shown[0].text.find(named) != std::string::npos);
        RecordingMessages messages;
        TDigitizerSession next(messages);
        LoadSettings(next, home());
        QCOMPARE(next.ProjectFileName, damaged ? last : named);
        QVERIFY(FileBytes(last) == lastBytes);
    }

private:
    std::string home() const { return home_->path().toStdString() + "/"; }
    std::unique_ptr<QTemporaryDir> home_;
};

QTEST_MAIN(ProjectReadWindowTest)
#include "project_read_window_test.moc"
