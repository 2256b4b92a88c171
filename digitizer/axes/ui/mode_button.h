#pragma once
// The "Input" buttons of the panels show an armed input mode by their colour: the armed
// colour while the mode is on, the idle colour otherwise.
#include <QAbstractButton>

#include "model/records.h"

namespace tracely {

void ShowModeArmed(QAbstractButton* button, bool armed);
// The colour the button shows (for tests and the window).
TColor ModeButtonColor(const QAbstractButton* button);

}  // namespace tracely
