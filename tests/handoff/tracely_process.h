/*
 * Starts a program as a child process, waits for its end and hands back its exit code and both
 * output streams as text.
 */
#pragma once
// Runs the tracely program itself without a display, with a temporary base directory.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

namespace tracely::test {

struct ProcessRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline ProcessRun RunProgram(const QString& program, const QStringList& args, const QString& home,
                             const QString& workingDir = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TRACELY_HOME", home);
    // Values set in the tester's own environment would otherwise reach the child and change its
    // behaviour.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TRACELY_TABULOR"}) env.remove(v);
    p.setProcessEnvironment(env);
    if (!workingDir.isEmpty()) p.setWorkingDirectory(workingDir);
    p.start(program, args);
    // -1 lifts QProcess's default limit of 30 seconds, so a child that hangs also hangs the test.
    p.waitForFinished(-1);
    ProcessRun r;
    // After a crash the exit code has no meaning, so -1 is reported.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

}  // namespace tracely::test
