#pragma once
// The starter dictionary: the commonest EXFOR data headings and units, written for
// Tracely, from which a missing dictionary database is created and which serves a run
// whose database cannot be used. The full dictionaries come from the IAEA's backup file
// (tracely --import-dictionary).
#include <vector>

#include "axes/dt_mdl.h"

namespace tracely {

const std::vector<THeadingRecord>& StarterHeadings();
const std::vector<TUnitRecord>& StarterUnits();

}  // namespace tracely
