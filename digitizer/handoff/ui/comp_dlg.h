#pragma once
// "Service File Viewer": the main SRC and AXS files of the last write, which the user may
// read, edit and save before the compiler runs on them.
#include <QDialog>
#include <string>

#include "handoff/src_axs_writer.h"
#include "model/messages.h"

class QPlainTextEdit;
class QPushButton;

namespace tracely {

class TCompDlg : public QDialog {
    Q_OBJECT
public:
    TCompDlg(const TSrcAxsPaths& paths, IMessages& messages, QWidget* parent = nullptr);

    // "AXS Save" and "SRC Save": the memo written to its file (CR LF line ends, as the
    // digitizer writes them); false after an "ERROR" box.
    bool AXSBtnClick();
    bool SRCBtnClick();
    // "EXFOR File": both saved, then the dialog closes with OK and the run starts.
    void OKBtnClick();

private:
    bool saveMemo(QPlainTextEdit* memo, const std::string& path);

    TSrcAxsPaths paths_;
    IMessages& messages_;
    QPushButton* AXSBtn;
    QPushButton* SRCBtn;
    QPushButton* OKBtn;
    QPushButton* CnclBtn;
    QPlainTextEdit* AXSMem;
    QPlainTextEdit* SrcMem;
};

}  // namespace tracely
