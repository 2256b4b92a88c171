// Pass 2: reads the DGN file back and writes the EXF file, one EXFOR entry with a
// bibliography subentry and one data subentry per graph.
#pragma once

#include <ostream>
#include <string>

#include "tabulor/console.h"
#include "tabulor/dgn.h"
#include "tabulor/tables.h"

namespace tabulor {

struct RunDate {
    int year = 2000, month = 1, day = 1;
};

// entry: the 5-character entry number of the ENTRY and SUBENT records.
void RunPass2(DgnReader& dgn, std::ostream& exf, const WorkTables& tables, const std::string& entry,
              const RunDate& date, Console& console);

}  // namespace tabulor
