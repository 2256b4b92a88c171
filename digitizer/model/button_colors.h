#pragma once
// Colours of the flat buttons of the panels (0x00BBGGRR): a panel paints its "Input"
// button in the armed colour while its input mode is on.
#include "model/records.h"

namespace tracely {

inline constexpr TColor kArmedButtonColor = 0x82B982;  // 8567170
inline constexpr TColor kIdleButtonColor = 0xC0DCC0;   // the pale green of the forms

}  // namespace tracely
