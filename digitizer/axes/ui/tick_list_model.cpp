/*
 * Presents the axis ticks as a flat, read-only table of three columns. Cell texts are read from
 * the axis on demand, while the row count is a snapshot that only Refresh renews, so Refresh must
 * follow each change of the ticks.
 */
#include "axes/ui/tick_list_model.h"

#include "axes/ui/point_frames.h"

namespace tracely {

int TTickListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : rows_;
}

int TTickListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant TTickListModel::data(const QModelIndex& index, int role) const
{
    const TAxDiscr* a = logic_.Axis();
    // The axis may have lost ticks since the last Refresh. With rows_ at 5 and three ticks left,
    // rows 3 and 4 give empty cells.
    if (!a || !index.isValid() || index.row() >= rows_ || index.row() >= a->UsedTickCount()) return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    // Ticks are counted from 1, so row 0 shows Ticks[1].
    const TAxPnt& t = a->Ticks[index.row() + 1];
    switch (index.column()) {
    case 0: return Latin1(t.Value);
    case 1: return Latin1(t.X);
    case 2: return Latin1(t.Y);
    }
    return {};
}

QVariant TTickListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole)
        return section == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    static const char* const titles[] = {"Value", "X", "Y"};
    return section >= 0 && section < 3 ? QVariant(titles[section]) : QVariant();
}

void TTickListModel::Refresh()
{
    // The count changes between the begin and end calls, so that views drop their old indexes
    // before they ask for the new size.
    beginResetModel();
    const TAxDiscr* a = logic_.Axis();
    rows_ = a ? a->UsedTickCount() : 0;
    endResetModel();
}

}  // namespace tracely
