#pragma once
// Buffered little-endian reading and writing of the project file's primitive items.
// Reading knows how many bytes the file still holds, so that a count or a length can be
// checked against it before anything is allocated.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_io.h"

namespace tracely {

class BinaryReader {
public:
    // Throws FileFormatError when the file cannot be opened.
    explicit BinaryReader(const std::string& path);

    std::int64_t Remaining() const { return size_ - pos_; }
    std::int64_t Position() const { return pos_; }

    void Read(void* dst, std::size_t n);
    std::int32_t I32()
    {
        unsigned char b[4];
        if (end_ - at_ >= 4) {
            std::memcpy(b, buf_.data() + at_, 4);
            at_ += 4;
            pos_ += 4;
        } else {
            Read(b, 4);
        }
        return static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                                         std::uint32_t(b[3]) << 24);
    }
    std::uint16_t U16()
    {
        unsigned char b[2];
        Read(b, 2);
        return static_cast<std::uint16_t>(b[0] | b[1] << 8);
    }
    // Passes over n bytes (a gap in a record).
    void Skip(std::int64_t n);

    // Direct access to the buffered bytes, for records decoded in one tight pass: Ensure
    // makes the next n bytes (at most BlockSize) readable at Data() in one piece unless
    // the file ends first, and returns how many are; Consume passes over bytes decoded there.
    std::size_t Ensure(std::size_t n) { return end_ - at_ >= n ? end_ - at_ : fill(n); }
    const char* Data() const { return buf_.data() + at_; }
    void Consume(std::size_t n)
    {
        at_ += n;
        pos_ += static_cast<std::int64_t>(n);
    }
    static constexpr std::size_t BlockSize = 1 << 20;
    std::uint8_t Byte()
    {
        unsigned char b;
        Read(&b, 1);
        return b;
    }
    float F32()
    {
        std::uint32_t u = static_cast<std::uint32_t>(I32());
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    // int32 length, then that many bytes; a length <= 0 is an empty string. `Text` is
    // std::string or TShortText.
    template <class Text>
    void Str(Text& s)
    {
        const std::int32_t n = I32();
        if (n <= 0) {
            s.clear();
            return;
        }
        if (n > Remaining())
            throw FileFormatError("a text of " + std::to_string(n) + " bytes runs past the end of the file");
        const std::size_t len = static_cast<std::size_t>(n);
        if (end_ - at_ >= len) {
            s.assign(buf_.data() + at_, len);
            at_ += len;
            pos_ += n;
        } else {
            std::string whole(len, '\0');
            Read(whole.data(), len);
            s.assign(whole.data(), len);
        }
    }

private:
    void refill();
    std::size_t fill(std::size_t n);

    TInputFile file_;
    std::int64_t size_ = 0;
    std::int64_t pos_ = 0;  // bytes handed out so far
    std::vector<char> buf_;
    std::size_t at_ = 0, end_ = 0;
};

class BinaryWriter {
public:
    // Writes into a file beside `path`; Commit flushes it to disk and renames it over
    // `path`. Throws FileFormatError on failure.
    explicit BinaryWriter(const std::string& path);

    void Write(const void* src, std::size_t n)
    {
        if (n <= buf_.size() - used_) {
            std::memcpy(buf_.data() + used_, src, n);
            used_ += n;
        } else {
            writeLarge(src, n);
        }
    }
    void I32(std::int32_t v)
    {
        const std::uint32_t u = static_cast<std::uint32_t>(v);
        const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                    static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
        Write(b, 4);
    }
    void U16(std::uint16_t v)
    {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        Write(b, 2);
    }
    void Byte(std::uint8_t v) { Write(&v, 1); }
    void F32(float f)
    {
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        I32(static_cast<std::int32_t>(u));
    }
    void Str(std::string_view s)
    {
        const std::size_t n = s.size();
        if (n > 0x7FFFFFFF) throw FileFormatError("a text is too long to be stored");
        if (buf_.size() - used_ >= n + 4) {  // the common short text: straight into the buffer
            unsigned char* d = reinterpret_cast<unsigned char*>(buf_.data() + used_);
            d[0] = static_cast<unsigned char>(n);
            d[1] = static_cast<unsigned char>(n >> 8);
            d[2] = static_cast<unsigned char>(n >> 16);
            d[3] = static_cast<unsigned char>(n >> 24);
            std::memcpy(d + 4, s.data(), n);
            used_ += n + 4;
            return;
        }
        I32(static_cast<std::int32_t>(n));
        Write(s.data(), n);
    }
    // Direct access to the buffer, for records encoded in one tight pass: Room gives the
    // place for up to n bytes (at most BlockSize), Advance takes the end of what was put there.
    char* Room(std::size_t n)
    {
        if (buf_.size() - used_ < n) flush();
        return buf_.data() + used_;
    }
    void Advance(const char* end) { used_ = static_cast<std::size_t>(end - buf_.data()); }

    // Flushes and renames the file into place.
    void Commit();

private:
    void flush();
    void writeLarge(const void* src, std::size_t n);

    TDurableFile file_;
    std::vector<char> buf_;
    std::size_t used_ = 0;
};

}  // namespace tracely
