#pragma once
// The points of a curve, packed: each of a point's ten pixel coordinates is kept as a
// 16-bit number, 20 bytes a point, because the digitizer writes every coordinate as four
// digits. A text that is not four digits (a hand edit, another program's file, a text
// too long or too short) keeps its exact bytes in a side table of the curve, so every
// project file reads and writes back byte for byte.
//
// Points are handed out as the records of the work: reading a slot gives a TCrvPnt
// value; a slot of a curve that may be changed gives a TCrvPntRef, which reads like a
// TCrvPnt and writes into the store field by field:
//     TCrvPnt p = curve.Points[i];          // a copy
//     curve.Points[i].ErrY[1] = {x, y};     // written in place
//     curve.Points[i] = p;                  // the whole point
// Slots 1..40000; writing slot i makes slots 1..i exist, reading a slot never written
// gives an empty point.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/records.h"

namespace tracely {

class TPointStore;

// One pixel coordinate of a stored point.
class TCoordRef {
public:
    TShortText Text() const;
    operator TShortText() const { return Text(); }
    operator std::string() const { return Text().str(); }
    std::string str() const { return Text().str(); }
    bool empty() const;
    std::size_t size() const { return Text().size(); }

    TCoordRef& operator=(std::string_view text);
    TCoordRef& operator=(const char* text) { return *this = std::string_view(text); }
    TCoordRef& operator=(const std::string& text) { return *this = std::string_view(text); }
    TCoordRef& operator=(const TShortText& text) { return *this = text.view(); }
    TCoordRef& operator=(const TCoordRef& other) { return *this = other.Text(); }
    void clear() { *this = std::string_view(); }

    friend bool operator==(const TCoordRef& a, const char* b) { return a.Text().view() == b; }
    friend bool operator==(const TCoordRef& a, std::string_view b) { return a.Text().view() == b; }
    friend bool operator==(const TCoordRef& a, const std::string& b) { return a.Text().view() == b; }
    friend bool operator==(const TCoordRef& a, const TShortText& b) { return a.Text() == b; }
    friend bool operator==(const TCoordRef& a, const TCoordRef& b) { return a.Text() == b.Text(); }
    friend std::ostream& operator<<(std::ostream& os, const TCoordRef& c) { return os << c.Text(); }

private:
    friend class TPntRef;
    TCoordRef(TPointStore* store, int point, int field) : store_(store), point_(point), field_(field) {}
    TPointStore* store_;
    int point_;  // 1-based
    int field_;  // 0..9 in the order of the project file
};

// One TPnt of a stored point.
class TPntRef {
public:
    TCoordRef X, Y;

    TPnt Value() const { return {X.Text(), Y.Text()}; }
    operator TPnt() const { return Value(); }
    bool Complete() const { return !X.empty() && !Y.empty(); }

    TPntRef& operator=(const TPnt& p);
    TPntRef& operator=(const TPntRef& other) { return *this = other.Value(); }

    friend bool operator==(const TPntRef& a, const TPnt& b) { return a.Value() == b; }
    friend bool operator==(const TPntRef& a, const TPntRef& b) { return a.Value() == b.Value(); }
    friend std::ostream& operator<<(std::ostream& os, const TPntRef& p) { return os << p.X << " " << p.Y; }

private:
    friend class TMarkPairRef;
    friend class TCrvPntRef;
    TPntRef(TPointStore* store, int point, int firstField)
        : X(store, point, firstField), Y(store, point, firstField + 1)
    {
    }
};

// ErrX or ErrY of a stored point: marks 1 and 2.
class TMarkPairRef {
public:
    TPntRef operator[](int i) const;

private:
    friend class TCrvPntRef;
    TMarkPairRef(TPointStore* store, int point, int firstField) : store_(store), point_(point), first_(firstField) {}
    TPointStore* store_;
    int point_;
    int first_;
};

// A stored point, read and written in place.
class TCrvPntRef {
public:
    TPntRef P;
    TMarkPairRef ErrX, ErrY;

    TCrvPnt Value() const;
    operator TCrvPnt() const { return Value(); }
    TCrvPntRef& operator=(const TCrvPnt& p);
    TCrvPntRef& operator=(const TCrvPntRef& other) { return *this = other.Value(); }

