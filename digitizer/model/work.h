#pragma once
// The work: everything the user takes from one picture of a graph. One instance per
// process, owned by the digitizing session and handed to whoever needs it.
#include <cstdint>
#include <string>

#include "axes/ax_discr.h"
#include "curves/curve.h"
#include "model/records.h"

namespace tracely {

class TGrphWork {
public:
    static constexpr int MaxAxes = 50;
    static constexpr int MaxCurves = 50;
    static constexpr int MaxVars = 2;

    static constexpr TColor CurveColor = 0x00FFFF;  // yellow
    static constexpr TColor XAxisColor = 0x00FF00;  // lime
    static constexpr TColor YAxisColor = 0xFFFF00;  // aqua

    std::string ImageFile;
    std::string EntryNo;
    std::int32_t ImageSource = -1;  // -1 none, 0 file, 1 clipboard, 2 screen capture
    std::int32_t VarCount = 0;
    OneBased<TVarDiscr, MaxVars> Vars;
    TVarAxDiscr XVar;
    TVarAxDiscr YVar;
    std::int32_t CurveCount = 0;
    bool UnsymErr = false;
    bool HasXErr2 = false;
    bool HasYErr2 = false;
    OneBased<TCurve, MaxCurves> Curves;
    std::int32_t XAxisCount = 0;
    OneBased<TAxDiscr, MaxAxes> XAxes;
    std::int32_t YAxisCount = 0;
    OneBased<TAxDiscr, MaxAxes> YAxes;
    std::int32_t UnsymCode = 0;  // -1 unsymmetric, 1 symmetric, 0 after a reset

    // Creates the 50 curves and 50 + 50 axes with their colours and directions and
    // leaves an empty work without a picture (ImageSource -1).
    TGrphWork();

    // Starts a new, empty work. HasXErr2 and HasYErr2 are left as they are. The
    // session clears its project file name alongside.
    void Reset(const std::string& imageFile, std::int32_t source);

    // First curve (1..CurveCount) on X axis n (Y axis n); 0 when none.
    int XAxisUser(int n) const;
    int YAxisUser(int n) const;
    // Closes the gap of axis n; callers delete only axes that no curve uses.
    void DeleteXAxis(int n);
    void DeleteYAxis(int n);
    void DeleteCurve(int n);

    bool NoPoints() const;
    // The error symmetry a save gives the work: true when some curve in use is of an
    // unsymmetric kind (6..8).
    bool HasUnsymmetricCurve() const;
    bool NothingDigitized() const;
    void ClearCurveForReuse(int n);
};

}  // namespace tracely
