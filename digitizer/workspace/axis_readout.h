#pragma once
// The values under the mouse, and the lines of the axis grid, from the calibration the
// EXFOR compiler makes of an X and a Y axis. The two axes are written as the SRC and AXS
// files would hold them for a curve on them (the tick adjustment included), read back
// with the compiler's own readers and calibrated with the compiler's own fit, so the
// value shown for a pixel is the value the entry will give a point clicked there.
#include <QLineF>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "axes/ax_discr.h"
#include "model/records.h"
#include "model/settings.h"
#include "tabulor/calibration.h"

namespace tracely {

class TGrphWork;

// A line of the grid across the picture (picture coordinates: the pixel (x, y) covers
// x..x+1, y..y+1), at a tick value of one of the two axes, in that axis's colour.
struct TGridLine {
    QLineF Line;
    bool OfXAxis = true;
    TColor Color = 0;
};

class TAxisReadout {
public:
    // Calibrates X axis xAxis and Y axis yAxis of the work (numbers of the work's axis
    // lists; 0 or a number out of use clears the calibration). The fit is made again
    // only when either axis or a scale changed since the last call.
    void Update(const TGrphWork& work, int xAxis, int yAxis);
    void Reset();

    // Both axes gave a calibration (the compiler would accept them).
    bool Calibrated() const { return calibrated_; }
    // Why not, in the compiler's words; empty when calibrated or no axes are chosen.
    const std::string& Failure() const { return failure_; }
    const tabulor::Calibration& Calibration() const { return cal_; }

    // The values at picture pixel (px, py), as the compiler converts a point there.
    std::optional<tabulor::Value2> ValueAt(int px, int py) const;
    // "EN = 1.234 MEV   DATA = 45.6 B": heading = value unit, in the given number format;
    // empty when not calibrated.
    std::string Text(int px, int py, const PrecisionSet& format) const;
    // A line at every tick value of both axes, clipped to a picture of that size.
    std::vector<TGridLine> GridLines(QSize picture) const;

private:
    bool sameInput(const TGrphWork& work, int xAxis, int yAxis) const;
    void calibrate(const TGrphWork& work);

    bool calibrated_ = false;
    bool valid_ = false;  // the cached input below is the last one calibrated
    std::string failure_;
    tabulor::Calibration cal_;
    std::vector<double> xTicks_, yTicks_;
    // The input of the last calibration.
    int xNumber_ = 0, yNumber_ = 0;
    TAxDiscr xAxis_, yAxis_;
    TVarAxDiscr xVar_, yVar_;
};

}  // namespace tracely
