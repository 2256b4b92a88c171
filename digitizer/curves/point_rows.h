#pragma once
// The rows of one list of the curve editor ("Points", "Min Max" or the unsymmetric
// list), without any widget. A cell holds a pixel position as "X Y" (for example
// "0123 0456") or is empty when its mark is not set. Rows are numbered from 1, columns
// from 0; row 0 means "no row".
#include <string>
#include <string_view>
#include <vector>

#include "curves/curve_kind.h"
#include "model/records.h"

namespace tracely {

class TCurve;

// Shown when a click would add a row beyond the points a curve can hold.
inline constexpr const char* kCurveFullText = "A curve holds at most 40000 points";

// Which TPnt of a TCrvPnt a column maps to.
enum class TMarkSlot { P, ErrX1, ErrX2, ErrY1, ErrY2 };

TPnt& SlotOf(TCrvPnt& point, TMarkSlot slot);
const TPnt& SlotOf(const TCrvPnt& point, TMarkSlot slot);

// Cell text of a clicked pixel: both coordinates padded to four digits.
std::string CellText(int x, int y);
// Cell text of a stored point: "X Y", or empty when the point is not complete.
std::string CellText(const TPnt& p);
// Reads a cell as two integers separated by one blank; false for anything else
// (an empty cell included).
bool ParseCell(std::string_view text, int& x, int& y);

class TPointRows {
public:
    using Row = std::vector<std::string>;

    explicit TPointRows(TRowList list) : list_(list) {}

    TRowList List() const { return list_; }
    int ColumnCount() const;
    // Column captions, e.g. "Point", "Error X", "Error Y".
    std::vector<std::string> Captions() const;
    // The TCrvPnt field of column col.
    TMarkSlot SlotOfColumn(int col) const;
    // The column of a field, or -1 when this list has no such column.
    int ColumnOfSlot(TMarkSlot slot) const;

    int RowCount() const { return static_cast<int>(rows_.size()); }
    bool Empty() const { return rows_.empty(); }
    // Row 1..RowCount; a row or column out of range reads as an empty cell.
    const std::string& Cell(int row, int col) const;
    // Ignored for a row or column out of range.
    void SetCell(int row, int col, std::string text);
    const Row& RowAt(int row) const { return rows_.at(static_cast<std::size_t>(row - 1)); }

    // Adds an empty row at the end and selects it; returns its number, or 0 when the
    // list already holds as many rows as a curve has points (TCurve::MaxPoints).
    int AddRow();
    // Removes row n; the selection and highlight follow the rows that move up.
    void DeleteRow(int row);
    void ClearRows();

    // Selected row (0 = none) and the row drawn in the highlight colour (0 = none).
    int Selected = 0;
    int Highlighted = 0;

    // Orders the rows ascending by the pixel X of their first cell; rows with equal X
    // keep their order. Rows whose first cell does not read as two integers keep their
    // order behind all others. Selection and highlight are dropped.
    void Sort();

    // Writes the rows, in their present order, into the curve's points:
    // PointCount = RowCount and row i fills Points[i] after clearing it; an empty cell
    // leaves its TPnt cleared.
    void StoreInto(TCurve& curve) const;
    // Fills the rows from the curve's points 1..PointCount in stored order; a cell whose
    // TPnt is not complete stays empty. Selects the last row.
    void LoadFrom(const TCurve& curve);

private:
    TRowList list_;
    std::vector<Row> rows_;
};

}  // namespace tracely
