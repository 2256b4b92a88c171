/*
 * Runs a file dialog with one directory object that supplies the start directory shown and turns
 * the chosen name back into a byte path.
 */
#include "workspace/ui/byte_path_dialog.h"

#include <QFileDialog>

#include "workspace/dialog_directory.h"

namespace tracely {

std::optional<std::string> RunFileDialog(QFileDialog& dialog, const std::string& startDir)
{
    const TDialogDirectory dir(startDir);
    dialog.setDirectory(dir.Shown());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? std::string() : dir.Chosen(files.front());
}

}  // namespace tracely
