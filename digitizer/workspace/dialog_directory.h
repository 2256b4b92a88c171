#pragma once
// The directory a file dialog starts in, given by its bytes. Qt's dialogs hold paths as
// QStrings, which cannot name a directory that is not UTF-8 (a Latin-1 "é" of an old
// archive); Qt does not even list such names. For such a directory the dialog is shown a
// symbolic link to it, with a name Qt can hold, in a temporary directory that lasts as
// long as this object; a file chosen through the link is given back by the directory's
// own bytes. Every other path is taken as the bytes Qt gives.
#include <QString>
#include <memory>
#include <string>

class QTemporaryDir;

namespace tracely {

class TDialogDirectory {
public:
    explicit TDialogDirectory(const std::string& dir);
    ~TDialogDirectory();
    TDialogDirectory(const TDialogDirectory&) = delete;
    TDialogDirectory& operator=(const TDialogDirectory&) = delete;

    // The directory to hand the dialog.
    const QString& Shown() const { return shown_; }
    // The bytes of a path the dialog returned.
    std::string Chosen(const QString& selected) const;

private:
    std::string dir_;     // the directory's own bytes, without a trailing "/"
    std::string linked_;  // the link's bytes when the directory is shown through one
    QString shown_;
    std::unique_ptr<QTemporaryDir> bridge_;
};

}  // namespace tracely
