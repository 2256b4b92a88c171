#pragma once
// The small value dialog asked for the number of a scale point or a tick: a captionless
// form at the mouse with the prompt as its group's caption, an edit, "OK" and "Cancel".
// "OK" (or Enter) takes only a number with "." as the decimal separator; dragging the
// background or the group moves the form.
#include <QDialog>
#include <QPoint>
#include <string>

#include "model/messages.h"
#include "workspace/input_requests.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tracely {

inline constexpr const char* kIncorrectNumericValueText = "Incorrect numeric value";

class TValDlg : public QDialog {
    Q_OBJECT
public:
    TValDlg(const std::string& prompt, const std::string& defaultText, IMessages& messages,
            QWidget* parent = nullptr);

    // The edit's text (Latin-1 bytes).
    std::string Text() const;

    void accept() override;  // refuses a text that is not a number

    QGroupBox* VlGrp;
    QLineEdit* VlEdt;
    QPushButton* DefBtn;
    QPushButton* ClrBtn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IMessages& messages_;
    bool dragging_ = false;
    QPoint grab_;
    QPoint grabTopLeft_;
};

// The window's value dialog: opens at the last mouse position given.
class QtValueDialog : public IValueDialog {
public:
    QtValueDialog(IMessages& messages, QWidget* parent) : messages_(messages), parent_(parent) {}
    void SetPosition(QPoint global) { position_ = global; }
    std::string AskValue(const std::string& prompt, const std::string& defaultText) override;

private:
    IMessages& messages_;
    QWidget* parent_;
    QPoint position_;
};

}  // namespace tracely
