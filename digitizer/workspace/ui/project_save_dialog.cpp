/*
 * Asks for the name of a project file to save, from a given start directory; a dialog that yields
 * no name gives an empty string.
 */
#include "workspace/ui/project_save_dialog.h"

#include <QFileDialog>

#include "workspace/ui/byte_path_dialog.h"

namespace tracely {

std::string QtProjectSaveDialog::AskProjectFileName(const std::string& startDir)
{
    QFileDialog dialog(parent_, "Save As Project File", QString(), "'Tracely Project Files (*.prj);;All Files (*.*)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("prj");
    return RunFileDialog(dialog, startDir).value_or(std::string());
}

}  // namespace tracely
