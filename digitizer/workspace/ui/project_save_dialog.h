#pragma once
// The "Save As Project File" dialog asked by the first save of a work without a name.
#include <QPointer>
#include <QWidget>

#include "model/project_file.h"

namespace tracely {

class QtProjectSaveDialog : public ISaveDialog {
public:
    explicit QtProjectSaveDialog(QWidget* parent) : parent_(parent) {}
    std::string AskProjectFileName(const std::string& startDir) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace tracely
