// The DGN file: pass 1's converted points for pass 2. Free-format numbers separated by
// blanks, one record a line: per curve a calibration record of 6 numbers (SinA, CosA,
// ErrDigX, ErrDigY, OrgX, OrgY), then one record of 9 numbers per point. Each number is
// written with the fewest digits (at most 17 significant) that read back exactly.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "tabulor/console.h"
#include "tabulor/text_io.h"

namespace tabulor {

struct PointRecord {
    double Var1 = 0, Var2 = 0;
    double XVal = 0, DX = 0;
    double YVal = 0, DY = 0;
    double FlagNo = 0, Action = 0, Coef = 0;

    double Kind(int k) const {
        const double v[9] = {Var1, Var2, XVal, DX, YVal, DY, FlagNo, Action, Coef};
        return v[k - 1];
    }
};

// The flag correction of pass 2: YVal and DY by the action of the flag in force.
void ApplyFlagCorrection(PointRecord& p);

class DgnWriter {
public:
    explicit DgnWriter(std::ostream& out) : out_(out) {}
    void Write(const double* values, int count);
    void Flush() { out_.Flush(); }

private:
    OutBuffer out_;
    std::string line_;
};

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
