/*
 * Presents a finished compiler run and lets the user work on the entry it produced. The
 * constructor fills the widgets from the results and enables editing, tables and saving only for a
 * successful run. From then on the memo holds the current entry: the table buttons scan its text
 * afresh through scanForSection, hand the lines and the record of subentry 2 to the section
 * editor, and put changed lines back. The results object is held by reference, so it must outlive
 * the dialog and receives the edited text.
 */
#include "handoff/ui/prc_rslt_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "handoff/exfor_fields.h"
#include "handoff/subent_scan.h"
#include "handoff/ui/widget_parts.h"

namespace tracely {

namespace {

// No line end follows the last line, so EntryText splits the memo into the same lines again. A
// single empty line is the exception: it gives an empty memo, which reads back as no lines.
QString joined(const std::vector<std::string>& lines)
{
    QStringList l;
    for (const std::string& s : lines) l << ui::Latin1(s);
    return l.join('\n');
}

}  // namespace

TPrcRsltDlg::TPrcRsltDlg(TProcessingResults& results, IMessages& messages, ISectionEditor& sections,
                         QWidget* parent)
    : QDialog(parent), results_(results), messages_(messages), sections_(sections)
{
    setObjectName("PrcRsltDlg");
    setWindowTitle("Processing Results");

    // Top bar: the verdict at the left, "Save" and "OK" at the right.
    RsltLbl = new QLabel;
    RsltLbl->setObjectName("RsltLbl");
    QFont bold = RsltLbl->font();
    bold.setBold(true);
    bold.setUnderline(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    RsltLbl->setFont(bold);
    SvBtn = ui::Button("SvBtn", "Save");
    OKBtn = ui::Button("OKBtn", "OK");
    auto* top = new QHBoxLayout;
    top->addWidget(RsltLbl);
    top->addStretch();
    top->addWidget(SvBtn);
    top->addWidget(OKBtn);

    // Left: the compiler's messages over the quantization errors.
    RsltMem = ui::Memo("RsltMem", "Diagnostic Message", true);
    RsltMem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RsltMem->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    AxLst = new QTableWidget(0, 2);
    AxLst->setObjectName("AxLst");
    AxLst->setAccessibleName("Quantization Errors");
    AxLst->setHorizontalHeaderLabels({"Axis Name", "Error Value"});
    AxLst->setShowGrid(true);
    AxLst->setSelectionBehavior(QAbstractItemView::SelectRows);
    AxLst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AxLst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AxLst->verticalHeader()->hide();
    AxLst->horizontalHeader()->setStretchLastSection(true);
    QntBx = ui::Group("Quantization Errors", AxLst);
    QntBx->setObjectName("QntBx");
    auto* left = new QSplitter(Qt::Vertical);
    left->addWidget(ui::Group("Diagnostic Message", RsltMem));
    left->addWidget(QntBx);
    left->setStretchFactor(0, 3);
    left->setStretchFactor(1, 1);

    // Right: the entry with its table buttons.
    DtBtn = ui::Button("DtBtn", "DATA");
    CmnBtn = ui::Button("CmnBtn", "COMMON (SUBENT 2)");
    auto* bar = new QWidget;
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(DtBtn);
    barLayout->addWidget(CmnBtn);
    barLayout->addStretch();
    ExfMem = ui::Memo("ExfMem", "EXFOR File", false);
    auto* main = new QSplitter(Qt::Horizontal);
    main->addWidget(left);
    main->addWidget(ui::Group("EXFOR File", ExfMem, bar));
    main->setStretchFactor(0, 2);
    main->setStretchFactor(1, 3);

    auto* layout = new QVBoxLayout(this);
    // The widgets were made without a parent; placing them in the dialog's layout makes the dialog
    // their owner.
    layout->addLayout(top);
    layout->addWidget(main, 1);

    RsltMem->setPlainText(joined(results_.Messages));
    QPalette p = RsltLbl->palette();
    if (results_.Success) {
        RsltLbl->setText("Everything is OK!");
        p.setColor(QPalette::WindowText, Qt::darkGreen);
    } else {
        RsltLbl->setText("ERRORS!");
        p.setColor(QPalette::WindowText, Qt::red);
    }
    // The palette was changed in a copy, so it has to be set back for the colour to show.
    RsltLbl->setPalette(p);
    SvBtn->setEnabled(results_.Success);
    DtBtn->setEnabled(results_.Success);
    CmnBtn->setEnabled(results_.Success);
    QntBx->setVisible(results_.Success);
    // After a failed run the entry can be read but not changed, in line with the disabled buttons
    // above.
    ExfMem->setReadOnly(!results_.Success);
    setEntryText(results_.EntryText);
    // The rows must exist before the items are set, as QTableWidget takes no item for a row beyond
    // its count. The table then owns the items.
    AxLst->setRowCount(static_cast<int>(results_.Quantization.size()));
    for (std::size_t i = 0; i < results_.Quantization.size(); ++i) {
        AxLst->setItem(static_cast<int>(i), 0, new QTableWidgetItem(ui::Latin1(results_.Quantization[i].AxisName)));
        AxLst->setItem(static_cast<int>(i), 1, new QTableWidgetItem(ui::Latin1(results_.Quantization[i].ErrorValue)));
    }

    connect(SvBtn, &QPushButton::clicked, this, &TPrcRsltDlg::SvBtnClick);
    // OK only closes the dialog: text typed since the last use of another button reaches neither
    // the results nor the file.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(DtBtn, &QPushButton::clicked, this, &TPrcRsltDlg::DtBtnClick);
    connect(CmnBtn, &QPushButton::clicked, this, &TPrcRsltDlg::CmnBtnClick);
    OKBtn->setDefault(true);
    resize(1100, 700);
}

std::vector<std::string> TPrcRsltDlg::EntryText() const
{
    std::vector<std::string> lines;
    const QString text = ExfMem->toPlainText();
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty()) return lines;
    // The memo holds Unicode while the entry is Latin-1, so a typed character outside Latin-1 does
    // not survive this step.
    for (const QString& l : text.split('\n')) lines.push_back(l.toLatin1().toStdString());
    return lines;
}

// Replacing the whole text also clears the memo's undo history, so an edit made in a table cannot
// be undone in the memo.
void TPrcRsltDlg::setEntryText(const std::vector<std::string>& lines) { ExfMem->setPlainText(joined(lines)); }

bool TPrcRsltDlg::scanForSection(bool data, std::vector<std::string>& lines, TSubent& subent2)
{
    // The line numbers in `subent2` are indexes into exactly these lines, so both must go to the
    // editor together, with no change to the lines in between.
    lines = EntryText();
    const TSectionScan scan = ScanSections(lines);
    subent2 = scan.Second();
    if (data) {
        // Tested first because the scan stopped inside this section: DataLine is set, but the
        // headings or units are incomplete.
        if (scan.TooManyFieldsIn == 2) {
            messages_.ShowError("The DATA section of subentry 2 has more than " + std::to_string(TSubent::MaxFields) +
                                " columns, more than a table holds.");
            return false;
        }
        // DataLine is 0 when no section was found, and testing that first keeps the index within
        // the lines even for an empty memo. The keyword test turns away NODATA, for which the scan
        // sets DataLine too.
        const bool hasData = subent2.DataLine > 0 && !subent2.NoSubent &&
                             KeywordOf(lines[static_cast<std::size_t>(subent2.DataLine)]) == "DATA";
        if (!hasData) {
            messages_.ShowError("Subentry 2 of the entry has no DATA section.");
            return false;
        }
        return true;
    }
    // A NOCOMMON record passes, since the scan sets CommonLine for it as well.
    if (subent2.CommonLine <= 0 || subent2.NoSubent) {
        messages_.ShowError("Subentry 2 of the entry has no COMMON section.");
        return false;
    }
    // A count of -1, for an unreadable field, is not above the limit and goes on to the editor.
    if (subent2.CommonFields > TSubent::MaxFields) {
        messages_.ShowError("The COMMON section of subentry 2 has more than " + std::to_string(TSubent::MaxFields) +
                            " fields, more than a table holds.");
        return false;
    }
    return true;
}

void TPrcRsltDlg::DtBtnClick()
{
    std::vector<std::string> lines;
    TSubent subent2;
    if (!scanForSection(true, lines, subent2)) return;
    if (sections_.EditData(lines, subent2, this)) setEntryText(lines);
    // Read from the memo and not from `lines`, so that text typed by hand is kept in the results
    // even when the editor reports no change.
    results_.EntryText = EntryText();
}

void TPrcRsltDlg::CmnBtnClick()
{
    std::vector<std::string> lines;
    TSubent subent2;
    if (!scanForSection(false, lines, subent2)) return;
    // Unlike EditData, this editor also gets the CommonBlockHeight of the results.
    if (sections_.EditCommon(lines, subent2, results_.CommonBlockHeight, this)) setEntryText(lines);
    results_.EntryText = EntryText();
}

void TPrcRsltDlg::SvBtnClick()
{
    // The memo is taken over first, so the file receives the text as it stands now, including
    // edits made since the run.
    results_.EntryText = EntryText();
    SaveEntryText(results_.EntryText, results_.ExfPath, messages_);
}

}  // namespace tracely
