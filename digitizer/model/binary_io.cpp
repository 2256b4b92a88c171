#include "model/binary_io.h"

#include <algorithm>

namespace tracely {

namespace {
constexpr std::size_t kBufferSize = 1 << 20;
}

BinaryReader::BinaryReader(const QString& path) : file_(path), buf_(kBufferSize)
{
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileFormatError("the file cannot be opened (" + file_.errorString().toStdString() + ")");
    size_ = file_.size();
}

void BinaryReader::refill()
{
    const qint64 got = file_.read(buf_.data(), static_cast<qint64>(buf_.size()));
    at_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
}

void BinaryReader::Read(void* dst, std::size_t n)
{
    if (static_cast<std::int64_t>(n) > Remaining()) throw FileFormatError("the file ends before its data is complete");
    char* out = static_cast<char*>(dst);
    while (n > 0) {
        if (at_ == end_) {
            if (n >= buf_.size()) {  // a large block goes straight to its place
                const qint64 got = file_.read(out, static_cast<qint64>(n));
                if (got <= 0) throw FileFormatError("the file ends before its data is complete");
                out += got;
                n -= static_cast<std::size_t>(got);
                pos_ += got;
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

BinaryWriter::BinaryWriter(const QString& path) : file_(path), buf_(kBufferSize)
{
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileFormatError("the file cannot be created (" + file_.errorString().toStdString() + ")");
}

void BinaryWriter::flush()
{
    if (used_ == 0) return;
    if (file_.write(buf_.data(), static_cast<qint64>(used_)) != static_cast<qint64>(used_))
        throw FileFormatError("the file cannot be written (" + file_.errorString().toStdString() + ")");
    used_ = 0;
}

void BinaryWriter::writeLarge(const void* src, std::size_t n)
{
    flush();
    if (n < buf_.size()) {
        std::memcpy(buf_.data(), src, n);
        used_ = n;
        return;
    }
    if (file_.write(static_cast<const char*>(src), static_cast<qint64>(n)) != static_cast<qint64>(n))
        throw FileFormatError("the file cannot be written (" + file_.errorString().toStdString() + ")");
}

void BinaryWriter::Commit()
{
    flush();
    if (!file_.commit())
        throw FileFormatError("the file cannot be written (" + file_.errorString().toStdString() + ")");
}

}  // namespace tracely
