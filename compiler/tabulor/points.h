// The records of one curve between "BEGC" and "ENDC": data points, their error marks,
// min-max pairs, error mode and flags, turned into point records of the DGN file.
#pragma once

#include <string>

#include "tabulor/calibration.h"
#include "tabulor/console.h"
#include "tabulor/dgn.h"
#include "tabulor/readers.h"
#include "tabulor/tables.h"

namespace tabulor {

struct CurveContext {
    SrcReader& src;
    AxsReader& axs;
    Console& console;
    DgnWriter& dgn;
    WorkTables& tables;
    const Calibration& cal;
    int graphNo;
    std::string where;  // " graph.N 1 curve 2" for messages
    // Var1 and Var2 of the curve; FlagNo, Action and Coef carry over from point to point.
    PointRecord& record;
};

// Entered with the first record after "BEGC" current; returns the curve's point count
// with "ENDC" current.
int ProcessCurvePoints(CurveContext& ctx);

}  // namespace tabulor
