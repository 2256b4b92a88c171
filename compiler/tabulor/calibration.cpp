/*
 * Turns the clicked pixel points and tick values of two axes into the numbers that convert pixels
 * into values. Calibrate first fits both axis lines together, which gives origin and rotation,
 * then measures how far the points scatter across them. FitScale can run only after that, since it
 * projects the scale points through this origin and rotation and uses the scatter as its linearity
 * tolerance. A failure returns at once with message lines added, leaving the calibration filled
 * only up to that step.
 */
#include "tabulor/calibration.h"

#include <algorithm>
#include <cmath>

#include "tabulor/text_io.h"

namespace tabulor {

namespace {

bool Finite(double v) { return std::isfinite(v); }

// Least-squares scale of one axis: value (or its logarithm) = A t + B over the scale
// points' positions t along the axis. sigma is the axis's digitizing error in pixels.
CalibrationStatus FitScale(const AxisInput& axis, bool isX, const Calibration& cal,
                           const std::string& where, double& slope, double& offset,
                           std::vector<std::string>& messages) {
    const char* scale = isX ? " SCX" : " SCY";
    const int n = axis.count - 2;
    // Room for 30 scale points, so axis.count must not exceed 32; Calibrate has already made sure
    // that n is at least 2.
    double T[30], W[30];
    for (int i = 0; i < n; ++i) {
        const PixelPoint& p = axis.points[i + 3];
        T[i] = isX ? AlongX(cal, p.x, p.y) : AlongY(cal, p.x, p.y);
        double tick = axis.ticks[i];
        if (axis.log) {
            // The negated test refuses a NaN tick along with zero and negative ones.
            if (!(tick > 0)) {
                messages.push_back(std::string(" tick value not positive on LOG axis") + scale + where);
                return CalibrationStatus::Degenerate;
            }
            W[i] = std::log(tick);
        } else {
            W[i] = tick;
        }
    }
    double A, B;
    if (n > 2) {
        double mt = 0, mw = 0;
        for (int i = 0; i < n; ++i) mt += T[i], mw += W[i];
        mt /= n;
        mw /= n;
        double stt = 0, stw = 0;
        for (int i = 0; i < n; ++i) {
            stt += (T[i] - mt) * (T[i] - mt);
            stw += (T[i] - mt) * (W[i] - mw);
        }
        if (!(stt > 0)) {
            messages.push_back(std::string(" scale points at one position") + scale + where);
            return CalibrationStatus::Degenerate;
        }
        A = stw / stt;
        B = mw - A * mt;
        double ss = 0;
        double magnitude = 0;  // of the terms whose rounding the residuals carry
        for (int i = 0; i < n; ++i) {
            double r = W[i] - A * T[i] - B;
            ss += r * r;
            magnitude = std::max(magnitude, std::fabs(W[i]) + std::fabs(A * T[i]) + std::fabs(B));
        }
        double s = std::sqrt(ss) / (n - 1);
        double sigma = isX ? cal.ErrDigX : cal.ErrDigY;
        // The slope turns the pixel error into units of the fitted value: 0.5 pixel at 0.02 per
        // pixel allows 5 * 0.5 * 0.02 = 0.05. A falling scale makes t negative, hence the fabs in
        // the test.
        double t = 5 * sigma * A;
        // Ticks exactly on a line leave residuals of rounding size only (0, 0.1, 0.2 or
        // ln 2, ln 20, ln 200); with axes drawn without scatter the tolerance is 0, and
        // such residuals must not make a linear scale fail.
        const double rounding = 1e-12 * magnitude;
        if (s > std::fabs(t) + rounding) {
            messages.push_back(" nonlinear axis");
            messages.push_back(Num(cal.ErrDigX) + Num(cal.ErrDigY) + Num(s) + Num(t));
            return CalibrationStatus::Nonlinear;
        }
    } else {
        // Two points fix the line exactly, leaving no residuals to test. Positions 100 and 300
        // with values 0 and 10 give A = 10 / 200 = 0.05 and B = (0 - 1000) / 200 = -5.
        double d = T[1] - T[0];
        if (d == 0) {
            messages.push_back(std::string(" scale points at one position") + scale + where);
            return CalibrationStatus::Degenerate;
        }
        A = (W[1] - W[0]) / d;
        B = (W[0] * T[1] - W[1] * T[0]) / d;
    }
    if (!Finite(A) || !Finite(B)) {
        messages.push_back(std::string(" scale cannot be fitted") + scale + where);
        return CalibrationStatus::Degenerate;
    }
    slope = A;
    offset = B;
    return CalibrationStatus::Ok;
}

}  // namespace

CalibrationStatus Calibrate(const AxisInput& xa, const AxisInput& ya, const std::string& where,
                            Calibration& cal, std::vector<std::string>& messages) {
    cal.xLog = xa.log;
    cal.yLog = ya.log;
    // With two basic points, two scale points mean a count of at least 4, which also keeps the
    // divisors nx - 1 and ny - 1 below from reaching zero.
    if (xa.count - 2 < 2) {
        messages.push_back(" fewer than 2 scale points SCX" + where);
        return CalibrationStatus::Degenerate;
    }
    if (ya.count - 2 < 2) {
        messages.push_back(" fewer than 2 scale points SCY" + where);
        return CalibrationStatus::Degenerate;
    }
    // Joint fit of the X axis line y = a x + b and the Y axis line x = c - a y.
    const double nx = xa.count, ny = ya.count;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 1; i <= xa.count; ++i) {
        const PixelPoint& p = xa.points[i];
        sx += p.x, sy += p.y, sxx += p.x * p.x, sxy += p.x * p.y;
    }
    double tx = 0, ty = 0, tyy = 0, txy = 0;  // sums over the Y axis table
    for (int i = 1; i <= ya.count; ++i) {
        const PixelPoint& p = ya.points[i];
        tx += p.x, ty += p.y, tyy += p.y * p.y, txy += p.x * p.y;
    }
    // Normal equations for a, b and c, solved below by Cramer's rule. They minimize the squares of
    // y - a x - b over the X axis points plus those of x - c + a y over the Y axis points; sharing
    // a keeps the lines at right angles.
    const double m11 = sxx + tyy, m12 = sx, m13 = -ty;
    const double m21 = sx, m22 = nx, m23 = 0;
    const double m31 = -ty, m32 = 0, m33 = ny;
    const double r1 = sxy - txy, r2 = sy, r3 = tx;
    auto det3 = [](double a, double b, double c, double d, double e, double f, double g, double h,
                   double i) { return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g); };
    const double det = det3(m11, m12, m13, m21, m22, m23, m31, m32, m33);
    if (!(std::fabs(det) > 0) || !Finite(det)) {
        messages.push_back(" axis lines cannot be fitted" + where);
        return CalibrationStatus::Degenerate;
    }
    const double a = det3(r1, m12, m13, r2, m22, m23, r3, m32, m33) / det;
    const double b = det3(m11, r1, m13, m21, r2, m23, m31, r3, m33) / det;
    const double c = det3(m11, m12, r1, m21, m22, r2, m31, m32, r3) / det;
    const double k = 1 + a * a;
    // The origin is where the two lines cross. For a = 0.5, b = 10, c = 60, k is 1.25 and the
    // origin (55 / 1.25, 40 / 1.25) = (44, 32), which lies on both lines.
    cal.OrgX = (c - a * b) / k;
    cal.OrgY = (a * c + b) / k;
    cal.CosA = 1 / std::sqrt(k);
    cal.SinA = a / std::sqrt(k);
    if (!Finite(cal.OrgX) || !Finite(cal.OrgY) || !Finite(cal.CosA) || !Finite(cal.SinA)) {
        messages.push_back(" axis lines cannot be fitted" + where);
        return CalibrationStatus::Degenerate;
    }
    // Scatter of each axis's points across its fitted line, in pixels.
    double vv = 0;
    // AlongY measures the distance from the X axis line, so the X axis points yield ErrDigY and
    // the Y axis points ErrDigX.
    for (int i = 1; i <= xa.count; ++i) {
        double v = AlongY(cal, xa.points[i].x, xa.points[i].y);
        vv += v * v;
    }
    double uu = 0;
    for (int i = 1; i <= ya.count; ++i) {
        double u = AlongX(cal, ya.points[i].x, ya.points[i].y);
        uu += u * u;
    }
    cal.ErrDigY = std::sqrt(vv / (nx - 1));
    cal.ErrDigX = std::sqrt(uu / (ny - 1));
    if (cal.ErrDigX > 10 || cal.ErrDigY > 10) {
        messages.push_back(Num(cal.ErrDigX) + Num(cal.ErrDigY));
        messages.push_back(" error axis >2");
        return CalibrationStatus::AxisScatter;
    }
    CalibrationStatus st = FitScale(xa, true, cal, where, cal.SlopeX, cal.OffsetX, messages);
    if (st != CalibrationStatus::Ok) return st;
    // From pixels to units of the fitted value (logarithms on a LOG axis). This must follow the
    // axis's own FitScale, which needs the error in pixels.
    cal.ErrDigX *= cal.SlopeX;
    st = FitScale(ya, false, cal, where, cal.SlopeY, cal.OffsetY, messages);
    if (st != CalibrationStatus::Ok) return st;
    cal.ErrDigY *= cal.SlopeY;
    return CalibrationStatus::Ok;
}

}  // namespace tabulor
