#pragma once
// File names between the digitizer's byte paths and Qt. Qt holds a file name as a QString
// and gives it to the system as UTF-8, so a name that is not UTF-8 (a Latin-1 "é" of an
// old archive) would reach the system as other bytes and name another file, or none.
// Files are therefore opened and written by their bytes here and handed to Qt open;
// a QString path is only turned into bytes, never the other way round.
#include <QIODevice>
#include <QString>
#include <string>

class QFile;

namespace tracely {

class TDurableFile;

// Opens `path` for reading by its bytes and gives the open file to `file`, which closes
// it. False with the system's reason in `error` when it cannot be opened.
bool OpenFileForReading(QFile& file, const std::string& path, std::string& error);

// The bytes of a path Qt gives (a dialog's choice, one of Qt's own directories).
std::string PathBytes(const QString& path);

// True when the path comes back from a QString as the same bytes.
bool PathSurvivesQString(const std::string& path);

// The path as text for a caption or label: UTF-8 when it is UTF-8, else Latin-1. For
// showing only; the text does not name the file.
QString ShownPath(const std::string& path);

// The directory of the running program as the system names it, without the trailing "/".
std::string ProgramDirectory();

// A write-only device over a durable file, so that Qt writers (QImageWriter) write to a
// path by its bytes. The caller commits the file when the writer has finished.
class TDurableFileDevice : public QIODevice {
public:
    explicit TDurableFileDevice(TDurableFile& file);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override;

private:
    TDurableFile& file_;
};

}  // namespace tracely
