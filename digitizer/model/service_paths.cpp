#include "model/service_paths.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "model/file_io.h"
#include "model/messages.h"

namespace tracely {

namespace {

namespace fs = std::filesystem;

std::string fromQ(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Paths below are bytes: a directory whose name is not UTF-8 (a Latin-1 "é") is used as
// it is named, never through a text conversion that would replace its bytes.

// Directory of the running program, also before the application object exists.
std::string programDir()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) return exe.parent_path().string();
    if (QCoreApplication::instance()) return fromQ(QCoreApplication::applicationDirPath());
    return fs::current_path(ec).string();
}

// The path without "." and ".." steps, doubled slashes and a trailing slash.
std::string cleaned(const std::string& path)
{
    std::string p = fs::path(path).lexically_normal().string();
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

bool makeDirectories(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(fs::path(path), ec);
    return IsDirectory(path);
}

// The per-user data directory of the digitizer (~/.local/share/tracely on Linux).
std::string userDataDir()
{
#ifdef __linux__
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string data = xdg && xdg[0] == '/' ? std::string(xdg) : home && *home ? std::string(home) + "/.local/share" : "";
    if (!data.empty()) {
        // The digitizer's own folder of it, named as Qt names it.
        const QString org = QCoreApplication::organizationName();
        const QString app = QCoreApplication::applicationName();
        if (!org.isEmpty() && !app.isEmpty()) data += "/" + fromQ(org);
        return data + "/" + (app.isEmpty() ? std::string("tracely") : fromQ(app));
    }
#endif
    // Without an application name the per-user location is the shared data directory
    // itself; the digitizer's directories then go into a "tracely" folder of it.
    QString dir = QCoreApplication::applicationName().isEmpty()
                      ? QString()
                      : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) {
        const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        dir = (shared.isEmpty() ? QDir::homePath() + "/.local/share" : shared) + "/tracely";
    }
    return fromQ(dir);
}

}  // namespace

std::string WithTrailingSlash(const std::string& path)
{
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
    return path + "/";
}

bool DirectoryExists(const std::string& path) { return IsDirectory(path); }

std::string BaseDirectory()
{
    const char* home = std::getenv("TRACELY_HOME");
    if (home && *home) {
        makeDirectories(home);
        return WithTrailingSlash(cleaned(home));
    }
    const std::string dir = programDir();
    if (!dir.empty() && ::access(dir.c_str(), W_OK) == 0) return WithTrailingSlash(dir);
    const std::string data = userDataDir();
    makeDirectories(data);
    return WithTrailingSlash(data);
}

std::string MakeServiceDir(const std::string& baseDir, const std::string& name, IMessages& messages)
{
    std::string path = baseDir + name + "/";
    if (!IsDirectory(path)) {
        std::error_code ec;
        if (fs::exists(fs::path(path), ec) || !makeDirectories(path)) {
            messages.ShowError("Error creating of Service Directory");
            path = baseDir;
        }
    }
    return WithTrailingSlash(path);
}

}  // namespace tracely
