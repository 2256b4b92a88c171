#pragma once
// Fixed-size tables of the work are numbered from 1, as every panel, message and file
// names their slots. These wrappers keep that numbering in the code and trap a slot
// number outside the table instead of reading or writing past it.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tracely {

template <class T, int N>
class OneBased {
public:
    static constexpr int Size = N;
    T& operator[](int i) { return items_.at(check(i)); }
    const T& operator[](int i) const { return items_.at(check(i)); }
    bool operator==(const OneBased&) const = default;
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t check(int i)
    {
        if (i < 1 || i > N) throw std::out_of_range("slot number out of range");
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, N> items_{};
};

// A 1-based table of at most N records that takes memory only as slots are used:
// writing slot i makes slots 1..i exist; reading a slot that was never written
// gives an empty record. Slots beyond a count may hold stale records, as in a
// fixed table.
template <class T, int N>
class GrowingTable {
public:
    static constexpr int Size = N;
    T& operator[](int i)
    {
        std::size_t k = check(i);
        if (k >= items_.size()) items_.resize(k + 1);
        return items_[k];
    }
    const T& operator[](int i) const
    {
        std::size_t k = check(i);
        static const T empty{};
        return k < items_.size() ? items_[k] : empty;
    }
    // Slots that hold memory (written at least once since the last Reset).
    int Allocated() const { return static_cast<int>(items_.size()); }
    // Make room for n slots at once (loading a file whose count is known).
    void Reserve(int n) { items_.reserve(static_cast<std::size_t>(n)); }
    // Puts a record into the first slot that holds no memory (reading a file in order,
    // without constructing an empty record first).
    void Append(T&& record)
    {
        if (items_.size() >= static_cast<std::size_t>(N)) throw std::out_of_range("point number out of range");
        items_.push_back(std::move(record));
    }
    // Drop every slot beyond n; slots 1..n keep their records.
    void Truncate(int n)
    {
        if (n >= 0 && static_cast<std::size_t>(n) < items_.size()) items_.resize(static_cast<std::size_t>(n));
    }
    void Reset() { std::vector<T>().swap(items_); }

private:
    static std::size_t check(int i)
    {
        if (i < 1 || i > N) throw std::out_of_range("point number out of range");
        return static_cast<std::size_t>(i - 1);
    }
    std::vector<T> items_;
};

}  // namespace tracely
