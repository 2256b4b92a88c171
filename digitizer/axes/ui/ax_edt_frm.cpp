#include "axes/ui/ax_edt_frm.h"

// Placeholder: the axis list and definition arrive with the axis panels.
namespace tracely {

TAxEdtFrm::TAxEdtFrm(TDigitizerSession& session, TInputModes& modes, TPictureMarks& marks,
                     TDtMdl& dictionary, QWidget* parent)
    : QFrame(parent), session_(session), modes_(modes), marks_(marks), dictionary_(dictionary)
{
}

void TAxEdtFrm::Init(bool isX) { isX_ = isX; }
void TAxEdtFrm::StoreCurrent() { modes_.DisarmAxisModes(isX_); }
void TAxEdtFrm::EndTickInput() {}
void TAxEdtFrm::UnhighlightSelectedTick() {}
void TAxEdtFrm::ApplyInputResult(const TInputResult&) {}

}  // namespace tracely
