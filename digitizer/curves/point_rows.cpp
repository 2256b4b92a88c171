/*
 * Keeps the rows of one curve list as a flat table of 32-bit cell codes and moves them to and from
 * a curve's points. The column table of the list kind ties a column to a mark of the point, and
 * LoadFrom and StoreInto turn that mark into a field of the packed store. Texts come in through
 * setCode or encode and go out through textOf; one that is not two four-digit numbers sits in
 * side_, in an entry owned by its cell until release puts it on freeSide_. Between calls cells_
 * holds rows_ * columns_ codes, so both must change together.
 */
#include "point_rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstring>
#include <span>

#include "curves/curve.h"

namespace tracely {

namespace {

struct TColumn {
    const char* Caption;
    TMarkSlot Slot;
};

// The error columns of this list use mark 1 of each pair, so mark 2 has no column here and
// ColumnOfSlot gives -1 for it. The first entry also supplies the key for Sort.
constexpr std::array<TColumn, 3> kPointsColumns{{
    {"Point", TMarkSlot::P}, {"Error X", TMarkSlot::ErrX1}, {"Error Y", TMarkSlot::ErrY1}}};
// There is no column for P: both ends of the pair are kept in the ErrY marks.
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

// The TPointStore field of the X text of a slot (its Y text is the next field).
constexpr int FieldOf(TMarkSlot slot)
{
    // Two fields per mark, in the order TPointStore packs them: ErrY1 follows three marks, so 3 *
    // 2 = 6. A change of the packed order has to be repeated here.
    switch (slot) {
    case TMarkSlot::P: return 0;
    case TMarkSlot::ErrX1: return 2;
    case TMarkSlot::ErrX2: return 4;
    case TMarkSlot::ErrY1: return 6;
    case TMarkSlot::ErrY2: return 8;
    }
    return 0;
}

// The number of four digits, or -1.
int FourDigits(const char* s)
{
    // Reads four characters without looking for an end, so the caller must know they exist;
    // PlainCode tests the length first.
    int v = 0;
    for (int i = 0; i < 4; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// The whole text must be one decimal number: from_chars skips no blanks, the end test turns away
// "12a", and a number beyond int fails through ec. "0123" gives 123.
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

// The cast lets both forms share one switch; the other form merely picks a field, and the result
// is const again.
const TPnt& SlotOf(const TCrvPnt& p, TMarkSlot slot) { return SlotOf(const_cast<TCrvPnt&>(p), slot); }

std::string CellText(int x, int y) { return PadCoord(x) + " " + PadCoord(y); }

std::string CellText(const TPnt& p) { return p.Complete() ? p.X + " " + p.Y : std::string(); }

bool ParseCell(std::string_view text, int& x, int& y)
{
    std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return false;
    // Both halves are read into locals so that x and y keep their values on failure. The split is
    // at the first blank, so a text with two blanks in the middle is refused: its Y half would
    // begin with a blank.
    int a = 0, b = 0;
    if (!ParseInt(text.substr(0, blank), a) || !ParseInt(text.substr(blank + 1), b)) return false;
    x = a;
    y = b;
    return true;
}

TPointRows::TPointRows(TRowList list) : list_(list), columns_(static_cast<int>(ColumnsOf(list).size())) {}

std::vector<std::string> TPointRows::Captions() const
{
    std::vector<std::string> c;
    for (const TColumn& col : ColumnsOf(list_)) c.emplace_back(col.Caption);
    return c;
}

// col must be 0..ColumnCount() - 1, as it indexes the column table directly.
TMarkSlot TPointRows::SlotOfColumn(int col) const { return ColumnsOf(list_)[static_cast<std::size_t>(col)].Slot; }

int TPointRows::ColumnOfSlot(TMarkSlot slot) const
{
    auto cols = ColumnsOf(list_);
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i].Slot == slot) return static_cast<int>(i);
    return -1;
}

// ---- cells ----------------------------------------------------------------------------

TPointRows::TCode TPointRows::PlainCode(std::string_view text)
{
    if (text.empty()) return kEmpty;
    if (text.size() != 9 || text[4] != ' ') return kSide;
    const int x = FourDigits(text.data()), y = FourDigits(text.data() + 5);
    if (x < 0 || y < 0) return kSide;
    // "0123 0456" gives 123 << 16 | 456 = 0x007B01C8. The largest pair, "9999 9999", gives
    // 0x270F270F, so bit 31 stays clear and a pair is not mistaken for kSide or kEmpty.
    return static_cast<TCode>(x) << 16 | static_cast<TCode>(y);
}

std::string TPointRows::textOf(TCode c) const
{
    if (c == kEmpty) return {};
    if (IsSide(c)) return side_[c & ~kSide].Text;
    // The nine blanks supply the separator at index 4, and the digits are copied in around it.
    std::string t(9, ' ');
    std::memcpy(t.data(), TPointStore::DigitsOf(static_cast<std::uint16_t>(c >> 16)), 4);
    std::memcpy(t.data() + 5, TPointStore::DigitsOf(static_cast<std::uint16_t>(c & 0xFFFF)), 4);
    return t;
}

// An entry freed by release is reused before side_ grows, and entries are not moved, because cells
// refer to them by index. xEnd matters for side texts alone.
TPointRows::TCode TPointRows::encode(std::string_view text, std::size_t xEnd)
{
    const TCode plain = PlainCode(text);
    if (plain != kSide) return plain;
    std::uint32_t index = 0;
    if (!freeSide_.empty()) {
        index = freeSide_.back();
        freeSide_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(side_.size());
        side_.emplace_back();
    }
    side_[index] = {std::string(text), xEnd};
    return kSide | index;
}

// Frees the entry but leaves the code as it is, so the caller must overwrite or erase the cell at
// once; otherwise two cells would share the entry after its reuse.
void TPointRows::release(TCode c)
{
    if (!IsSide(c)) return;
    const std::uint32_t index = c & ~kSide;
    side_[index] = {};
    freeSide_.push_back(index);
}

void TPointRows::setCode(TCode& slot, std::string_view text)
{
    if (IsSide(slot)) {
        TSideText& side = side_[slot & ~kSide];
        // The same text again keeps where its X ends (a point that came with a blank).
        if (side.Text == text) return;
        // A side text written over a side text keeps its entry.
        if (PlainCode(text) == kSide) {
            side = {std::string(text), text.find(' ')};
            return;
        }
    }
    // A side text gets here only when the new text is plain or empty, so encode does not ask for
    // the entry just released.
    release(slot);
    slot = encode(text, text.find(' '));
}

std::string TPointRows::Cell(int row, int col) const
{
    if (!inRange(row, col)) return {};
    return textOf(code(row, col));
}

bool TPointRows::CellPixel(int row, int col, int& x, int& y) const
{
    if (!inRange(row, col)) return false;
    const TCode c = code(row, col);
    if (c == kEmpty) return false;
    // A side text can still be a pixel: "12345 0001" has an X of five digits and reads as 12345
    // and 1.
    if (IsSide(c)) return ParseCell(side_[c & ~kSide].Text, x, y);
    x = static_cast<int>(c >> 16);
    y = static_cast<int>(c & 0xFFFF);
    return true;
}

void TPointRows::SetCell(int row, int col, std::string_view text)
{
    if (!inRange(row, col)) return;
    setCode(code(row, col), text);
}

TPointRows::Row TPointRows::RowAt(int row) const
{
    Row r;
    if (row < 1 || row > rows_) return r;
    r.reserve(static_cast<std::size_t>(columns_));
    for (int c = 0; c < columns_; ++c) r.push_back(textOf(code(row, c)));
    return r;
}

// A row out of range equals an empty Row, as RowAt would return. For a text that needs the side
// table PlainCode gives kSide, which differs from a plain or empty code, so such a pair counts as
// different.
bool TPointRows::RowIs(int row, const Row& cells) const
{
    if (row < 1 || row > rows_) return cells.empty();
    if (cells.size() != static_cast<std::size_t>(columns_)) return false;
    for (int c = 0; c < columns_; ++c) {
        const TCode mine = code(row, c);
        const std::string& theirs = cells[static_cast<std::size_t>(c)];
        if (IsSide(mine)) {
            if (side_[mine & ~kSide].Text != theirs) return false;
        } else if (PlainCode(theirs) != mine) {
            return false;
        }
    }
    return true;
}

void TPointRows::SetRow(int row, const Row& cells)
{
    if (row < 1 || row > rows_) return;
    // With fewer cells than columns the rest of the row keeps its contents; surplus cells are
    // ignored.
    const int n = std::min(columns_, static_cast<int>(cells.size()));
    for (int c = 0; c < n; ++c) setCode(code(row, c), cells[static_cast<std::size_t>(c)]);
}

// ---- rows -----------------------------------------------------------------------------

int TPointRows::AddRow()
{
    if (rows_ >= TCurve::MaxPoints) return 0;
    cells_.insert(cells_.end(), static_cast<std::size_t>(columns_), kEmpty);
    Selected = ++rows_;
    return Selected;
}

int TPointRows::InsertRow(int row)
{
    if (rows_ >= TCurve::MaxPoints) return 0;
    row = std::clamp(row, 1, rows_ + 1);
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(row - 1) * columns_, static_cast<std::size_t>(columns_),
                  kEmpty);
    ++rows_;
    // A highlight of 0 stays 0, since row is at least 1 after the clamp. With row 5 highlighted,
    // inserting at 3 moves the highlight to 6.
    if (Highlighted >= row) ++Highlighted;
    Selected = row;
    return row;
}

void TPointRows::DeleteRow(int row)
{
    if (row < 1 || row > rows_) return;
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(row - 1) * columns_;
    // The side entries are given back while the codes can still be read; after the erase nothing
    // would lead to them.
    for (auto it = first; it != first + columns_; ++it) release(*it);
    cells_.erase(first, first + columns_);
    --rows_;
    // Deleting row 3 turns 5 into 4, leaves 2 alone and turns 3 into 0, no row.
    auto follow = [row](int& r) {
        if (r == row) r = 0;
        else if (r > row) --r;
    };
    follow(Selected);
    follow(Highlighted);
}

void TPointRows::ClearRows()
{
    // side_ and freeSide_ are emptied together: a leftover free index would point beyond the
    // emptied table at the next encode.
    cells_.clear();
    side_.clear();
    freeSide_.clear();
    rows_ = 0;
    Selected = Highlighted = 0;
}

void TPointRows::Sort()
{
    // Dropped before the early returns, so the selection is gone even when no row moves.
    Selected = Highlighted = 0;
    if (rows_ < 2) return;
    // The key of a row: the X of its first cell, or for an unreadable first cell a key
    // behind every X. Unreadable first cells cannot be ordered against the others without
    // breaking the ordering the sort relies on, so they go behind the readable rows.
    constexpr std::int64_t kUnreadable = std::int64_t(INT_MAX) + 1;
    std::vector<std::int64_t> keys(static_cast<std::size_t>(rows_));
    bool sorted = true;
    std::int64_t low = kUnreadable, high = INT_MIN;
    for (int i = 0; i < rows_; ++i) {
        const TCode c = cells_[static_cast<std::size_t>(i) * columns_];
        std::int64_t k = kUnreadable;
        if (c != kEmpty && !IsSide(c)) {
            k = c >> 16;
        } else if (IsSide(c)) {
            int x = 0, y = 0;
            if (ParseCell(side_[c & ~kSide].Text, x, y)) k = x;
        }
        keys[static_cast<std::size_t>(i)] = k;
        if (i > 0 && k < keys[static_cast<std::size_t>(i) - 1]) sorted = false;
        if (k != kUnreadable) {
            low = std::min(low, k);
            high = std::max(high, k);
        }
    }
    // A list with no readable first cell also ends here, its keys being equal. Past this line at
    // least one key is readable, so low and high hold real values.
    if (sorted) return;

    // The place of every row in the sorted order, stable: counted by key when the keys
    // span a range of the pixels of a picture, else by a stable sort of the row numbers.
    std::vector<std::uint32_t> order(static_cast<std::size_t>(rows_));
    const std::int64_t span = high - low + 1;
    // The bound limits the counting table. Plain cells span at most 10000 and are counted; ten
    // rows with X from 100 to 1000000 span 999901, above 65536, and go to the stable sort.
    if (span <= std::max<std::int64_t>(4 * std::int64_t(rows_), 1 << 16)) {
        const std::size_t buckets = static_cast<std::size_t>(span) + 1;  // the last: unreadable
        std::vector<std::uint32_t> start(buckets + 1, 0);
        auto bucket = [&](std::int64_t k) {
            return k == kUnreadable ? buckets - 1 : static_cast<std::size_t>(k - low);
        };
        // Counts go one place ahead, so the running sum leaves the first place of bucket b in
        // start[b]. Keys 5, 3, 5, unreadable: low 3, span 3, four buckets, start 0 1 1 3 4, order
        // 1 0 2 3. Taking the rows by ascending number keeps equal keys in order.
        for (std::int64_t k : keys) ++start[bucket(k) + 1];
        for (std::size_t b = 1; b <= buckets; ++b) start[b] += start[b - 1];
        for (std::uint32_t i = 0; i < order.size(); ++i) order[start[bucket(keys[i])]++] = i;
    } else {
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    }
    // order[to] is the old number of the row that goes to place to. The codes are gathered in a
    // second array, as copying in place would overwrite rows still to be read.
    std::vector<TCode> moved(cells_.size());
    const std::size_t w = static_cast<std::size_t>(columns_);
    for (std::size_t to = 0; to < order.size(); ++to)
        std::copy_n(cells_.data() + order[to] * w, w, moved.data() + to * w);
    cells_.swap(moved);
}

// ---- the curve's points -----------------------------------------------------------------

void TPointRows::StoreInto(TCurve& curve) const
{
    const int n = rows_;
    TPointStore& store = curve.Points;
    curve.PointCount = n;
    // Emptying the store also drops its old side texts, and makes the i-th AppendSlot below slot
    // i, the number SetSideText is given.
    store.Truncate(0);
    store.Reserve(n);
    std::array<int, 5> fields{};
    for (int c = 0; c < columns_; ++c) fields[static_cast<std::size_t>(c)] = FieldOf(SlotOfColumn(c));
    const TCode* cell = cells_.data();
    for (int i = 1; i <= n; ++i) {
        // The slot comes with its ten codes NotSet, so an empty cell needs no write and marks
        // without a column in this list end up cleared.
        TPointStore::TPacked& codes = store.AppendSlot();
        for (int c = 0; c < columns_; ++c, ++cell) {
            const TCode code = *cell;
            if (code == kEmpty) continue;
            const std::size_t f = static_cast<std::size_t>(fields[static_cast<std::size_t>(c)]);
            if (!IsSide(code)) {
                codes[f] = static_cast<std::uint16_t>(code >> 16);
                codes[f + 1] = static_cast<std::uint16_t>(code & 0xFFFF);
                continue;
            }
            // Any other text: X up to where it ends, Y after the blank there (none without).
            const TSideText& side = side_[code & ~kSide];
            const std::string_view text = side.Text;
            // "  12 0456" with XEnd 4 gives X "  12" and Y "0456". With npos, substr takes the
            // whole text as X and Y is empty.
            const std::string_view x = text.substr(0, side.XEnd);
            const std::string_view y = side.XEnd >= text.size() ? std::string_view() : text.substr(side.XEnd + 1);
            codes[f] = TPointStore::CodeOf(x);
            codes[f + 1] = TPointStore::CodeOf(y);
            // A half of four digits beside an odd one is complete as a code and needs no side
            // text.
            if (codes[f] == TPointStore::SideText) store.SetSideText(i, static_cast<int>(f), x);
            if (codes[f + 1] == TPointStore::SideText) store.SetSideText(i, static_cast<int>(f) + 1, y);
        }
    }
}

void TPointRows::LoadFrom(const TCurve& curve)
{
    ClearRows();
    const int n = std::clamp(curve.PointCount, 0, TCurve::MaxPoints);
    const TPointStore& store = curve.Points;
    cells_.assign(static_cast<std::size_t>(n) * columns_, kEmpty);
    rows_ = n;
    std::array<int, 5> fields{};
    for (int c = 0; c < columns_; ++c) fields[static_cast<std::size_t>(c)] = FieldOf(SlotOfColumn(c));
    // Points never written stay empty rows.
    const int stored = std::min(n, store.Allocated());
    // The pointer stays valid through the loop, because encode may grow side_ but not cells_.
    TCode* cell = cells_.data();
    for (int i = 1; i <= stored; ++i) {
        const TPointStore::TPacked& codes = store.Packed(i);
        for (int c = 0; c < columns_; ++c, ++cell) {
            const std::size_t f = static_cast<std::size_t>(fields[static_cast<std::size_t>(c)]);
            const std::uint16_t x = codes[f], y = codes[f + 1];
            // NotSet and SideText both lie above 9999, so this test passes only when both texts
            // are four digits.
            if (x < 10000 && y < 10000) {
                *cell = static_cast<TCode>(x) << 16 | y;
            } else if (x != TPointStore::NotSet && y != TPointStore::NotSet) {
                // A text of the side table: the cell gets the point's texts exactly.
                const TPnt p = SlotOf(store[i], SlotOfColumn(c));
                // The length of X is passed as its end; a search for the first blank would split "
                // 12 0456" at index 0 and lose the X.
                if (p.Complete()) *cell = encode(CellText(p), p.X.size());
            }
        }
    }
    Selected = n;
}

}  // namespace tracely
