#pragma once
// The text of a pixel coordinate, kept compactly: texts of up to 14 bytes (every
// coordinate the digitizer writes has 4 or 5) live inside the 16-byte object, longer
// ones on the heap. A curve holds up to 40000 points of ten such texts, so this keeps a
// large work at about the size of its project file instead of several times it.
// Behaves as a read-only std::string for comparisons, conversions and concatenation.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <string_view>

namespace tracely {

class TShortText {
public:
    static constexpr std::size_t InlineMax = 14;

    TShortText() noexcept { setInlineSize(0); }
    TShortText(std::string_view s) { init(s.data(), s.size()); }
    TShortText(const std::string& s) { init(s.data(), s.size()); }
    TShortText(const char* s) { init(s, std::strlen(s)); }
    TShortText(const TShortText& o) { init(o.data(), o.size()); }
    TShortText(TShortText&& o) noexcept
    {
        std::memcpy(b_, o.b_, sizeof b_);
        o.setInlineSize(0);
    }
    ~TShortText() { release(); }

    TShortText& operator=(const TShortText& o)
    {
        if (this != &o) assign(o.data(), o.size());
        return *this;
    }
    TShortText& operator=(TShortText&& o) noexcept
    {
        if (this != &o) {
            release();
            std::memcpy(b_, o.b_, sizeof b_);
            o.setInlineSize(0);
        }
        return *this;
    }
    TShortText& operator=(std::string_view s) { return assign(s.data(), s.size()); }
    TShortText& operator=(const std::string& s) { return assign(s.data(), s.size()); }
    TShortText& operator=(const char* s) { return assign(s, std::strlen(s)); }

    TShortText& assign(const char* s, std::size_t n)
    {
        if (n <= InlineMax && !onHeap()) {
            std::memmove(b_, s, n);
            b_[n] = 0;
            setInlineSize(n);
            return *this;
        }
        TShortText copy(std::string_view(s, n));
        return *this = std::move(copy);
    }
    void clear() { assign("", 0); }

    std::size_t size() const noexcept { return onHeap() ? heapSize() : b_[Tag]; }
    std::size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return onHeap() ? heapData() : reinterpret_cast<const char*>(b_); }
    const char* c_str() const noexcept { return data(); }
    char operator[](std::size_t i) const noexcept { return data()[i]; }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }

    std::string_view view() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return view(); }
    std::string str() const { return std::string(view()); }
    operator std::string() const { return str(); }

    friend bool operator==(const TShortText& a, const TShortText& b) { return a.view() == b.view(); }
    friend bool operator==(const TShortText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const TShortText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const TShortText& a, const char* b) { return a.view() == b; }

    friend std::string operator+(const std::string& a, const TShortText& b) { return a + std::string(b.view()); }
    friend std::string operator+(const TShortText& a, const std::string& b) { return std::string(a.view()) + b; }
    friend std::string operator+(const char* a, const TShortText& b) { return a + std::string(b.view()); }
    friend std::string operator+(const TShortText& a, const char* b) { return std::string(a.view()) + b; }
    friend std::ostream& operator<<(std::ostream& os, const TShortText& t) { return os << t.view(); }

private:
    static constexpr std::size_t Tag = 15;          // inline size, or HeapTag
    static constexpr unsigned char HeapTag = 0xFF;  // the text lives on the heap

    bool onHeap() const noexcept { return b_[Tag] == HeapTag; }
    void setInlineSize(std::size_t n) noexcept
    {
        b_[n] = 0;
        b_[Tag] = static_cast<unsigned char>(n);
    }
    char* heapData() const noexcept
    {
        char* p;
        std::memcpy(&p, b_, sizeof p);
        return p;
    }
    std::size_t heapSize() const noexcept
    {
        std::uint32_t n;
        std::memcpy(&n, b_ + 8, sizeof n);
        return n;
    }
    void init(const char* s, std::size_t n)
    {
        if (n <= InlineMax) {
            std::memcpy(b_, s, n);
            setInlineSize(n);
            return;
        }
        if (n > UINT32_MAX) throw std::bad_alloc();
        char* p = static_cast<char*>(std::malloc(n + 1));
        if (!p) throw std::bad_alloc();
        std::memcpy(p, s, n);
        p[n] = 0;
        const std::uint32_t n32 = static_cast<std::uint32_t>(n);
        std::memcpy(b_, &p, sizeof p);
        std::memcpy(b_ + 8, &n32, sizeof n32);
        b_[Tag] = HeapTag;
    }
    void release() noexcept
    {
        if (onHeap()) std::free(heapData());
        setInlineSize(0);
    }

    alignas(8) unsigned char b_[16];
};

static_assert(sizeof(TShortText) == 16);

}  // namespace tracely
