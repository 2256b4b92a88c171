// Calibration of a curve's axes from their pixel points and tick values, and the
// conversion of pixel points into values.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace tabulor {

struct PixelPoint {
    double x = 0;
    double y = 0;
};

struct Calibration {
    double CosA = 1, SinA = 0;
    double OrgX = 0, OrgY = 0;
    double SlopeX = 1, OffsetX = 0;
    double SlopeY = 1, OffsetY = 0;
    double ErrDigX = 0, ErrDigY = 0;
    bool xLog = false, yLog = false;
};

// One axis as pass 1 hands it over: entries 1 and 2 basic points, then scale points
// (points[0] is unused), and one tick value per scale point (ticks[0] for entry 3).
struct AxisInput {
    const PixelPoint* points = nullptr;
    int count = 0;
    const double* ticks = nullptr;
    bool log = false;
};

enum class CalibrationStatus {
    Ok = 0,
    AxisScatter = 1,  // an axis line fit scatters by more than 10 pixels
    Nonlinear = 2,    // a scale fails the linearity test
    Degenerate = 3,   // the formulas have no answer (too few or coincident points, ...)
};

// Scale points of a Y axis block lying more than half the X axis's run (rx) to the right
// of the block's first basic point were clicked on a right-hand Y axis: each is moved onto
// the left one by the X axis's run (ax) and rise (ry). moved(m, d) is told of point m and
// its distance d before it moves.
template <class Moved>
void MoveRightHandPoints(PixelPoint* y, int count, double rx, double ry, double ax, Moved moved) {
    for (int m = 3; m <= count; ++m) {
        const double d = y[m].x - y[1].x;
        if (d > rx / 2) {
            moved(m, d);
            y[m].x -= ax;
            y[m].y -= ry;
        }
    }
}

// Fits the calibration; on a failure the message lines are in messages. The suffix
// (" graph.N 1 curve 2") names the curve in the messages of degenerate axes.
CalibrationStatus Calibrate(const AxisInput& x, const AxisInput& y, const std::string& where,
                            Calibration& cal, std::vector<std::string>& messages);

struct Value2 {
    double x, y;
};

inline double AlongX(const Calibration& c, double px, double py) {
    return (px - c.OrgX) * c.CosA + (py - c.OrgY) * c.SinA;
}
inline double AlongY(const Calibration& c, double px, double py) {
    return (py - c.OrgY) * c.CosA - (px - c.OrgX) * c.SinA;
}

// The value of a pixel point; the x or the y alone where only one is needed (an error
// mark), computed the same way.
inline double ValueX(const Calibration& c, int n1, int n2) {
    const double x = c.SlopeX * AlongX(c, n1, n2) + c.OffsetX;
    return c.xLog ? std::exp(x) : x;
}
inline double ValueY(const Calibration& c, int n1, int n2) {
    const double y = c.SlopeY * AlongY(c, n1, n2) + c.OffsetY;
    return c.yLog ? std::exp(y) : y;
}
inline Value2 ToValue(const Calibration& c, int n1, int n2) { return {ValueX(c, n1, n2), ValueY(c, n1, n2)}; }

}  // namespace tabulor
