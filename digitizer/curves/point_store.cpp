/*
 * Reads and writes the coordinates of points as 16-bit codes, with a map for the texts that have
 * no code. The reference types hold a store pointer, a point number and a field instead of an
 * address, so they stay usable when points_ grows. Their writes end in setText, which makes
 * missing slots, codes the text and keeps side_ in step with the SideText codes. AppendSlot and
 * SetSideText instead let a caller fill in codes and side texts separately.
 */
#include "curves/point_store.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tracely {

namespace {

// The pages of a large block about to be written, made present in one system call, as a
// read into fresh memory makes them: otherwise every page costs a fault of its own the
// first time a point is written into it.
void prepareForWriting(void* data, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    constexpr std::size_t kWorthIt = 256 * 1024;
    // At 20 bytes a point, this is reached with room for 13108 points.
    if (bytes < kWorthIt) return;
    const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // madvise needs a start on a page boundary, so the start is rounded up and the end down: with
    // pages of 4096, 5000 to 305000 becomes 8192 to 303104. A refusal is ignored, as the pages
    // then come in at the first write.
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    if (to > from) (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace

const TPointStore::TFourDigits TPointStore::kFourDigits{};

// ---- references ---------------------------------------------------------------------

TShortText TCoordRef::Text() const
{
    const TPointStore& s = *store_;
    // text() indexes points_ unchecked, so a slot not yet written is caught here.
    if (point_ > s.Allocated()) return {};
    return s.text(point_, field_);
}

bool TCoordRef::empty() const
{
    const TPointStore& s = *store_;
    return point_ > s.Allocated() || s.Packed(point_)[static_cast<std::size_t>(field_)] == TPointStore::NotSet;
}

TCoordRef& TCoordRef::operator=(std::string_view text)
{
    store_->setText(point_, field_, text);
    return *this;
}

TPntRef& TPntRef::operator=(const TPnt& p)
{
    X = p.X;
    Y = p.Y;
    return *this;
}

TPntRef TMarkPairRef::operator[](int i) const
{
    if (i < 1 || i > 2) throw std::out_of_range("slot number out of range");
    // ErrY begins at field 6, so its mark 2 begins at 8.
    return TPntRef(store_, point_, first_ + 2 * (i - 1));
}

// The cast picks the const operator[], which builds a value. The other returns a TCrvPntRef, whose
// conversion would call Value again without end.
TCrvPnt TCrvPntRef::Value() const { return static_cast<const TPointStore&>(*store_)[point_]; }

TCrvPntRef& TCrvPntRef::operator=(const TCrvPnt& p)
{
    const TPnt* fields[5] = {&p.P, &p.ErrX[1], &p.ErrX[2], &p.ErrY[1], &p.ErrY[2]};
    for (int k = 0; k < 5; ++k) {
        store_->setText(point_, 2 * k, fields[k]->X.view());
        store_->setText(point_, 2 * k + 1, fields[k]->Y.view());
    }
    return *this;
}

// ---- the store ----------------------------------------------------------------------

std::size_t TPointStore::check(int i)
{
    // Tests against the fixed Size, so a number that passes may still lie beyond points_.size().
    if (i < 1 || i > Size) throw std::out_of_range("point number out of range");
    return static_cast<std::size_t>(i - 1);
}

TShortText TPointStore::text(int i, int field) const
{
    const std::uint16_t code = points_[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(field)];
    if (code == NotSet) return {};
    if (code == SideText) return TShortText(SideTextOf(i, field));
    // DigitsOf gives no terminating zero, hence the explicit length.
    return TShortText(std::string_view(DigitsOf(code), 4));
}

const std::string& TPointStore::SideTextOf(int i, int field) const
{
    static const std::string none;
    const auto it = side_.find(key(i, field));
    return it == side_.end() ? none : it->second;
}

void TPointStore::setText(int i, int field, std::string_view text)
{
    const std::size_t k = check(i);
    const std::uint16_t code = CodeOf(text);
    if (k >= points_.size()) {
        if (code == NotSet) return;  // an unwritten slot reads as empty already
        // Writing slot 7 when three exist adds slots 4 to 7, all empty until the code is set
        // below.
        points_.resize(k + 1, EmptyPoint);
    }
    std::uint16_t& slot = points_[k][static_cast<std::size_t>(field)];
    if (code == SideText) {
        side_[key(i, field)] = std::string(text);
    } else if (slot == SideText) {
        side_.erase(key(i, field));
    }
    slot = code;
}

TCrvPnt TPointStore::operator[](int i) const
{
    const std::size_t k = check(i);
    TCrvPnt p;
    if (k >= points_.size()) return p;
    TPnt* fields[5] = {&p.P, &p.ErrX[1], &p.ErrX[2], &p.ErrY[1], &p.ErrY[2]};
    for (int f = 0; f < 5; ++f) {
        fields[f]->X = text(i, 2 * f);
        fields[f]->Y = text(i, 2 * f + 1);
    }
    return p;
}

TCrvPntRef TPointStore::operator[](int i)
{
    check(i);
    return TCrvPntRef(this, i);
}

void TPointStore::Reserve(int n)
{
    if (n <= Allocated()) return;
    points_.reserve(static_cast<std::size_t>(n));
    // Covers the spare capacity alone; points already stored are left out.
    prepareForWriting(points_.data() + points_.size(), (points_.capacity() - points_.size()) * sizeof(TPacked));
}

void TPointStore::throwFull() { throw std::out_of_range("point number out of range"); }

void TPointStore::Append(const TCrvPnt& p)
{
    if (points_.size() >= static_cast<std::size_t>(Size)) throwFull();
    // Pushed first because setText makes no slot for empty texts: an empty point must take up a
    // slot too.
    points_.push_back(EmptyPoint);
    (*this)[Allocated()] = p;
}

void TPointStore::SetSideText(int i, int field, std::string_view text)
{
    // The slot must exist already, as after AppendSlot; nothing grows here.
    points_[check(i)][static_cast<std::size_t>(field)] = SideText;
    side_[key(i, field)] = std::string(text);
}

int TPointStore::FirstPointWithErrorMark(int n) const
{
    const int last = std::min(n, Allocated());
    for (int i = 1; i <= last; ++i) {
        const TPacked& c = points_[static_cast<std::size_t>(i - 1)];
        if (c[2] != NotSet || c[4] != NotSet || c[6] != NotSet || c[8] != NotSet) return i;
    }
    return 0;
}

void TPointStore::Truncate(int n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= points_.size()) return;
    points_.resize(static_cast<std::size_t>(n));
    // Truncate(3) gives 30: point 3 has keys 20 to 29 and keeps its texts, point 4 starts at 30
    // and loses them.
    const std::uint32_t end = key(n + 1, 0);
    for (auto it = side_.begin(); it != side_.end();) it = it->first >= end ? side_.erase(it) : std::next(it);
}

void TPointStore::Reset()
{
    // The swap frees the block, where clear() would keep the capacity.
    std::vector<TPacked>().swap(points_);
    side_.clear();
}

}  // namespace tracely
