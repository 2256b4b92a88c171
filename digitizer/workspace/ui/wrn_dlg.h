#pragma once
// "Diagnostic Messages": the messages of the validation, one a line, before the SRC and
// AXS files are written. "Continue" goes on; "Break", Esc or closing stops the action.
#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace tracely {

class TWrnDlg : public QDialog {
    Q_OBJECT
public:
    explicit TWrnDlg(const std::vector<std::string>& messages, QWidget* parent = nullptr);

    QPlainTextEdit* WrnMem;
    QPushButton* CntBtn;  // "Continue"
    QPushButton* BrkBtn;  // "Break"
};

}  // namespace tracely
