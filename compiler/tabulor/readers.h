// Readers of the SRC file (fixed-layout key records) and the AXS file (text lines and
// free-format numbers). Both end the run with the file's message on a fault.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "tabulor/console.h"
#include "tabulor/text_io.h"

namespace tabulor {

// A 4-character key compared with trailing blanks, as "SCX " or "BEGC".
using Key = std::array<char, 4>;

constexpr Key MakeKey(const char (&k)[5]) { return Key{k[0], k[1], k[2], k[3]}; }

// The keys of the SRC records.
inline constexpr Key kBegw = MakeKey("BEGW");
inline constexpr Key kBegg = MakeKey("BEGG");
inline constexpr Key kBegc = MakeKey("BEGC");
inline constexpr Key kEndc = MakeKey("ENDC");
inline constexpr Key kEndg = MakeKey("ENDG");
inline constexpr Key kEndw = MakeKey("ENDW");
inline constexpr Key kScx = MakeKey("SCX ");
inline constexpr Key kScy = MakeKey("SCY ");
inline constexpr Key kLin = MakeKey("LIN ");
inline constexpr Key kLog = MakeKey("LOG ");
inline constexpr Key kEnd = MakeKey("END ");
inline constexpr Key kErrm = MakeKey("ERRM");
inline constexpr Key kMnmx = MakeKey("MNMX");
inline constexpr Key kFlg = MakeKey("FLG ");
inline constexpr Key kClf = MakeKey("CLF ");
inline constexpr Key kErx = MakeKey("ERX ");
inline constexpr Key kEry = MakeKey("ERY ");

// The current SRC record: key in columns 1-4, integers in columns 5-9 and 10-14.
struct Record {
    Key key{' ', ' ', ' ', ' '};
    int n1 = 0;
    int n2 = 0;

    bool Is(const Key& k) const { return Word(key) == Word(k); }
    bool IsPoint() const { return Word(key) == Word(MakeKey("    ")); }
    // "LNX" and "LNY" are recognised on columns 1-3 only.
    bool Starts3(const char (&k)[4]) const {
        return key[0] == k[0] && key[1] == k[1] && key[2] == k[2];
    }
    std::string KeyText() const { return std::string(key.data(), 4); }

private:
    // The 4 key bytes as one number, so that a comparison is one instruction.
    static std::uint32_t Word(const Key& k) {
        std::uint32_t w;
        std::memcpy(&w, k.data(), 4);
        return w;
    }
};

// Parses one SRC line into a record; false when a number field is not an integer.
bool ParseRecord(std::string_view line, Record& rec);

class SrcReader {
public:
    SrcReader(std::istream& in, std::string name, Console& console)
        : lines_(in), name_(std::move(name)), console_(console) {}

    // Reads the next record into Current(); ends the run at the end of the file or on a
    // line that cannot be read.
    void Next() {
        if (!NextShort()) NextLine();
    }
    const Record& Current() const { return rec_; }

private:
    bool NextShort();
    void NextLine();

    LineReader lines_;
    std::string name_;
    Console& console_;
    Record rec_;
};

// The two forms of nearly every SRC line, taken straight from the block read ahead: the
// point line as the digitizer writes it ("KKKK 0123 0456", CR LF) and a key alone (at
// most 4 characters, a blank-padded key with the numbers 0, as ParseRecord reads it).
// False for any other line, which NextLine reads.
inline bool SrcReader::NextShort() {
    const std::string_view ahead = lines_.Ahead();
    if (ahead.size() < 16) return false;
    const char* a = ahead.data();
    const auto digit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
    if (a[14] == '\r' && a[15] == '\n' && a[4] == ' ' && a[9] == ' ' && digit(a[5]) && digit(a[6]) &&
        digit(a[7]) && digit(a[8]) && digit(a[10]) && digit(a[11]) && digit(a[12]) && digit(a[13]) &&
        a[0] != '\n' && a[1] != '\n' && a[2] != '\n' && a[3] != '\n') {
        std::memcpy(rec_.key.data(), a, 4);
        rec_.n1 = (a[5] - '0') * 1000 + (a[6] - '0') * 100 + (a[7] - '0') * 10 + (a[8] - '0');
        rec_.n2 = (a[10] - '0') * 1000 + (a[11] - '0') * 100 + (a[12] - '0') * 10 + (a[13] - '0');
        lines_.Skip(16);
        return true;
    }
    std::size_t lf = 0;
    while (lf < 6 && a[lf] != '\n') ++lf;
    if (lf == 6) return false;
    const std::size_t len = lf > 0 && a[lf - 1] == '\r' ? lf - 1 : lf;
    if (len > 4) return false;
    if constexpr (std::endian::native == std::endian::little) {
        // The key is stored in one piece: its bytes one by one would stall the reading of
        // the key as a whole word that follows at once.
        std::uint32_t word;
        std::memcpy(&word, a, 4);
        const std::uint32_t kept = len == 4 ? ~0u : (1u << (8 * len)) - 1;
        word = (word & kept) | (0x20202020u & ~kept);
        std::memcpy(rec_.key.data(), &word, 4);
    } else {
        for (std::size_t i = 0; i < 4; ++i) rec_.key[i] = i < len ? a[i] : ' ';
    }
    rec_.n1 = rec_.n2 = 0;
    lines_.Skip(lf + 1);
    return true;
}

class AxsReader {
public:
    AxsReader(std::istream& in, std::string name, Console& console)
        : lines_(in), name_(std::move(name)), console_(console) {}

    // One whole line as text.
    std::string ReadText();
    // One free-format read of count numbers, starting on a new line and going on to
    // further lines as needed; the rest of the last line used is dropped. A read of zero
    // numbers still takes one line.
    void ReadNumbers(int count, double* values);

private:
    std::string_view NextLine();

    LineReader lines_;
    std::string name_;
    Console& console_;
    std::vector<std::string_view> tokens_;
};

// A file name in a message: all its 80 characters, trailing blanks included.
std::string NameField(std::string_view name);

// EXFOR entries are ASCII: a heading, unit, curve name or flag text holding a control
// byte or a byte above 126 ends the run with a message naming the record and the byte,
// instead of being copied into the EXF file. `where` is the " graph.N ..." suffix.
void RequireExforText(std::string_view text, std::string_view record, std::string_view where, Console& console);

}  // namespace tabulor
