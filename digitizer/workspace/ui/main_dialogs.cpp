/*
 * Builds the window's file dialogs and passes their answers on as path bytes. Each dialog is set
 * up without a directory; RunFileDialog() receives the start directory as bytes and runs it. Most
 * answers go through Ask(), which folds a cancelled dialog into an empty name, while the export
 * dialog keeps the optional.
 */
#include "workspace/ui/main_dialogs.h"

#include <QFileDialog>
#include <QImageReader>
#include <QStringList>

#include "workspace/ui/byte_path_dialog.h"
#include "workspace/ui/project_save_dialog.h"
#include "workspace/ui/wrn_dlg.h"

namespace tracely {

namespace {

// The dialog runs in `startDir` by its bytes; the chosen file's bytes, empty when cancelled.
std::string Ask(QFileDialog& dialog, const std::string& startDir)
{
    // After this, callers can tell a cancel only by the empty string.
    return RunFileDialog(dialog, startDir).value_or(std::string());
}

}  // namespace

QString PictureOpenFilter()
{
    QStringList patterns{"*.bmp", "*.jpg", "*.jpeg"};
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        // Formats already in the list are skipped, so bmp, jpg and jpeg appear once.
        const QString p = "*." + QString::fromLatin1(format).toLower();
        if (!patterns.contains(p)) patterns << p;
    }
    patterns << "*.pdf";
    // Appending goes to a copy, as the loop walks the original list. Each pattern gains an
    // upper-case twin, *.bmp and *.BMP, for platforms where name filters respect case.
    QStringList withUpper = patterns;
    for (const QString& p : patterns) withUpper << p.toUpper();
    return QString("All pictures (%1);;Windows Bitmap (*.bmp *.BMP);;JPEG Image (*.jpg *.jpeg *.JPG *.JPEG);;"
                   "PDF Document (*.pdf *.PDF);;All Files (*)")
        .arg(withUpper.join(' '));
}

std::string QtMainDialogs::AskProjectFileName(const std::string& startDir)
{
    return QtProjectSaveDialog(parent_).AskProjectFileName(startDir);
}

std::string QtMainDialogs::AskOpenProjectFile(const std::string& startDir)
{
    QFileDialog dialog(parent_, "Open Project File", QString(), "Project Files (*.PRJ *.prj);;All Files (*.*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog, startDir);
}

std::string QtMainDialogs::AskPictureFile(const std::string& startDir)
{
    QFileDialog dialog(parent_, "Open Picture", QString(), PictureOpenFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog, startDir);
}

std::optional<std::string> QtMainDialogs::AskExportFile(const std::string& startDir)
{
    QFileDialog dialog(parent_, "Export Image File", QString(), "Windows Bitmap (*.bmp);;JPEG Image (*.jpg)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without an extension: plot becomes plot.jpg.
    dialog.setDefaultSuffix("jpg");
    return RunFileDialog(dialog, startDir);
}

// These defaults let an implementation of the interface leave out the dialogs it does not need; a
// caller sees them as cancelled.
std::string IMainDialogs::AskPdfFile(const std::string&) { return {}; }
std::optional<TPdfPick> IMainDialogs::AskPdfPage(const std::string&, IMessages&) { return std::nullopt; }
std::string IMainDialogs::AskDictionaryFile(const std::string&) { return {}; }

std::string QtMainDialogs::AskPdfFile(const std::string& startDir)
{
    QFileDialog dialog(parent_, "Open PDF Document", QString(), "PDF Document (*.pdf *.PDF);;All Files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog, startDir);
}

std::optional<TPdfPick> QtMainDialogs::AskPdfPage(const std::string& path, IMessages& messages)
{
    // The chooser gets the caller's messages object, so refusals are reported there and not
    // through the return value.
    return ChoosePdfPage(path, parent_, messages);
}

std::string QtMainDialogs::AskDictionaryFile(const std::string& startDir)
{
    QFileDialog dialog(parent_, "Import EXFOR Dictionary", QString(), "All Files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog, startDir);
}

bool QtMainDialogs::ContinueWithDiagnostics(const std::vector<std::string>& messages)
{
    TWrnDlg dialog(messages, parent_);
    // Any result other than Accepted counts as a decision not to continue.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tracely
