#pragma once
// The rows of the heading search grid: the visible headings of dictionary 24 with the
// columns "Code" and "Expansion", narrowed by the search text.
#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "axes/dt_mdl.h"

namespace tracely {

class THeadingTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit THeadingTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // All visible headings, in table order; the search text is kept.
    void SetHeadings(std::vector<THeadingRecord> headings);
    // Narrows the rows to the headings that match `text` (SearchHeadings), best first.
    void SetSearchText(const std::string& text);
    const std::string& SearchText() const { return searchText_; }

    // The heading of a row; nullptr outside the rows.
    const THeadingRecord* Heading(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<THeadingRecord> headings_;
    std::vector<std::size_t> rows_;  // positions in headings_
    std::string searchText_;
};

}  // namespace tracely
