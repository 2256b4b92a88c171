#include "curves/ui/crv_all_edt_frm.h"

// Placeholder: the curve list and the curve editor arrive with the curve panels.
namespace tracely {

TCrvAllEdtFrm::TCrvAllEdtFrm(TDigitizerSession& session, TInputModes& modes,
                             TPictureMarks& marks, QWidget* parent)
    : QFrame(parent), session_(session), modes_(modes), marks_(marks)
{
}

void TCrvAllEdtFrm::Init() {}
void TCrvAllEdtFrm::StoreCurrent() { modes_.StoreCurveEditor(); }
void TCrvAllEdtFrm::ClearPointSelection() {}
void TCrvAllEdtFrm::ApplyInputResult(const TInputResult&) {}

}  // namespace tracely
