/*
 * Serves the search grid from headings_ through rows_, the positions that SearchHeadings yields in
 * display order. Both setters recompute rows_ inside a model reset, so attached views drop their
 * old indexes.
 */
#include "axes/heading_table_model.h"

#include "axes/heading_search.h"

namespace tracely {

void THeadingTableModel::SetHeadings(std::vector<THeadingRecord> headings)
{
    beginResetModel();
    // Old positions could reach past the end of the new vector, so rows_ is rebuilt before the
    // reset ends.
    headings_ = std::move(headings);
    rows_ = SearchHeadings(headings_, searchText_);
    endResetModel();
}

void THeadingTableModel::SetSearchText(const std::string& text)
{
    beginResetModel();
    searchText_ = text;
    rows_ = SearchHeadings(headings_, searchText_);
    endResetModel();
}

const THeadingRecord* THeadingTableModel::Heading(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return nullptr;
    // The pointer leads into headings_: a new search text leaves it valid, SetHeadings does not.
    return &headings_[rows_[static_cast<std::size_t>(row)]];
}

int THeadingTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int THeadingTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant THeadingTableModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, for which Heading gives nullptr.
    const THeadingRecord* h = Heading(index.row());
    if (!h || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const std::string& text = index.column() == 0 ? h->Code : h->Expansion;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant THeadingTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QStringLiteral("Code") : QStringLiteral("Expansion");
}

}  // namespace tracely
