/*
 * Shows the SRC and AXS files in two memos and writes them back on request. The constructor loads
 * both through readMemoText and switches off the buttons that would need a file it could not read.
 * saveMemo reverses the conversion of line ends, and OKBtnClick accepts the dialog only after both
 * saves, which is what lets the caller start the compiler.
 */
#include "handoff/ui/comp_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "handoff/exfor_fields.h"
#include "handoff/ui/widget_parts.h"
#include "model/file_io.h"

namespace tracely {

namespace {

// The file's bytes as memo text (Latin-1, line ends as "\n"); nothing when the file does
// not exist or cannot be read.
bool readMemoText(const std::string& path, QString& text)
{
    std::string bytes, error;
    if (!IsRegularFile(path) || !ReadFileText(path, bytes, error)) return false;
    std::string lines;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) lines += bytes[i];
    // saveMemo ends each line with CR LF, so the last line end is dropped here; otherwise every
    // load and save would add an empty line. "A\r\nB\r\n" is shown as two lines and saved as the
    // same bytes.
    if (!lines.empty() && lines.back() == '\n') lines.pop_back();
    text = ui::Latin1(lines);
    return true;
}

}  // namespace

TCompDlg::TCompDlg(const TSrcAxsPaths& paths, IMessages& messages, QWidget* parent)
    : QDialog(parent), paths_(paths), messages_(messages)
{
    setObjectName("CompDlg");
    setWindowTitle("Service File Viewer");
    AXSBtn = ui::Button("AXSBtn", "AXS Save");
    SRCBtn = ui::Button("SRCBtn", "SRC Save");
    OKBtn = ui::Button("OKBtn", "EXFOR File");
    CnclBtn = ui::Button("CnclBtn", "Cancel");
    OKBtn->setDefault(true);
    auto* top = new QHBoxLayout;
    for (QPushButton* b : {AXSBtn, SRCBtn, OKBtn, CnclBtn}) top->addWidget(b);
    top->addStretch();

    AXSMem = ui::Memo("AXSMem", "AXS File");
    SrcMem = ui::Memo("SrcMem", "SRC File");
    SrcMem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(ui::Group("AXS File", AXSMem));
    split->addWidget(ui::Group("SRC File", SrcMem));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split, 1);

    QString text;
    if (readMemoText(paths_.Src, text)) {
        SrcMem->setPlainText(text);
    } else {
        // Saving stays off for a file that was not read, as its empty memo would replace the
        // contents.
        SRCBtn->setEnabled(false);
        OKBtn->setEnabled(false);
    }
    if (readMemoText(paths_.Axs, text)) {
        AXSMem->setPlainText(text);
    } else {
        AXSBtn->setEnabled(false);
        OKBtn->setEnabled(false);
    }

    connect(AXSBtn, &QPushButton::clicked, this, &TCompDlg::AXSBtnClick);
    connect(SRCBtn, &QPushButton::clicked, this, &TCompDlg::SRCBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TCompDlg::OKBtnClick);
    connect(CnclBtn, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 640);
}

bool TCompDlg::saveMemo(QPlainTextEdit* memo, const std::string& path)
{
    std::string bytes, error;
    const QString text = memo->toPlainText();
    // Splitting an empty text gives one empty line, which would write a lone CR LF; the test makes
    // an empty memo an empty file.
    if (!text.isEmpty())
        for (const QString& line : text.split('\n')) bytes += line.toLatin1().toStdString() + "\r\n";
    if (WriteFileReplacing(path, bytes, error)) return true;
    messages_.ShowError(error);
    return false;
}

bool TCompDlg::AXSBtnClick() { return saveMemo(AXSMem, paths_.Axs); }
bool TCompDlg::SRCBtnClick() { return saveMemo(SrcMem, paths_.Src); }

void TCompDlg::OKBtnClick()
{
    // A failed AXS save skips the SRC save. If only the SRC save fails, the AXS file is already
    // replaced and the dialog stays open.
    if (AXSBtnClick() && SRCBtnClick()) accept();
}

}  // namespace tracely
