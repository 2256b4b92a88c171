/*
 * Maps a directory to a path a QString can hold, and maps the dialog's answer back to bytes. The
 * constructor falls back to the plainly decoded name whenever a link is not needed or cannot be
 * made; linked_ stays empty then, and Chosen passes paths through.
 */
#include "workspace/dialog_directory.h"

#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/file_io.h"
#include "model/path_bytes.h"

namespace tracely {

namespace {

std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string lastName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TDialogDirectory::TDialogDirectory(const std::string& dir) : dir_(withoutTrailingSlash(dir))
{
    shown_ = QFile::decodeName(QByteArray::fromStdString(dir));
    if (PathSurvivesQString(dir_) || !IsDirectory(dir_)) return;
    auto bridge = std::make_unique<QTemporaryDir>();
    if (!bridge->isValid()) return;
    // The link keeps the directory's last name as it reads on screen ("PRJ", "café").
    QString name = ShownPath(lastName(dir_));
    if (name.isEmpty() || name == "." || name == "..") name = "directory";
    const QString link = bridge->path() + "/" + name;
    const std::string linkBytes = PathBytes(link);
    // Chosen compares bytes, so the link's own path must survive the trip through QString too.
    if (!PathSurvivesQString(linkBytes) || ::symlink(dir_.c_str(), linkBytes.c_str()) != 0) return;
    linked_ = linkBytes;
    shown_ = link;
    bridge_ = std::move(bridge);
}

TDialogDirectory::~TDialogDirectory() = default;

std::string TDialogDirectory::Chosen(const QString& selected) const
{
    const std::string bytes = PathBytes(selected);
    if (linked_.empty() || !bytes.starts_with(linked_)) return bytes;
    const std::string rest = bytes.substr(linked_.size());
    if (rest.empty()) return dir_;
    // A shared prefix is not enough: with the link "/tmp/q/PRJ", the path "/tmp/q/PRJ2/a" leaves
    // "2/a" and lies outside the directory.
    if (rest.front() != '/') return bytes;
    return dir_ + rest;
}

}  // namespace tracely
