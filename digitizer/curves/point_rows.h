#pragma once
// The rows of one list of the curve editor ("Points", "Min Max" or the unsymmetric
// list), without any widget. A cell holds a pixel position as "X Y" (for example
// "0123 0456") or is empty when its mark is not set. Rows are numbered from 1, columns
// from 0; row 0 means "no row".
//
// The cells are kept packed, four bytes each, as the curve's points are: a cell of two
// four-digit numbers as those two numbers, an empty cell as one code, and any other text
// (a hand edit, another program's file, a coordinate beyond 9999) exactly in a side
// table of the list, with where its X ends, so that a point whose X holds a blank
// ("  12") goes back to the curve as it came. The text "0123 0456" is made only when a
// cell is asked for, and a curve moves between its points and the rows in one pass over
// the codes.
#include <cstdint>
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
    // The texts of a row's cells, for keeping a row apart from its list (the undo steps).
    using Row = std::vector<std::string>;

    explicit TPointRows(TRowList list);

    TRowList List() const { return list_; }
    int ColumnCount() const { return columns_; }
    // Column captions, e.g. "Point", "Error X", "Error Y".
    std::vector<std::string> Captions() const;
    // The TCrvPnt field of column col.
    TMarkSlot SlotOfColumn(int col) const;
    // The column of a field, or -1 when this list has no such column.
    int ColumnOfSlot(TMarkSlot slot) const;

    int RowCount() const { return rows_; }
    bool Empty() const { return rows_ == 0; }
    // Row 1..RowCount; a row or column out of range reads as an empty cell.
    std::string Cell(int row, int col) const;
    // The pixel of a cell as ParseCell reads its text (false for an empty or unreadable
    // cell, and out of range), without making the text.
    bool CellPixel(int row, int col, int& x, int& y) const;
    // Ignored for a row or column out of range. The text's X is the part before its
    // first blank, its Y the part after it; a cell given the text it holds is unchanged.
    void SetCell(int row, int col, std::string_view text);
    // The texts of row `row`; out of range: no cells.
    Row RowAt(int row) const;
    // RowAt(row) == cells, without making the texts.
    bool RowIs(int row, const Row& cells) const;
    // Writes cells 0..min(ColumnCount, cells.size()) - 1 of row `row`.
    void SetRow(int row, const Row& cells);

    // Adds an empty row at the end and selects it; returns its number, or 0 when the
    // list already holds as many rows as a curve has points (TCurve::MaxPoints).
    int AddRow();
    // Inserts an empty row as row `row` (clamped to 1..RowCount + 1), the rows from there
    // moving one place down with the highlight, and selects it; returns its number, or 0
    // when the list is full.
    int InsertRow(int row);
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
    // leaves its TPnt cleared. A cell loaded from a point gives that point's X and Y back;
    // a cell set as text gives the parts before and after its first blank.
    void StoreInto(TCurve& curve) const;
    // Fills the rows from the curve's points 1..PointCount in stored order; a cell whose
    // TPnt is not complete stays empty. Selects the last row.
    void LoadFrom(const TCurve& curve);

private:
    // A cell: (X << 16) | Y for two four-digit numbers, kEmpty, or kSide | index of its
    // text in side_.
    using TCode = std::uint32_t;
    static constexpr TCode kEmpty = 0xFFFFFFFFu;
    static constexpr TCode kSide = 0x80000000u;
    static bool IsSide(TCode c) { return c != kEmpty && (c & kSide) != 0; }
    // The code of a text that needs no side table (kSide for any other text).
    static TCode PlainCode(std::string_view text);

    bool inRange(int row, int col) const { return row >= 1 && row <= rows_ && col >= 0 && col < columns_; }
    TCode& code(int row, int col) { return cells_[static_cast<std::size_t>(row - 1) * columns_ + col]; }
    TCode code(int row, int col) const { return cells_[static_cast<std::size_t>(row - 1) * columns_ + col]; }
    std::string textOf(TCode c) const;
    // xEnd: where the X of the text ends (npos: the text has no Y).
    TCode encode(std::string_view text, std::size_t xEnd);
    void release(TCode c);
    void setCode(TCode& slot, std::string_view text);

    TRowList list_;
    int columns_;
    int rows_ = 0;
    std::vector<TCode> cells_;  // row by row, columns_ codes each
    struct TSideText {
        std::string Text;
        std::size_t XEnd = std::string::npos;
    };
    std::vector<TSideText> side_;
    std::vector<std::uint32_t> freeSide_;  // entries of side_ no cell uses
};

}  // namespace tracely
