#pragma once
// The text of a pixel coordinate, kept compactly: texts of up to 6 bytes (every
// coordinate the digitizer writes has 4) live inside the 8-byte object, longer ones on
// the heap. A curve holds up to 40000 points of ten such texts, so this keeps a
// large work at about the size of its project file instead of several times it.
// Behaves as a read-only std::string for comparisons, conversions and concatenation.
#include <bit>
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
    static constexpr std::size_t InlineMax = 6;

    TShortText() noexcept { setInline(0); }
    TShortText(std::string_view s) { init(s.data(), s.size()); }
    TShortText(const std::string& s) { init(s.data(), s.size()); }
    TShortText(const char* s) { init(s, std::strlen(s)); }
    TShortText(const TShortText& o) { init(o.data(), o.size()); }
    TShortText(TShortText&& o) noexcept
    {
        std::memcpy(b_, o.b_, sizeof b_);
        o.setInline(0);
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
            o.setInline(0);
        }
        return *this;
    }
    TShortText& operator=(std::string_view s) { return assign(s.data(), s.size()); }
    TShortText& operator=(const std::string& s) { return assign(s.data(), s.size()); }
    TShortText& operator=(const char* s) { return assign(s, std::strlen(s)); }

    TShortText& assign(const char* s, std::size_t n)
    {
        if (n <= InlineMax && !onHeap()) {
            std::memmove(inlineChars(), s, n);
            setInline(n);
            return *this;
        }
        TShortText copy(std::string_view(s, n));
        return *this = std::move(copy);
    }
    void clear() { assign("", 0); }

    std::size_t size() const noexcept { return onHeap() ? heapSize() : static_cast<std::size_t>(b_[TagByte] >> 1); }
    std::size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return onHeap() ? heapBlock() + sizeof(std::uint32_t) : inlineChars(); }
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
    // The 8 bytes hold either an inline text or a pointer to a heap block (a 32-bit length,
    // the bytes, a terminating zero). The lowest bit of the word tells them apart: heap
    // blocks are aligned, so a pointer's lowest bit is 0, and an inline text keeps
    // (length << 1) | 1 in the word's low-order byte and its bytes in the other seven.
    static constexpr bool Little = std::endian::native == std::endian::little;
    static constexpr std::size_t TagByte = Little ? 0 : 7;
    static constexpr std::size_t CharsAt = Little ? 1 : 0;

    bool onHeap() const noexcept { return (b_[TagByte] & 1u) == 0; }
    char* inlineChars() noexcept { return reinterpret_cast<char*>(b_ + CharsAt); }
    const char* inlineChars() const noexcept { return reinterpret_cast<const char*>(b_ + CharsAt); }
    void setInline(std::size_t n) noexcept
    {
        inlineChars()[n] = 0;
        b_[TagByte] = static_cast<unsigned char>(n << 1 | 1u);
    }
    char* heapBlock() const noexcept
    {
        char* p;
        std::memcpy(&p, b_, sizeof p);
        return p;
    }
    std::size_t heapSize() const noexcept
    {
        std::uint32_t n;
        std::memcpy(&n, heapBlock(), sizeof n);
        return n;
    }
    void init(const char* s, std::size_t n)
    {
        if (n <= InlineMax) {
            std::memcpy(inlineChars(), s, n);
            setInline(n);
            return;
        }
        if (n > UINT32_MAX - sizeof(std::uint32_t) - 1) throw std::bad_alloc();
        char* p = static_cast<char*>(std::malloc(sizeof(std::uint32_t) + n + 1));
        if (!p) throw std::bad_alloc();
        const std::uint32_t n32 = static_cast<std::uint32_t>(n);
        std::memcpy(p, &n32, sizeof n32);
        std::memcpy(p + sizeof n32, s, n);
        p[sizeof n32 + n] = 0;
        std::memcpy(b_, &p, sizeof p);
    }
    void release() noexcept
    {
        if (onHeap()) std::free(heapBlock());
        setInline(0);
    }

    alignas(8) unsigned char b_[8];
};

static_assert(sizeof(TShortText) == 8 && sizeof(void*) == 8);

}  // namespace tracely