    friend bool operator==(const TCrvPntRef& a, const TCrvPnt& b) { return a.Value() == b; }
    friend bool operator==(const TCrvPntRef& a, const TCrvPntRef& b) { return a.Value() == b.Value(); }

private:
    friend class TPointStore;
    TCrvPntRef(TPointStore* store, int point)
        : P(store, point, 0), ErrX(store, point, 2), ErrY(store, point, 6), store_(store), point_(point)
    {
    }
    TPointStore* store_;
    int point_;
};

class TPointStore {
public:
    static constexpr int Size = 40000;

    // The ten coordinates of a point in the order of the project file: P.X, P.Y,
    // ErrX[1].X, ErrX[1].Y, ErrX[2].X, ErrX[2].Y, ErrY[1].X, ErrY[1].Y, ErrY[2].X,
    // ErrY[2].Y. A code 0..9999 is the four-digit text of that number.
    using TPacked = std::array<std::uint16_t, 10>;
    static constexpr std::uint16_t NotSet = 0xFFFF;    // the empty text
    static constexpr std::uint16_t SideText = 0xFFFE;  // a text kept in the side table
    static constexpr TPacked EmptyPoint = {NotSet, NotSet, NotSet, NotSet, NotSet,
                                           NotSet, NotSet, NotSet, NotSet, NotSet};

    // Point i (1..Size) as a value; an empty point when it was never written.
    TCrvPnt operator[](int i) const;
    TCrvPntRef operator[](int i);

    // Slots that hold memory (written at least once since the last Reset).
    int Allocated() const { return static_cast<int>(points_.size()); }
    // Make room for n slots at once (loading a file whose count is known).
    void Reserve(int n);
    // Puts a point into the first slot that holds no memory.
    void Append(const TCrvPnt& p);
    // Drop every slot beyond n; slots 1..n keep their points.
    void Truncate(int n);
    // Gives all memory back.
    void Reset();

    // The packed form, for the project file: codes of the allocated slots, and the texts
    // behind SideText codes.
    const TPacked& Packed(int i) const { return points_[static_cast<std::size_t>(i - 1)]; }
    const std::string& SideTextOf(int i, int field) const;
    // Appends a point given by its codes; every SideText code must get its text
    // through SetSideText before the point is read.
    void AppendPacked(const TPacked& codes) { AppendSlot() = codes; }
    // A new empty slot at the end, whose codes the reader writes in place; RemoveLast
    // takes it back when the record turns out to need the slow way.
    TPacked& AppendSlot()
    {
        if (points_.size() >= static_cast<std::size_t>(Size)) throwFull();
        return points_.emplace_back(EmptyPoint);
    }
    void RemoveLast() { points_.pop_back(); }
    void SetSideText(int i, int field, std::string_view text);

    // The first of points 1..n with an error mark (the X text of ErrX[1], ErrX[2],
    // ErrY[1] or ErrY[2] set), found in the codes alone; 0 when there is none.
    int FirstPointWithErrorMark(int n) const;

    // The code of a coordinate text: its number when it is four digits, NotSet when it is
    // empty, SideText otherwise.
    static std::uint16_t CodeOf(std::string_view text)
    {
        if (text.empty()) return NotSet;
        if (text.size() != 4) return SideText;
        unsigned v = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return SideText;
            v = v * 10 + static_cast<unsigned>(c - '0');
        }
        return static_cast<std::uint16_t>(v);
    }
    // The four digits of a code 0..9999.
    static const char* DigitsOf(std::uint16_t code) { return kFourDigits[code].data(); }

private:
    friend class TCoordRef;
    friend class TCrvPntRef;

    static std::size_t check(int i);
    [[noreturn]] static void throwFull();
    TShortText text(int i, int field) const;
    void setText(int i, int field, std::string_view text);
    static std::uint32_t key(int i, int field) { return static_cast<std::uint32_t>(i - 1) * 10 + field; }

    struct TFourDigits {
        std::array<std::array<char, 4>, 10000> d;
        constexpr TFourDigits() : d()
        {
            for (int v = 0; v < 10000; ++v)
                d[v] = {static_cast<char>('0' + v / 1000), static_cast<char>('0' + v / 100 % 10),
                        static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
        }
        const std::array<char, 4>& operator[](std::uint16_t code) const { return d[code]; }
    };
    static const TFourDigits kFourDigits;

    std::vector<TPacked> points_;
    std::unordered_map<std::uint32_t, std::string> side_;  // (point - 1) * 10 + field -> text
};

}  // namespace tracely
