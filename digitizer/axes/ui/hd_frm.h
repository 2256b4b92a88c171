#pragma once
// The heading frame: a heading box and a unit box naming one quantity of the work (an
// additional variable, the X or the Y variable) from the EXFOR dictionaries.
#include <QFrame>
#include <optional>
#include <string>

#include "axes/dt_mdl.h"
#include "model/session.h"

class QComboBox;
class QToolButton;

namespace tracely {

enum class THdQuantity { Var1, Var2, XVar, YVar };

class THdFrm : public QFrame {
    Q_OBJECT
public:
    THdFrm(TDigitizerSession& session, TDtMdl& dictionary, QWidget* parent = nullptr);

    // Remembers the quantity and where the search dialog appears (window coordinates),
    // fills the heading list and shows the quantity's heading and unit.
    void Setup(THdQuantity quantity, int top, int left);
    // Writes heading and unit, upper-cased, into the quantity.
    void Store();
    // Shows the quantity's heading and unit again (after an undo or redo).
    void Reload() { Setup(quantity_, searchTop_, searchLeft_); }
    bool CheckHeading(bool report);
    bool CheckUnit();

    THdQuantity Quantity() const { return quantity_; }

signals:
    // The user finished an edit of the heading or the unit (left the box, pressed Enter,
    // chose an entry or took a code from the search dialog).
    void Edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The heading lookup. A heading that is not found empties the unit text only when
    // the user changed the heading (`userChange`); a heading loaded from the work keeps
    // its unit.
    bool LookUpHeading(bool report, bool userChange);
    void HdCmbBxChange();
    void SrchBtnClick();
    void FillHeadingList();
    void FillUnitList();
    void DictionaryChanged();
    std::string& HeadingOfQuantity();
    std::string& UnitOfQuantity();

    TDigitizerSession& session_;
    TDtMdl& dictionary_;
    THdQuantity quantity_ = THdQuantity::Var1;
    QComboBox* hdCmbBx_ = nullptr;
    QComboBox* untBx_ = nullptr;
    QToolButton* srchBtn_ = nullptr;
    int searchTop_ = 0;
    int searchLeft_ = 0;
    std::optional<std::string> lastHeading_;  // none: forgotten, the next lookup runs in full
    std::string unitCode_;                    // the UnitCode of the current heading
    bool loading_ = false;                    // the boxes are being filled: no change events
};

}  // namespace tracely
