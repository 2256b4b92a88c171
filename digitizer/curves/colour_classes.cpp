#include "curves/colour_classes.h"

#include <algorithm>
#include <cmath>

namespace tracely {

namespace {

constexpr double kInvSqrt2 = 0.70710678118654752;
constexpr double kInvSqrt6 = 0.40824829046386302;

// Orthonormal coordinates of the colour with its grey part removed.
void Chroma(TRgb p, double& u, double& v)
{
    u = (p.R - p.G) * kInvSqrt2;
    v = (p.R + p.G - 2.0 * p.B) * kInvSqrt6;
}

double SegmentDistance(double qu, double qv, double au, double av, double bu, double bv)
{
    const double du = bu - au, dv = bv - av;
    const double len2 = du * du + dv * dv;
    double t = len2 > 0 ? ((qu - au) * du + (qv - av) * dv) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(qu - (au + t * du), qv - (av + t * dv));
}

double Cross(double au, double av, double bu, double bv) { return au * bv - av * bu; }

// Distance of q from the triangle (origin, c, b); 0 inside.
double TriangleDistance(double qu, double qv, double cu, double cv, double bu, double bv)
{
    const double area = Cross(cu, cv, bu, bv);
    if (std::abs(area) > 1.0) {
        const double s1 = Cross(cu, cv, qu, qv);                  // edge origin -> c
        const double s2 = Cross(bu - cu, bv - cv, qu - cu, qv - cv);  // edge c -> b
        const double s3 = Cross(-bu, -bv, qu - bu, qv - bv);      // edge b -> origin
        const bool inside = area > 0 ? (s1 >= 0 && s2 >= 0 && s3 >= 0) : (s1 <= 0 && s2 <= 0 && s3 <= 0);
        if (inside) return 0.0;
    }
    return std::min({SegmentDistance(qu, qv, 0, 0, cu, cv), SegmentDistance(qu, qv, cu, cv, bu, bv),
                     SegmentDistance(qu, qv, bu, bv, 0, 0)});
}

// Below this distance between the chroma of curve and background, coverage is weighed
// by brightness instead.
constexpr double kChromaticContrast = 40.0;
// The share of a coloured curve's hue a pixel needs to be taken: JPEG keeps the hue of
// a thin line at half resolution, which halves it, so a quarter is asked.
constexpr double kMatchCoverage = 0.25;

}  // namespace

TColourClasses::TColourClasses(TRgb curve, int tolerance, TRgb background)
    : curve_(curve), tolerance_(std::clamp(tolerance, 0, 255)), background_(background)
{
    Chroma(curve_, cu_, cv_);
    Chroma(background_, bu_, bv_);
    chromatic_ = std::hypot(cu_ - bu_, cv_ - bv_) >= kChromaticContrast;
    // Half coverage as a plane in RGB, with weights scaled by 64 to integers. Coloured:
    // the chroma of p projected on the way from the background's to the curve's lies
    // past the middle; the chroma map is linear, so this is linear in r, g, b.
    double wr, wg, wb, theta;
    if (chromatic_) {
        const double du = cu_ - bu_, dv = cv_ - bv_;
        wr = du * kInvSqrt2 + dv * kInvSqrt6;
        wg = -du * kInvSqrt2 + dv * kInvSqrt6;
        wb = -2.0 * dv * kInvSqrt6;
        theta = kMatchCoverage * (du * du + dv * dv) + bu_ * du + bv_ * dv;
    } else {
        const int lc = curve_.R + curve_.G + curve_.B;
        const int lb = background_.R + background_.G + background_.B;
        const double sign = lc < lb ? -1.0 : lc > lb ? 1.0 : 0.0;
        wr = wg = wb = sign;
        theta = sign * 0.5 * (lc + lb);  // nearer the curve's brightness than the background's
    }
    // Scaled so that the largest weight is 64: the sums stay far inside int.
    const double top = std::max({std::abs(wr), std::abs(wg), std::abs(wb), 1e-9});
    const double k = 64.0 / top;
    if (wr == 0 && wg == 0 && wb == 0) {
        Threshold = 0;
        return;
    }
    WR = static_cast<int>(std::lround(wr * k));
    WG = static_cast<int>(std::lround(wg * k));
    WB = static_cast<int>(std::lround(wb * k));
    Threshold = static_cast<int>(std::floor(theta * k));
}

bool TColourClasses::IsOtherColour(TRgb p) const
{
    if (Matches(p)) return false;
    double qu, qv;
    Chroma(p, qu, qv);
    return TriangleDistance(qu, qv, cu_, cv_, bu_, bv_) > kOtherColourDistance;
}

double TColourClasses::Coverage(TRgb p) const
{
    double a;
    if (chromatic_) {
        double qu, qv;
        Chroma(p, qu, qv);
        const double du = cu_ - bu_, dv = cv_ - bv_;
        a = ((qu - bu_) * du + (qv - bv_) * dv) / (du * du + dv * dv);
    } else {
        const int lc = curve_.R + curve_.G + curve_.B;
        const int lb = background_.R + background_.G + background_.B;
        if (std::abs(lc - lb) < 30) return Matches(p) ? 1.0 : 0.0;
        a = static_cast<double>(p.R + p.G + p.B - lb) / (lc - lb);
    }
    return std::clamp(a, 0.0, 1.0);
}

}  // namespace tracely
