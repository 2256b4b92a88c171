#include "model/service_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "model/messages.h"

namespace tracely {

namespace {

QString toQ(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string fromQ(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Directory of the running program, also before the application object exists.
QString programDir()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return toQ(exe.parent_path().string());
    return QDir::currentPath();
}

}  // namespace

std::string WithTrailingSlash(const std::string& path)
{
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
    return path + "/";
}

bool DirectoryExists(const std::string& path)
{
    return !path.empty() && QFileInfo(toQ(path)).isDir();
}

std::string BaseDirectory()
{
    const QByteArray home = qgetenv("TRACELY_HOME");
    if (!home.isEmpty()) {
        QDir().mkpath(QFile::decodeName(home));
        return WithTrailingSlash(fromQ(QDir::cleanPath(QFile::decodeName(home))));
    }
    const QString dir = programDir();
    if (QFileInfo(dir).isWritable()) return WithTrailingSlash(fromQ(dir));
    // Without an application name the per-user location is the shared data directory
    // itself; the digitizer's directories then go into a "tracely" folder of it.
    QString data = QCoreApplication::applicationName().isEmpty()
                       ? QString()
                       : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty()) {
        const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        data = (shared.isEmpty() ? QDir::homePath() + "/.local/share" : shared) + "/tracely";
    }
    QDir().mkpath(data);
    return WithTrailingSlash(fromQ(data));
}

std::string MakeServiceDir(const std::string& baseDir, const std::string& name, IMessages& messages)
{
    std::string path = baseDir + name + "/";
    const QFileInfo info(toQ(path));
    if (!info.isDir()) {
        if (info.exists() || !QDir().mkpath(toQ(path))) {
            messages.ShowError("Error creating of Service Directory");
            path = baseDir;
        }
    }
    return WithTrailingSlash(path);
}

}  // namespace tracely
