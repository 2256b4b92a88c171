#include "axes/ui/hd_frm.h"

// Placeholder: the heading and unit boxes arrive with the dictionaries.
namespace tracely {

THdFrm::THdFrm(TDigitizerSession& session, TDtMdl& dictionary, QWidget* parent)
    : QFrame(parent), session_(session), dictionary_(dictionary)
{
}

void THdFrm::Setup(THdQuantity quantity, int, int) { quantity_ = quantity; }
void THdFrm::Store() {}
bool THdFrm::CheckHeading(bool) { return true; }
bool THdFrm::CheckUnit() { return true; }

}  // namespace tracely
