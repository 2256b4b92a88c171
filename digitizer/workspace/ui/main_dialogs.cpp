#include "workspace/ui/main_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QStringList>

#include "workspace/ui/project_save_dialog.h"
#include "workspace/ui/wrn_dlg.h"

namespace tracely {

namespace {

QString toQ(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string fromQ(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string Ask(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return fromQ(dialog.selectedFiles().front());
}

}  // namespace

QString PictureOpenFilter()
{
    QStringList patterns{"*.bmp", "*.jpg", "*.jpeg"};
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString p = "*." + QString::fromLatin1(format).toLower();
        if (!patterns.contains(p)) patterns << p;
    }
    patterns << "*.pdf";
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
    QFileDialog dialog(parent_, "Open Project File", toQ(startDir), "Project Files (*.PRJ *.prj);;All Files (*.*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog);
}

std::string QtMainDialogs::AskPictureFile(const std::string& startDir)
{
    QFileDialog dialog(parent_, "Open Picture", toQ(startDir), PictureOpenFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog);
}

std::optional<std::string> QtMainDialogs::AskExportFile(const std::string& startDir)
{
    QFileDialog dialog(parent_, "Export Image File", toQ(startDir), "Windows Bitmap (*.bmp);;JPEG Image (*.jpg)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("jpg");
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedFiles().isEmpty() ? std::string() : fromQ(dialog.selectedFiles().front());
}

std::string IMainDialogs::AskPdfFile(const std::string&) { return {}; }
std::optional<TPdfPick> IMainDialogs::AskPdfPage(const std::string&, IMessages&) { return std::nullopt; }
std::string IMainDialogs::AskDictionaryFile(const std::string&) { return {}; }

std::string QtMainDialogs::AskPdfFile(const std::string& startDir)
{
    QFileDialog dialog(parent_, "Open PDF Document", toQ(startDir), "PDF Document (*.pdf *.PDF);;All Files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog);
}

std::optional<TPdfPick> QtMainDialogs::AskPdfPage(const std::string& path, IMessages& messages)
{
    return ChoosePdfPage(path, parent_, messages);
}

std::string QtMainDialogs::AskDictionaryFile(const std::string& startDir)
{
    QFileDialog dialog(parent_, "Import EXFOR Dictionary", toQ(startDir), "All Files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog);
}

bool QtMainDialogs::ContinueWithDiagnostics(const std::vector<std::string>& messages)
{
    TWrnDlg dialog(messages, parent_);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tracely
