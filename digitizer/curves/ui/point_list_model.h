#pragma once
// One list of the curve editor ("Points", "Min Max" or the unsymmetric list) as a table
// model over the editor's rows. The rows live in the editor; the model only tells the
// view what changed, so a curve of 40000 points scrolls, selects and loses rows without
// the view reading the whole list again.
#include <QAbstractTableModel>

#include "curves/point_rows.h"

namespace tracely {

class TPointListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TPointListModel(const TPointRows& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows changed in some way: rows added at the end are inserted, fewer rows reset
    // the view, and every cell may have a new text (a mark written, the rows sorted).
    void Sync();
    // Row `row` (1-based) is about to be deleted from the rows / has been deleted.
    void BeginRemove(int row);
    void EndRemove();
    // The rows were replaced (a curve loaded, the list cleared).
    void Reload();

private:
    const TPointRows& rows_;
    // The row count the view knows.
    int count_ = 0;
    bool removing_ = false;
};

}  // namespace tracely
