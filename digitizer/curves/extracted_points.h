#pragma once
// Extracted points go into a curve as ordinary points, as if the user had clicked them
// with "Point" armed: the curve takes the kind of that mode (the unsymmetric "Point" in
// an unsymmetric work), each point becomes a row of the list of that kind with its pixel
// coordinates padded to four digits, and the rows are sorted as the curve editor sorts
// them. The extraction dialog and the headless mode share this one call; it works on
// the curve in the work, so the curve panel stores its editor first and loads the curve
// again afterwards.
#include <cstdint>
#include <optional>
#include <vector>

#include "curves/colour_extraction.h"
#include "model/records.h"

namespace tracely {

class TGrphWork;
class IMessages;

inline constexpr const char* kMinMaxCurveText = "Points cannot be added to a curve of min-max pairs";

// What one call added, enough to take it back.
struct TAddedPoints {
    int CurveNo = 0;
    std::vector<TPnt> Points;  // the points added, ascending pixel X
    int AlreadyThere = 0;      // extracted points that were in the curve already
    std::int32_t KindBefore = 0;
    bool MinMaxBefore = false;
};

// Adds the points (rounded to whole pixels) to curve n of the work. A point whose
// pixel equals a point of the curve is not added twice. Refused with a message, the
// work unchanged, for a curve number out of use, a curve of min-max pairs, or more
// points than a curve holds.
std::optional<TAddedPoints> AddExtractedPoints(TGrphWork& work, int curveNo,
                                               const std::vector<TExtractedPoint>& points, IMessages& messages);

// Takes back what AddExtractedPoints added, when the curve is as that call left it:
// removes the added points and restores the kind.
void RemoveAddedPoints(TGrphWork& work, const TAddedPoints& added);

}  // namespace tracely
