#pragma once
// The standard message boxes of the window: modal QMessageBox dialogs.
#include <QWidget>
#include <QPointer>

#include "model/messages.h"

namespace tracely {

class QtMessages : public IMessages {
public:
    // Boxes are centred on `parent` once it is set (it may be set after construction).
    explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowError(const std::string& text) override;   // "ERROR", warning icon, OK
    void ShowInfo(const std::string& text) override;    // "INFORMATION", information icon, OK
    bool AskConfirm(const std::string& text) override;  // "CONFIRMATION", question icon, Yes/No

private:
    QPointer<QWidget> parent_;
};

}  // namespace tracely
