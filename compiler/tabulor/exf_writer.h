// Pass 2: writes the EXF file, one EXFOR entry with a bibliography subentry and one data
// subentry per graph, from the tables and the points pass 1 kept beside its DGN file.
#pragma once

#include <ostream>
#include <string>

#include "tabulor/console.h"
#include "tabulor/tables.h"

namespace tabulor {

struct RunDate {
    int year = 2000, month = 1, day = 1;
};

// entry: the 5-character entry number of the ENTRY and SUBENT records.
void RunPass2(std::ostream& exf, const WorkTables& tables, const std::string& entry, const RunDate& date,
              Console& console);

}  // namespace tabulor
