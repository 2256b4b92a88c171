#include "workspace/ui/project_save_dialog.h"

#include <QFile>
#include <QFileDialog>

namespace tracely {

std::string QtProjectSaveDialog::AskProjectFileName(const std::string& startDir)
{
    QFileDialog dialog(parent_, "Save As Project File", QFile::decodeName(QByteArray::fromStdString(startDir)),
                       "'Tracely Project Files (*.prj);;All Files (*.*)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("prj");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

}  // namespace tracely
