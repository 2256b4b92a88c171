// Line-oriented input and buffered output for the compiler's text files, and the
// free-format number conversions (always in the C locale: std::from_chars / std::to_chars).
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tabulor/helper_threads.h"

namespace tabulor {

// Reads lines from a stream in large blocks. A line is handed out without its LF and
// without one CR before it. Lines longer than kMaxKept keep their first kMaxKept bytes
// and are marked as cut, so that no file can make the reader allocate without bound.
class LineReader {
public:
    static constexpr std::size_t kMaxKept = 64 * 1024;

    explicit LineReader(std::istream& in);

    // False at the end of the stream (no line is handed out then).
    bool Next(std::string_view& line);
    // Whether the last line handed out was longer than kMaxKept.
    bool LastWasCut() const { return cut_; }

    // The bytes read ahead and not yet handed out, for a reader that takes a short line
    // of a known form straight from them; Skip then passes over that line, its line end
    // included. Both are empty at the end of a block; Next goes on from there.
    std::string_view Ahead() const { return {buf_.get() + begin_, end_ - begin_}; }
    void Skip(std::size_t n) {
        begin_ += n;
        cut_ = false;
    }

private:
    static constexpr std::size_t kBlock = 256 * 1024;

    // The read of the block after the one handed out, on a helper thread while the lines
    // of this one are read: a stream of more than one block is read one block ahead. The
    // blocks and their sizes are those of reads one after the other.
    struct BlockRead final : HelperThreads::Task {
        std::istream* in = nullptr;
        std::unique_ptr<char[]> buf;
        std::streamsize got = 0;
        void Run() override {
            in->read(buf.get(), static_cast<std::streamsize>(kBlock));
            got = in->gcount();
        }
    };

    bool Fill();

    std::istream& in_;
    std::unique_ptr<char[]> buf_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool cut_ = false;
    bool reading_ = false;  // the next block is being read
    std::string long_;      // the kept part of a line that crossed a block boundary
    BlockRead next_;
    HelperThreads reader_;  // last, so that its thread ends before the block it reads into goes
};

// Collects output and hands it to the stream in large blocks. Texts are put whole, or
// written straight into the block: Room gives the place for up to kMaxRoom bytes, and
// Commit takes the end of what was written there.
class OutBuffer {
public:
    static constexpr std::size_t kMaxRoom = 4096;

    explicit OutBuffer(std::ostream& out)
        : out_(out), buf_(std::make_unique_for_overwrite<char[]>(kBlock + kMaxRoom)) {}
    ~OutBuffer() { Flush(); }
    OutBuffer(const OutBuffer&) = delete;
    OutBuffer& operator=(const OutBuffer&) = delete;

    void Put(std::string_view s);
    void Put(char c) {
        buf_[used_++] = c;
        if (used_ >= kBlock) Flush();
    }
    char* Room() { return buf_.get() + used_; }
    void Commit(const char* end) {
        used_ = static_cast<std::size_t>(end - buf_.get());
        if (used_ >= kBlock) Flush();
    }
    void Flush();

private:
    // Below kBlock bytes are held between calls, so that kMaxRoom always fit behind them.
    static constexpr std::size_t kBlock = 64 * 1024;
    std::ostream& out_;
    std::unique_ptr<char[]> buf_;
    std::size_t used_ = 0;
};

// One free-format number: optional sign, digits with an optional point, optional exponent
// with E or D. Infinities and NaN are refused.
bool ParseFreeNumber(std::string_view token, double& value);

// Splits a free-format line at blanks, tabs and commas.
void SplitFreeFormat(std::string_view line, std::vector<std::string_view>& tokens);

// A number in a console line: a blank, then up to 7 significant digits.
std::string Num(double v);
std::string Int(long long v);

// The text with every control character written as "\xHH" (C0 controls, DEL, bytes
// 80..9F outside a UTF-8 sequence) or "\u0080".."\u009F" (C1 controls in UTF-8), so that
// a text from a file echoed on the console cannot steer the terminal or break a line.
// Other bytes, Latin-1 and UTF-8 letters included, stay as they are.
std::string ShownText(std::string_view text);

// Text padded with blanks to at least n characters (longer text is kept whole).
std::string PadTo(std::string_view s, std::size_t n);
// Text without its trailing blanks.
std::string_view TrimRight(std::string_view s);

}  // namespace tabulor
