/*
 * Carries file names and contents between byte paths and Qt: a file is opened with system calls
 * and its descriptor passed to QFile, names are converted or tested for loss, and Qt's writes are
 * forwarded to a durable file.
 */
#include "model/path_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "model/file_io.h"

namespace tracely {

bool OpenFileForReading(QFile& file, const std::string& path, std::string& error)
{
    int fd;
    do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = SystemErrorText(errno);
        return false;
    }
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    // open() with O_RDONLY succeeds on a directory too, so the type is checked here; the error
    // text is taken before close(), which may change errno.
    if (!known || !S_ISREG(st.st_mode)) {
        error = SystemErrorText(!known ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = file.errorString().toStdString();
        ::close(fd);
        return false;
    }
    return true;
}

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool PathSurvivesQString(const std::string& path)
{
    const QByteArray bytes = QByteArray::fromStdString(path);
    // Bytes that are not valid UTF-8 decode to replacement characters, which encode to other
    // bytes, so the comparison fails.
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

QString ShownPath(const std::string& path)
{
    if (PathSurvivesQString(path)) return QFile::decodeName(QByteArray::fromStdString(path));
    return QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size()));
}

std::string ProgramDirectory()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) return exe.parent_path().string();
    // applicationDirPath needs an application object, hence "." without one.
    return QCoreApplication::instance() ? PathBytes(QCoreApplication::applicationDirPath()) : std::string(".");
}

TDurableFileDevice::TDurableFileDevice(TDurableFile& file) : file_(file) { open(QIODevice::WriteOnly); }

qint64 TDurableFileDevice::writeData(const char* data, qint64 len)
{
    // A FileFormatError becomes Qt's error result here, so it does not unwind through the Qt
    // writer that called.
    try {
        file_.Write(data, static_cast<std::size_t>(len));
    } catch (const FileFormatError& e) {
        setErrorString(QString::fromStdString(e.what()));
        return -1;
    }
    return len;
}

}  // namespace tracely
