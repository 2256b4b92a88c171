#pragma once
// The content of the curve editor without its widgets: the fields the user types or
// picks, the three row lists and the editor's current kind. The editor holds one curve
// of the work at a time; Load fills it from the curve and Store writes it back.
#include <cstdint>
#include <string>

#include "curves/point_rows.h"
#include "model/one_based.h"
#include "model/records.h"

namespace tracely {

class TGrphWork;

class TCurveEditor {
public:
    // Number of the curve shown, -1 when none.
    int CurveNo = -1;
    // The editor's current kind: it enables the mark buttons and picks the list shown.
    // It follows the curve's Kind but can fall back to 0 while the curve keeps its own.
    std::int32_t Kind = 0;
    // "Symmetric Error".
    bool SymChecked = true;

    std::string Name;                // NmEdt
    TColor Color = 0x00FF00;         // ClrBx
    int XAxisIndex = 0;              // XCmbBx: 0 = the empty entry, k = X axis k
    int YAxisIndex = 0;              // YCmbBx
    OneBased<std::string, 2> Indep;  // VEdt1, VEdt2

    TPointRows PointRows{TRowList::Points};
    TPointRows MinMaxRows{TRowList::MinMax};
    TPointRows UnsymRows{TRowList::Unsym};

    TPointRows& Rows(TRowList list);
    const TPointRows& Rows(TRowList list) const;
    // The list shown: "Min Max" for kind 5, the unsymmetric list for kinds 6..8 and while
    // "Symmetric Error" is unticked, else "Points".
    TRowList CurrentList() const;
    TPointRows& Current() { return Rows(CurrentList()); }
    bool ListsEmpty() const;

    // Loads curve n of the work: in an unsymmetric work the curve's Kind becomes 6
    // first; the fields, the kind and "Symmetric Error" (ticked when Kind < 6) follow
    // the curve, and the list of its kind gets one row per point with the last row
    // selected. The other lists are emptied.
    void Load(TGrphWork& work, int n);
    // Writes the editor into the curve shown (modes must be disarmed by the caller):
    // the additional variables the work has, name, colour, axes (an axis chosen gets
    // InUse), then the list of the curve's Kind, sorted by pixel X, into its points.
    // Nothing happens while no curve is shown.
    void Store(TGrphWork& work);
    // Empties name, values, axis choices and every list (the curve is not touched).
    void Empty();

    // "Symmetric Error" may be switched only while no curve of the work holds a point
    // and all three lists are empty. The curve shown counts by its lists, since its
    // stored points are not current while it is edited.
    bool SymmetricSwitchEnabled(const TGrphWork& work) const;
};

}  // namespace tracely
