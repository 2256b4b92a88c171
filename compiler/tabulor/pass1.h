// Pass 1: walks the SRC file record by record, takes the matching lines and numbers from
// the AXS file, calibrates each curve's axes, and writes the DGN file.
#pragma once

#include "tabulor/console.h"
#include "tabulor/dgn.h"
#include "tabulor/readers.h"
#include "tabulor/tables.h"

namespace tabulor {

// Returns at "ENDW" with the tables filled; a fault ends the run through Stop.
void RunPass1(SrcReader& src, AxsReader& axs, DgnWriter& dgn, Console& console, WorkTables& tables);

}  // namespace tabulor
