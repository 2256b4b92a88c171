#pragma once
// The rows of the tick list (PntLst): the ticks of the axis the panel shows, columns
// "Value", "X" and "Y". The model reads the axis itself and keeps the row count it last
// showed, so that the panel can tell what a click added; the panel resets it after
// every change of the ticks.
#include <QAbstractTableModel>

#include "axes/axis_panel_logic.h"

namespace tracely {

class TTickListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TTickListModel(const TAxisPanelLogic& logic, QObject* parent = nullptr)
        : QAbstractTableModel(parent), logic_(logic)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The ticks changed: the view reads them again.
    void Refresh();

private:
    const TAxisPanelLogic& logic_;
    int rows_ = 0;
};

}  // namespace tracely
