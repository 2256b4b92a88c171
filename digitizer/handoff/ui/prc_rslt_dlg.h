#pragma once
// "Processing Results": the compiler's messages and verdict, the quantization errors of
// the axes and the EXFOR entry, which the user may edit, open as tables ("DATA",
// "COMMON (SUBENT 2)") and save.
#include <QDialog>
#include <string>
#include <vector>

#include "handoff/processing_results.h"
#include "handoff/ui/section_editor.h"
#include "model/messages.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace tracely {

class TPrcRsltDlg : public QDialog {
    Q_OBJECT
public:
    // Shows `results` (filled by FillProcessingResults); the entry text lives in the
    // memo and is written back into `results` by every button that uses it.
    TPrcRsltDlg(TProcessingResults& results, IMessages& messages, ISectionEditor& sections, QWidget* parent = nullptr);

    // The memo's lines (none for an empty memo).
    std::vector<std::string> EntryText() const;

    void DtBtnClick();
    void CmnBtnClick();
    void SvBtnClick();

private:
    void setEntryText(const std::vector<std::string>& lines);
    // Scans the memo; the record of subentry 2 when its `what` section can be opened,
    // else nothing after an "ERROR" box.
    bool scanForSection(bool data, std::vector<std::string>& lines, TSubent& subent2);

    TProcessingResults& results_;
    IMessages& messages_;
    ISectionEditor& sections_;

    QLabel* RsltLbl;
    QPushButton* SvBtn;
    QPushButton* OKBtn;
    QPlainTextEdit* RsltMem;
    QGroupBox* QntBx;
    QTableWidget* AxLst;
    QPushButton* DtBtn;
    QPushButton* CmnBtn;
    QPlainTextEdit* ExfMem;
};

}  // namespace tracely
