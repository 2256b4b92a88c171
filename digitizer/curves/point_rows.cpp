#include "point_rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "curves/curve.h"

namespace tracely {

namespace {

struct TColumn {
    const char* Caption;
    TMarkSlot Slot;
};

constexpr std::array<TColumn, 3> kPointsColumns{{
    {"Point", TMarkSlot::P}, {"Error X", TMarkSlot::ErrX1}, {"Error Y", TMarkSlot::ErrY1}}};
constexpr std::array<TColumn, 2> kMinMaxColumns{{
    {"First Point", TMarkSlot::ErrY1}, {"Second Point", TMarkSlot::ErrY2}}};
constexpr std::array<TColumn, 5> kUnsymColumns{{{"Point", TMarkSlot::P},
                                                {"Error X-", TMarkSlot::ErrX1},
                                                {"Error X+", TMarkSlot::ErrX2},
                                                {"Error Y-", TMarkSlot::ErrY1},
                                                {"Error Y+", TMarkSlot::ErrY2}}};

std::span<const TColumn> ColumnsOf(TRowList list)
{
    switch (list) {
    case TRowList::Points: return kPointsColumns;
    case TRowList::MinMax: return kMinMaxColumns;
    case TRowList::Unsym: return kUnsymColumns;
    }
    return kPointsColumns;
}

bool ParseInt(std::string_view s, int& v)
{
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

TPnt& SlotOf(TCrvPnt& p, TMarkSlot slot)
{
    switch (slot) {
    case TMarkSlot::P: return p.P;
    case TMarkSlot::ErrX1: return p.ErrX[1];
    case TMarkSlot::ErrX2: return p.ErrX[2];
    case TMarkSlot::ErrY1: return p.ErrY[1];
    case TMarkSlot::ErrY2: return p.ErrY[2];
    }
    return p.P;
}

const TPnt& SlotOf(const TCrvPnt& p, TMarkSlot slot) { return SlotOf(const_cast<TCrvPnt&>(p), slot); }

std::string CellText(int x, int y) { return PadCoord(x) + " " + PadCoord(y); }

std::string CellText(const TPnt& p) { return p.Complete() ? p.X + " " + p.Y : std::string(); }

bool ParseCell(std::string_view text, int& x, int& y)
{
    std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return false;
    int a = 0, b = 0;
    if (!ParseInt(text.substr(0, blank), a) || !ParseInt(text.substr(blank + 1), b)) return false;
    x = a;
    y = b;
    return true;
}

int TPointRows::ColumnCount() const { return static_cast<int>(ColumnsOf(list_).size()); }

std::vector<std::string> TPointRows::Captions() const
{
    std::vector<std::string> c;
    for (const TColumn& col : ColumnsOf(list_)) c.emplace_back(col.Caption);
    return c;
}

TMarkSlot TPointRows::SlotOfColumn(int col) const { return ColumnsOf(list_)[static_cast<std::size_t>(col)].Slot; }

int TPointRows::ColumnOfSlot(TMarkSlot slot) const
{
    auto cols = ColumnsOf(list_);
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i].Slot == slot) return static_cast<int>(i);
    return -1;
}

const std::string& TPointRows::Cell(int row, int col) const
{
    static const std::string empty;
    if (row < 1 || row > RowCount() || col < 0 || col >= ColumnCount()) return empty;
    return rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)];
}

void TPointRows::SetCell(int row, int col, std::string text)
{
    if (row < 1 || row > RowCount() || col < 0 || col >= ColumnCount()) return;
    rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)] = std::move(text);
}

int TPointRows::AddRow()
{
    if (RowCount() >= TCurve::MaxPoints) return 0;
    rows_.emplace_back(static_cast<std::size_t>(ColumnCount()));
    Selected = RowCount();
    return Selected;
}

void TPointRows::DeleteRow(int row)
{
    if (row < 1 || row > RowCount()) return;
    rows_.erase(rows_.begin() + (row - 1));
    auto follow = [row](int& r) {
        if (r == row) r = 0;
        else if (r > row) --r;
    };
    follow(Selected);
    follow(Highlighted);
}

void TPointRows::ClearRows()
{
    rows_.clear();
    Selected = Highlighted = 0;
}

void TPointRows::Sort()
{
    // Unreadable first cells cannot be ordered against the others without breaking the
    // ordering the sort relies on, so they go behind the readable rows.
    auto key = [](const Row& r, int& x) {
        int y = 0;
        return ParseCell(r[0], x, y);
    };
    std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
        int xa = 0, xb = 0;
        bool ka = key(a, xa), kb = key(b, xb);
        if (ka != kb) return ka;
        return ka && xa < xb;
    });
    Selected = Highlighted = 0;
}

void TPointRows::StoreInto(TCurve& curve) const
{
    const int n = RowCount();
    curve.PointCount = n;
    curve.Points.Truncate(n);
    curve.Points.Reserve(n);
    for (int i = 1; i <= n; ++i) {
        TCrvPnt p;
        for (int c = 0; c < ColumnCount(); ++c) {
            const std::string& text = Cell(i, c);
            if (text.empty()) continue;
            TPnt& dst = SlotOf(p, SlotOfColumn(c));
            std::size_t blank = text.find(' ');
            dst.X = text.substr(0, blank);
            dst.Y = blank == std::string::npos ? std::string() : text.substr(blank + 1);
        }
        curve.Points[i] = p;
    }
}

void TPointRows::LoadFrom(const TCurve& curve)
{
    ClearRows();
    const int n = std::clamp(curve.PointCount, 0, TCurve::MaxPoints);
    rows_.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        Row r(static_cast<std::size_t>(ColumnCount()));
        for (int c = 0; c < ColumnCount(); ++c) r[static_cast<std::size_t>(c)] = CellText(SlotOf(curve.Points[i], SlotOfColumn(c)));
        rows_.push_back(std::move(r));
    }
    Selected = n;
}

}  // namespace tracely
