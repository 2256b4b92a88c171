#include "handoff/command_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "model/path_bytes.h"
#include "model/service_paths.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tracely {

namespace {

namespace fs = std::filesystem;

// A text in single quotes for the shell: every byte stands for itself, a quote is
// closed, escaped and reopened.
std::string shellQuoted(const std::string& text)
{
    std::string q = "'";
    for (char c : text) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

#ifdef _WIN32
QString fromBytes(const std::string& s) { return QString::fromLocal8Bit(s.data(), static_cast<qsizetype>(s.size())); }
#endif

// The first line the command file wrote on standard error, trimmed.
std::string firstLine(const QByteArray& bytes)
{
    std::string s = bytes.toStdString();
    s = s.substr(0, s.find('\n'));
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

}  // namespace

std::string CompilerBesideProgram()
{
#ifdef _WIN32
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/tabulor.exe";
#else
    // By the directory's own bytes: a program directory whose name is not UTF-8 names
    // its compiler too.
    return ProgramDirectory() + "/tabulor";
#endif
}

std::string CommandFileText(const std::string& compilerPath)
{
#ifdef _WIN32
    // The name reaches the compiler through a file of answers, never through a command
    // line that cmd would parse again.
    return "@echo off\r\n"
           "rem graph.bat: runs the EXFOR compiler tabulor on one SRC file of the SRC service\r\n"
           "rem directory. Written by tracely when missing and never overwritten.\r\n"
           "rem Usage: graph.bat NAME.SRC (the file name without directory).\r\n"
           "setlocal EnableDelayedExpansion\r\n"
           "cd /d \"%~dp0\" || exit /b 126\r\n"
           "set \"TABULOR=%" +
           std::string(kCompilerVariable) +
           "%\"\r\n"
           "if not defined TABULOR set \"TABULOR=" +
           compilerPath +
           "\"\r\n"
           "if not exist \"!TABULOR!\" (echo graph.bat: the compiler !TABULOR! is missing 1>&2 & exit /b 127)\r\n"
           "set \"NAME=%~1\"\r\n"
           "> \"answers.txt\" (echo(!NAME!& echo(& echo(& echo()\r\n"
           "\"!TABULOR!\" < \"answers.txt\" > \"rslt.txt\"\r\n";
#else
    return "#!/bin/sh\n"
           "# graph.sh: runs the EXFOR compiler tabulor on one SRC file of the SRC service\n"
           "# directory. tracely writes this file when it is missing and never overwrites it.\n"
           "# Usage: graph.sh NAME.SRC (the file name without directory). The compiler runs in\n"
           "# this directory and reads NAME.SRC and NAME.AXS from the SRC directory beside it,\n"
           "# where it writes NAME.EXF; its console output is left in rslt.txt here.\n"
           "# tracely names the compiler beside itself in " +
           std::string(kCompilerVariable) +
           "; without it the compiler\n"
           "# named below is used.\n"
           "cd \"$(dirname \"$0\")\" || exit 126\n"
           "tabulor=" +
           shellQuoted(compilerPath) +
           "\n"
           "if [ -n \"$" +
           kCompilerVariable + "\" ]; then tabulor=\"$" + kCompilerVariable +
           "\"; fi\n"
           "if [ ! -x \"$tabulor\" ]; then\n"
           "  echo \"graph.sh: the compiler $tabulor is missing or cannot be run\" >&2\n"
           "  exit 127\n"
           "fi\n"
           "# The file name answers the prompt \"file name:\"; the empty lines answer the pauses.\n"
           "printf '%s\\n\\n\\n\\n' \"$1\" | \"$tabulor\" > \"rslt.txt\"\n";
#endif
}

bool EnsureCommandFile(const TServicePaths& paths, const std::string& compilerPath, std::string& error)
{
    const fs::path file(paths.CommandFile);
    std::error_code ec;
    if (fs::exists(file, ec)) return true;
    {
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        const std::string text = CommandFileText(compilerPath);
        f.write(text.data(), static_cast<std::streamsize>(text.size()));
        f.close();
        if (!f) {
            fs::remove(file, ec);
            error = "the command file \"" + paths.CommandFile + "\" cannot be written";
            return false;
        }
    }
    fs::permissions(file, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
    return true;
}

void TBlockingWaiter::WaitForEnd(QProcess& process) { process.waitForFinished(-1); }

TCommandRun RunCommandFile(const TServicePaths& paths, const std::string& compilerPath, const std::string& srcName,
                           IProcessWaiter& waiter)
{
    TCommandRun run;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    // The compiler's path goes to the child through the inherited environment, byte for
    // byte, as does the EXE directory through the child's own change of directory.
    qputenv(kCompilerVariable, QByteArray::fromStdString(compilerPath));
#ifdef _WIN32
    p.setWorkingDirectory(fromBytes(paths.ExeDir));
    p.setProgram("cmd.exe");
    p.setArguments({"/d", "/c", fromBytes(paths.CommandFile), fromBytes(srcName)});
#else
    // The child enters the EXE directory and starts the shell on the command file with
    // the SRC name as bytes: Qt would hand its arguments over as the UTF-8 of a QString,
    // and a name that is not UTF-8 (a Latin-1 "é") would reach the compiler as another.
    // Nothing is allocated between fork and exec.
    const std::string dir = paths.ExeDir;
    const std::string script = std::string("./") + kCommandFileName;
    const std::string name = srcName;
    p.setChildProcessModifier([dir, script, name] {
        if (::chdir(dir.c_str()) != 0) ::_exit(kCannotRunStatus);
        char* const argv[] = {const_cast<char*>("/bin/sh"), const_cast<char*>(script.c_str()),
                              const_cast<char*>(name.c_str()), nullptr};
        ::execv("/bin/sh", argv);
        ::_exit(kCannotRunStatus);
    });
    // What the child runs, for Qt's own records; the modifier above starts it.
    p.setProgram("/bin/sh");
    p.setArguments({QString::fromLatin1(script.c_str()), ShownPath(srcName)});
#endif
    p.start();
    if (!p.waitForStarted(-1)) {
        run.Failure = "the command file cannot be started: " + p.errorString().toStdString();
        return run;
    }
    waiter.WaitForEnd(p);
    if (p.state() != QProcess::NotRunning) p.waitForFinished(-1);
    run.ExitStatus = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (run.ExitStatus == kCannotRunStatus || run.ExitStatus == kNotFoundStatus) {
        run.Failure = firstLine(p.readAllStandardError());
        if (run.Failure.empty()) run.Failure = "the command file \"" + paths.CommandFile + "\" cannot run the compiler";
        return run;
    }
    run.Launched = true;
    return run;
}

}  // namespace tracely
