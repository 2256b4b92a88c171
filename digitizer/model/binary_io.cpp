/*
 * Moves bytes between a file and one block-sized buffer for each direction. The reader hands out
 * the bytes from at_ to end_ and reads more when they run out, while pos_ counts what was handed
 * out, so Remaining holds whether or not the buffer was used. The writer gathers bytes up to used_
 * and passes them on when the next piece does not fit; Commit must come last to put the file in
 * place.
 */
#include "model/binary_io.h"

#include <algorithm>

namespace tracely {

BinaryReader::BinaryReader(const std::string& path) : file_(path), buf_(BlockSize) { size_ = file_.Size(); }

void BinaryReader::refill()
{
    at_ = 0;
    end_ = file_.ReadSome(buf_.data(), buf_.size());
}

std::size_t BinaryReader::fill(std::size_t n)
{
    // The unread bytes move to the front so that n bytes can lie in one piece. With 10 bytes left
    // and n = 64, reading goes on at offset 10. Pointers taken from Data() before this no longer
    // hold, but pos_ stays, as nothing was consumed.
    const std::size_t kept = end_ - at_;
    std::memmove(buf_.data(), buf_.data() + at_, kept);
    at_ = 0;
    end_ = kept;
    while (end_ < n) {
        const std::size_t got = file_.ReadSome(buf_.data() + end_, buf_.size() - end_);
        if (got == 0) break;
        end_ += got;
    }
    return end_;
}

void BinaryReader::Read(void* dst, std::size_t n)
{
    // Checked before anything is copied, so a request that is too long leaves the position as it
    // was. The checks below catch a file that became shorter after its size was taken.
    if (static_cast<std::int64_t>(n) > Remaining()) throw FileFormatError("the file ends before its data is complete");
    char* out = static_cast<char*>(dst);
    while (n > 0) {
        if (at_ == end_) {
            if (n >= buf_.size()) {  // a large block goes straight to its place
                const std::size_t got = file_.ReadSome(out, n);
                if (got == 0) throw FileFormatError("the file ends before its data is complete");
                out += got;
                n -= got;
                pos_ += static_cast<std::int64_t>(got);
                continue;
            }
            refill();
            if (at_ == end_) throw FileFormatError("the file ends before its data is complete");
        }
        const std::size_t take = std::min(n, end_ - at_);
        std::memcpy(out, buf_.data() + at_, take);
        at_ += take;
        out += take;
        n -= take;
        pos_ += static_cast<std::int64_t>(take);
    }
}

void BinaryReader::Skip(std::int64_t n)
{
    if (n > Remaining()) throw FileFormatError("the file ends before its data is complete");
    char scratch[4096];
    while (n > 0) {
        const std::size_t take = static_cast<std::size_t>(std::min<std::int64_t>(n, sizeof scratch));
        Read(scratch, take);
        n -= static_cast<std::int64_t>(take);
    }
}

BinaryWriter::BinaryWriter(const std::string& path) : file_(path), buf_(BinaryReader::BlockSize) {}

void BinaryWriter::flush()
{
    if (used_ == 0) return;
    file_.Write(buf_.data(), used_);
    used_ = 0;
}

void BinaryWriter::writeLarge(const void* src, std::size_t n)
{
    // The gathered bytes precede src in the file, so they must go out first.
    flush();
    if (n < buf_.size()) {
        std::memcpy(buf_.data(), src, n);
        used_ = n;
        return;
    }
    file_.Write(src, n);
}

void BinaryWriter::Commit()
{
    flush();
    file_.Commit();
}

}  // namespace tracely
