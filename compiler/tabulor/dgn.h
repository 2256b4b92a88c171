// The DGN file: pass 1's converted points. Free-format numbers separated by blanks, one
// record a line: per curve a calibration record of 6 numbers (SinA, CosA, ErrDigX,
// ErrDigY, OrgX, OrgY), then one record of 9 numbers per point. Each number is written
// with the fewest digits (at most 17 significant) that read back exactly, so pass 2 can
// work from the numbers pass 1 kept (they are the ones the file reads back as) instead
// of parsing the file again; the reader checks that a written file reads back.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "tabulor/console.h"
#include "tabulor/dgn_writer.h"
#include "tabulor/text_io.h"

namespace tabulor {

struct PointRecord {
    double Var1 = 0, Var2 = 0;
    double XVal = 0, DX = 0;
    double YVal = 0, DY = 0;
    double FlagNo = 0, Action = 0, Coef = 0;
};

// The flag correction of pass 2: YVal and DY by the action of the flag in force. Returns
// whether it changed anything (a flag with action 1 to 4 is in force).
inline bool ApplyFlagCorrection(PointRecord& p) {
    if (!(p.FlagNo > 0)) return false;
    if (p.Action == 1) {
        p.YVal += p.Coef, p.DY += p.Coef;
    } else if (p.Action == 2) {
        p.YVal -= p.Coef, p.DY -= p.Coef;
    } else if (p.Action == 3) {
        p.YVal *= p.Coef, p.DY *= p.Coef;
    } else if (p.Action == 4) {
        p.YVal /= p.Coef, p.DY /= p.Coef;
    } else {
        return false;
    }
    return true;
}

// A number as pass 2 would read it back from the DGN file: a zero is written "0" and so
// loses its sign.
inline double ReadBack(double v) { return v == 0 ? 0.0 : v; }

class DgnReader {
public:
    DgnReader(std::istream& in, std::string name, Console& console)
        : lines_(in), name_(std::move(name)), console_(console) {}
    // Reads count numbers, across lines; ends the run with " end of file" + name when the
    // file ends first or holds something else.
    void Read(double* values, int count);

private:
    LineReader lines_;
    std::string name_;
    Console& console_;
    std::string_view rest_;
};

}  // namespace tabulor
