/*
 * Shows the editor's rows to a Qt view while keeping its own row count, which after construction
 * changes only between Qt's begin and end calls. A deletion runs as BeginRemove, the deletion
 * itself, then EndRemove; other changes go through Sync or Reload.
 */
#include "curves/ui/point_list_model.h"

namespace tracely {

TPointListModel::TPointListModel(const TPointRows& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), count_(rows.RowCount())
{
}

int TPointListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

int TPointListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.ColumnCount(); }

QVariant TPointListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    // A row the view still counts but the rows no longer hold reads as empty.
    return QString::fromLatin1(rows_.Cell(index.row() + 1, index.column()));
}

QVariant TPointListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const std::vector<std::string> captions = rows_.Captions();
    if (section < 0 || section >= static_cast<int>(captions.size())) return {};
    return QString::fromLatin1(captions[static_cast<std::size_t>(section)]);
}

void TPointListModel::Sync()
{
    const int n = rows_.RowCount();
    if (n > count_) {
        // With 5 rows known and 8 present, rows 5 to 7 are announced as new.
        beginInsertRows(QModelIndex(), count_, n - 1);
        count_ = n;
        endInsertRows();
    } else if (n < count_) {
        // Which rows went is not known here, so the view starts afresh and loses its selection.
        Reload();
        return;
    }
    if (n > 0) emit dataChanged(index(0, 0), index(n - 1, columnCount() - 1));
}

void TPointListModel::BeginRemove(int row)
{
    // Rows count from 1 here and from 0 in Qt. A row outside the list announces nothing, and
    // EndRemove then skips its own half.
    removing_ = row >= 1 && row <= count_;
    if (removing_) beginRemoveRows(QModelIndex(), row - 1, row - 1);
}

void TPointListModel::EndRemove()
{
    if (removing_) {
        --count_;
        endRemoveRows();
        removing_ = false;
    }
    // Refreshes the remaining cells and catches any count that still differs.
    Sync();
}

void TPointListModel::Reload()
{
    beginResetModel();
    count_ = rows_.RowCount();
    endResetModel();
}

}  // namespace tracely
