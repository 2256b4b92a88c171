/*
 * Shows one section of subentry 2 as a read-only grid in a modal dialog. Both entry points have
 * the section turned into a table of headings, units and rows, then hand it to one shared function
 * that builds the dialog and blocks until it is closed. They return false, which tells the caller
 * that no table was saved into the entry text.
 */
#include "handoff/ui/section_editor.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "handoff/section_table.h"
#include "handoff/ui/widget_parts.h"

namespace tracely {

namespace {

// Row 1 of the grid holds the units, the rows below the values; the headings are the
// column titles.
void showTable(const TSectionTable& t, const QString& caption, QWidget* parent)
{
    // The dialog is on the stack and owns the layout, grid and buttons made with new, so they are
    // deleted when this function returns.
    QDialog dlg(parent);
    dlg.setObjectName("SectionViewDlg");
    dlg.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dlg);
    auto* grid = new QTableWidget(static_cast<int>(t.Rows.size()) + 1, static_cast<int>(t.Headings.size()), &dlg);
    grid->setObjectName("SectionGrd");
    grid->setAccessibleName(caption);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headings;
    for (const std::string& h : t.Headings) headings << ui::Latin1(h);
    grid->setHorizontalHeaderLabels(headings);
    // Three rows give the titles "Units", "1", "2", "3", so a row's number equals its grid index.
    QStringList rowTitles{"Units"};
    for (std::size_t r = 1; r <= t.Rows.size(); ++r) rowTitles << QString::number(r);
    grid->setVerticalHeaderLabels(rowTitles);
    for (int c = 0; c < static_cast<int>(t.Units.size()); ++c)
        grid->setItem(0, c, new QTableWidgetItem(ui::Latin1(t.Units[static_cast<std::size_t>(c)])));
    for (std::size_t r = 0; r < t.Rows.size(); ++r)
        for (std::size_t c = 0; c < t.Rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(ui::Latin1(t.Rows[r][c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(static_cast<int>(r) + 1, static_cast<int>(c), item);
        }
    layout->addWidget(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dlg);
    // Close has the reject role, so the box emits rejected; without this connection the button
    // would not end exec.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(buttons);
    dlg.resize(720, 480);
    dlg.exec();
}

}  // namespace

bool TSectionViewer::EditData(std::vector<std::string>& entryText, const TSubent& subent2, QWidget* parent)
{
    showTable(DataSectionTable(entryText, subent2), "DATA", parent);
    return false;
}

bool TSectionViewer::EditCommon(std::vector<std::string>& entryText, const TSubent& subent2, int& commonBlockHeight,
                                QWidget* parent)
{
    // The block height is passed to the table builder, so it is dealt with before the dialog opens
    // and does not depend on the false returned below.
    showTable(CommonSectionTable(entryText, subent2, commonBlockHeight), "COMMON (SUBENT 2)", parent);
    return false;
}

}  // namespace tracely
