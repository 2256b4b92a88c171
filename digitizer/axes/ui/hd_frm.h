#pragma once
// The heading frame: a heading box and a unit box naming one quantity of the work (an
// additional variable, the X or the Y variable) from the EXFOR dictionaries.
#include <QFrame>

#include "axes/dt_mdl.h"
#include "model/session.h"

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
    bool CheckHeading(bool report);
    bool CheckUnit();

private:
    TDigitizerSession& session_;
    TDtMdl& dictionary_;
    THdQuantity quantity_ = THdQuantity::Var1;
};

}  // namespace tracely
