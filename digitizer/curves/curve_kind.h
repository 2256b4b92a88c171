#pragma once
// Kinds of marks of a curve and the input modes that arm them. The kind decides which
// editor list holds the curve's rows, which mark buttons are offered, and how a curve
// read from a project file is shown.
#include <cstdint>

namespace tracely {

class TCurve;

// Kind codes: 0..4 symmetric, 5 min-max, 6..8 unsymmetric.
namespace CurveKind {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Point = 1;
inline constexpr std::int32_t ErrXY = 2;
inline constexpr std::int32_t ErrMassY = 3;
inline constexpr std::int32_t ErrMassXY = 4;
inline constexpr std::int32_t MinMax = 5;
inline constexpr std::int32_t Unsym = 6;
inline constexpr std::int32_t ErrMassYPls = 7;
inline constexpr std::int32_t ErrMassXYPls = 8;
}  // namespace CurveKind

// The three lists of the curve editor.
enum class TRowList { Points, MinMax, Unsym };

// The list that holds the rows of a curve of kind k: 0..4 "Points", 5 "Min Max",
// 6..8 the unsymmetric list.
TRowList ListForKind(std::int32_t kind);

// The curve modes, one per mark button; the unsymmetric ones end in Pls.
enum class TCurveMode {
    Point,         // "Point"
    ErrX,          // "Err X"
    ErrY,          // "Err Y"
    MinMax,        // "Min_Max"
    ErrMassY,      // "ErrMass Y"
    ErrMassXY,     // "ErrMass XY"
    UnsymPoint,    // unsymmetric "Point"
    ErrXPls,       // "Err X-/+"
    ErrYPls,       // "Err Y-/+"
    ErrMassYPls,   // "ErrMass Y -/+"
    ErrMassXYPls,  // "ErrMass XY -/+"
};
inline constexpr int kCurveModeCount = 11;

// The kind a curve takes when the mode is armed.
std::int32_t ModeKind(TCurveMode mode);
// The list the mode writes into.
TRowList ModeList(TCurveMode mode);
// Whether the mode's button is enabled while the editor's current kind is k.
bool ModeEnabled(TCurveMode mode, std::int32_t k);
// "Delete ErrX" and "Delete ErrY" are enabled while k < 3.
inline bool DeleteErrEnabled(std::int32_t k) { return k < 3; }

// The kind of a curve as it is rebuilt after reading a project file: 0 without points;
// 5 for min-max; otherwise the first point with any error mark (a mark counts when its
// X text is set) decides: 6 when its ErrX[2] or ErrY[2] is set, else 2; 2 when no
// point has a mark.
std::int32_t DeriveKind(const TCurve& curve);

}  // namespace tracely
