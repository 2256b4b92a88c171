// The tracely program itself: an unknown option prints the usage and exits 2 without a
// display; a headless mode still gets its own options.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

// Starts the built program as a child process and judges it from outside, by how it ended and what
// it wrote to standard error. The test therefore needs no GUI application of its own. Each case
// edits a copy of the system environment and hands it over before the start, because a child
// receives its environment when it starts.
class CommandLineProcessTest : public QObject {
    Q_OBJECT

private slots:
    void unknownOptionPrintsTheUsageAndExitsTwo()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without these three variables the child has neither a display nor a chosen platform
        // plugin to fall back on.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        p.setProcessEnvironment(env);
        p.start(TRACELY_PROGRAM, {"--bogus"});
        QVERIFY(p.waitForFinished(-1));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        const QByteArray err = p.readAllStandardError();
        QVERIFY2(err.contains("unknown option --bogus") && err.contains("Usage: tracely"), err.constData());
    }

    void headlessModeIsNotTakenForAnUnknownOption()
    {
        QTemporaryDir home;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TRACELY_HOME", home.path());
        p.setProcessEnvironment(env);
        // The project file is never created, so only the absent option message is checked, not the
        // exit code.
        p.start(TRACELY_PROGRAM, {"--validate", home.filePath("missing.prj")});
        QVERIFY(p.waitForFinished(-1));
        QVERIFY(!p.readAllStandardError().contains("unknown option"));
    }
};

QTEST_GUILESS_MAIN(CommandLineProcessTest)
#include "command_line_process_test.moc"
