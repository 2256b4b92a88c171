/*
 * Moves a curve between the work and the editor's row lists. Load picks one list by the curve's
 * kind and fills it; Store sorts the list of that kind and writes it back, so the curve's Kind
 * must still name the list being edited. The list on display is chosen separately, from the
 * editor's own Kind and the symmetric tick.
 */
#include "curve_editor.h"

#include "curves/curve_kind.h"
#include "model/work.h"

namespace tracely {

TPointRows& TCurveEditor::Rows(TRowList list)
{
    return const_cast<TPointRows&>(static_cast<const TCurveEditor*>(this)->Rows(list));
}

const TPointRows& TCurveEditor::Rows(TRowList list) const
{
    switch (list) {
    case TRowList::Points: return PointRows;
    case TRowList::MinMax: return MinMaxRows;
    case TRowList::Unsym: return UnsymRows;
    }
    return PointRows;
}

TRowList TCurveEditor::CurrentList() const
{
    // With the tick removed, kinds 0..4 show the unsymmetric list; kind 5 keeps the min-max list
    // whatever the tick says.
    if (Kind < CurveKind::MinMax && !SymChecked) return TRowList::Unsym;
    return ListForKind(Kind);
}

bool TCurveEditor::ListsEmpty() const
{
    return PointRows.Empty() && MinMaxRows.Empty() && UnsymRows.Empty();
}

void TCurveEditor::Load(TGrphWork& work, int n)
{
    if (n < 1 || n > work.CurveCount) return;
    TCurve& c = work.Curves[n];
    // Must precede the copying below, which takes kind, tick and list from the curve; a curve of
    // kind 7 also becomes 6 here.
    if (work.UnsymErr) c.Kind = CurveKind::Unsym;
    CurveNo = n;
    Indep[1] = c.Indep[1];
    Indep[2] = c.Indep[2];
    Name = c.Name;
    XAxisIndex = c.XAxis;
    YAxisIndex = c.YAxis;
    Color = c.Color;
    Kind = c.Kind;
    SymChecked = c.Kind < CurveKind::Unsym;
    PointRows.ClearRows();
    MinMaxRows.ClearRows();
    UnsymRows.ClearRows();
    Rows(ListForKind(c.Kind)).LoadFrom(c);
}

void TCurveEditor::Store(TGrphWork& work)
{
    if (CurveNo < 1 || CurveNo > work.CurveCount) return;
    TCurve& c = work.Curves[CurveNo];
    if (work.VarCount > 0) c.Indep[1] = Indep[1];
    if (work.VarCount > 1) c.Indep[2] = Indep[2];
    c.Name = Name;
    c.Color = Color;
    // An index beyond the axes in use cannot come from the boxes; it is taken as none.
    c.XAxis = XAxisIndex >= 1 && XAxisIndex <= work.XAxisCount ? XAxisIndex : 0;
    if (c.XAxis > 0) work.XAxes[c.XAxis].InUse = true;
    c.YAxis = YAxisIndex >= 1 && YAxisIndex <= work.YAxisCount ? YAxisIndex : 0;
    if (c.YAxis > 0) work.YAxes[c.YAxis].InUse = true;
    // The curve's Kind decides, not the editor's, which may have fallen back to 0 while
    // unsymmetric rows are held.
    TPointRows& rows = Rows(ListForKind(c.Kind));
    rows.Sort();
    rows.StoreInto(c);
}

void TCurveEditor::Empty()
{
    Name.clear();
    Indep[1].clear();
    Indep[2].clear();
    XAxisIndex = YAxisIndex = 0;
    PointRows.ClearRows();
    MinMaxRows.ClearRows();
    UnsymRows.ClearRows();
}

bool TCurveEditor::SymmetricSwitchEnabled(const TGrphWork& work) const
{
    if (!ListsEmpty()) return false;
    for (int c = 1; c <= work.CurveCount; ++c)
        if (c != CurveNo && work.Curves[c].PointCount > 0) return false;
    return true;
}

}  // namespace tracely
