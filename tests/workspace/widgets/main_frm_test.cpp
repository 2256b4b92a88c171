// The main window's start and stop: settings and service directories at creation, the
// last project reopened at the first show, project and settings saved at close.
#include <QtTest>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/project_file.h"
#include "model/session.h"
#include "model/settings.h"
#include "workspace/ui/main_frm.h"

using namespace tracely;

class MainFrmTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("TRACELY_HOME", home_->path().toUtf8());
    }

    void cleanup() { qunsetenv("TRACELY_HOME"); }

    void creationMakesTheServiceDirectoriesAndShowsTheCaption()
    {
        TMainFrm window;
        QCOMPARE(window.objectName(), QString("MainFrm"));
        QCOMPARE(window.windowTitle(), QString("Tracely 3.5"));
        for (const char* dir : {"PRJ", "SRC", "INI", "EXE", "BMP"})
            QVERIFY2(std::filesystem::is_directory(home() + dir), dir);
        window.show();
        QCOMPARE(window.Session().Work().ImageSource, -1);  // no project yet: no work
    }

    void firstShowReopensTheLastProjectAndCloseSavesIt()
    {
        {  // an earlier run left project 12345 and the settings naming it
            RecordingMessages messages;
            TDigitizerSession earlier(messages);
            LoadSettings(earlier, home());
            earlier.ResetWork("", 1);
            earlier.Work().EntryNo = "12345";
            QVERIFY(SaveProject(earlier));
            QVERIFY(SaveSettings(earlier));
        }
        const std::string project = home() + "PRJ/12345.prj";
        {
            TMainFrm window;
            window.show();
            QCOMPARE(window.Session().ProjectFileName, project);
            QCOMPARE(window.Session().Work().EntryNo, std::string("12345"));
            window.Session().Work().XVar.Heading = "EN";
            window.close();
        }
        RecordingMessages messages;
        TDigitizerSession next(messages);
        LoadSettings(next, home());
        QCOMPARE(next.ProjectFileName, project);
        QVERIFY(LoadProject(next, project));
        QCOMPARE(next.Work().XVar.Heading, std::string("EN"));
    }

private:
    std::string home() const { return home_->path().toStdString() + "/"; }
    std::unique_ptr<QTemporaryDir> home_;
};

QTEST_MAIN(MainFrmTest)
#include "main_frm_test.moc"
