/*
 * Reads text as lines from large blocks, converts free-format numbers, and gathers output into
 * blocks before it reaches the stream. Fill supplies the blocks and Next cuts lines from them. The
 * lines and tokens are views, so they last only as long as the block or string behind them.
 * SplitFreeFormat cuts a line into tokens, and ParseFreeNumber takes one such token at a time. The
 * remaining functions build or trim short texts.
 */
#include "tabulor/text_io.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tabulor {

LineReader::LineReader(std::istream& in)
    : in_(in), buf_(std::make_unique_for_overwrite<char[]>(kBlock)), reader_(HelperThreads::ForMachine(1)) {
    next_.in = &in_;
}

// The first block is read directly; after a full block the following one is requested from the
// helper, so a stream shorter than one block starts no helper read. The helper then owns next_ and
// the stream until Wait returns.
bool LineReader::Fill() {
    if (eof_) return false;
    std::streamsize got = 0;
    if (reading_) {
        reader_.Wait(next_);
        reading_ = false;
        // The used-up block goes to next_ and is filled again by the next read, so two buffers
        // serve the whole stream and views into the old block end here.
        std::swap(buf_, next_.buf);
        got = next_.got;
    } else {
        in_.read(buf_.get(), static_cast<std::streamsize>(kBlock));
        got = in_.gcount();
    }
    begin_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    // A short read marks the end. A stream of exactly one block needs another read, which gets 0
    // bytes and makes Fill return false.
    if (got < static_cast<std::streamsize>(kBlock)) {
        eof_ = true;
    } else {
        if (!next_.buf) next_.buf = std::make_unique_for_overwrite<char[]>(kBlock);
        reading_ = true;
        reader_.Start(next_);
    }
    return end_ > 0;
}

// The view handed out points into buf_ or long_ and holds only until the next call.
bool LineReader::Next(std::string_view& line) {
    cut_ = false;
    long_.clear();
    bool any = false;  // whether this line has at least one byte or its LF
    for (;;) {
        if (begin_ == end_ && !Fill()) break;
        any = true;
        const char* start = buf_.get() + begin_;
        const void* lf = std::memchr(start, '\n', end_ - begin_);
        std::size_t len = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start)
                             : end_ - begin_;
        // With long_ filled, this LF ends a line begun in an earlier block, so its parts must be
        // joined below.
        if (lf && long_.empty()) {
            // The common case: the whole line lies inside the block.
            begin_ += len + 1;
            if (len > kMaxKept) {
                len = kMaxKept;
                cut_ = true;
            }
            line = std::string_view(start, len);
            // A cut line ends inside its text, so a CR there is content and stays.
            if (!cut_ && !line.empty() && line.back() == '\r') line.remove_suffix(1);
            return true;
        }
        // With 60000 bytes kept and 10000 more found, room is 5536: that much is appended, the
        // rest is passed over and the line is marked as cut.
        std::size_t room = kMaxKept - std::min(kMaxKept, long_.size());
        if (len > room) cut_ = true;
        long_.append(start, std::min(len, room));
        begin_ += len;
        if (lf) {
            ++begin_;
            break;
        }
    }
    if (!any) return false;
    line = long_;
    if (!cut_ && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

bool ParseFreeNumber(std::string_view token, double& value) {
    if (token.empty() || token.size() > 64) return false;
    char text[65];
    std::size_t n = 0;
    std::size_t i = 0;
    // std::from_chars takes no leading plus sign, so it is dropped here.
    if (token[0] == '+') i = 1;
    bool digit = false;
    for (; i < token.size(); ++i) {
        char c = token[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == 'D' || c == 'd' || c == 'E' || c == 'e') {
            c = 'e';
        } else if (c != '.' && c != '-' && c != '+') {
            return false;
        }
        text[n++] = c;
    }
    if (!digit) return false;
    auto res = std::from_chars(text, text + n, value, std::chars_format::general);
    // The whole token must be used up: "1-2" stops after the 1 and is refused, though value has
    // then been set.
    return res.ec == std::errc() && res.ptr == text + n && std::isfinite(value);
}

void SplitFreeFormat(std::string_view line, std::vector<std::string_view>& tokens) {
    tokens.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == ',' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != ',' && line[j] != '\t') ++j;
        // Runs of separators give no empty tokens: "1,,2" yields two.
        if (j > i) tokens.push_back(line.substr(i, j - i));
        i = j;
    }
}

std::string Num(double v) {
    char text[40];
    auto res = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 7);
    return " " + std::string(text, res.ptr);
}

std::string Int(long long v) { return " " + std::to_string(v); }

void OutBuffer::Put(std::string_view s) {
    if (s.size() >= kBlock) {
        // What is already held must go out first to keep the order of the output.
        Flush();
        out_.write(s.data(), static_cast<std::streamsize>(s.size()));
        return;
    }
    if (used_ + s.size() > kBlock + kMaxRoom) Flush();
    std::memcpy(buf_.get() + used_, s.data(), s.size());
    used_ += s.size();
    if (used_ >= kBlock) Flush();
}

void OutBuffer::Flush() {
    if (used_ > 0) out_.write(buf_.get(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3;
    else if (c >= 0xF0 && c <= 0xF4) n = 4;
    else return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    return n;
}

void AppendCode(std::string& out, const char* form, unsigned value) {
    char code[12];
    std::snprintf(code, sizeof code, form, value);
    out += code;
}

}  // namespace

std::string ShownText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            AppendCode(out, "\\x%02X", c);
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (std::size_t n = Utf8Length(text, i); n == 2 && c == 0xC2 &&
                                                          static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            AppendCode(out, "\\u%04X", static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            if (c < 0xA0) AppendCode(out, "\\x%02X", c);
            else out += static_cast<char>(c);
            ++i;
        }
    }
    return out;
}

std::string PadTo(std::string_view s, std::size_t n) {
    std::string r(s);
    if (r.size() < n) r.append(n - r.size(), ' ');
    return r;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace tabulor
