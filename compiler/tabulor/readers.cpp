#include "tabulor/readers.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace tabulor {

namespace {

// An integer field of the SRC layout: blanks are ignored, an optional sign comes before
// the digits, and a field of blanks alone reads as 0.
bool ParseIntField(std::string_view field, int& value) {
    int sign = 1;
    bool sawSign = false;
    bool sawDigit = false;
    int v = 0;
    for (char c : field) {
        if (c == ' ') continue;
        if ((c == '-' || c == '+') && !sawSign && !sawDigit) {
            sawSign = true;
            if (c == '-') sign = -1;
        } else if (c >= '0' && c <= '9') {
            sawDigit = true;
            v = v * 10 + (c - '0');
        } else {
            return false;
        }
    }
    if (sawSign && !sawDigit) return false;
    value = sign * v;
    return true;
}

std::string_view Field(std::string_view line, std::size_t from, std::size_t len) {
    if (from >= line.size()) return {};
    return line.substr(from, len);
}

}  // namespace

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A field of the form the digitizer writes: a blank, then four digits.
bool IsPaddedField(const char* f) {
    return f[0] == ' ' && IsDigit(f[1]) && IsDigit(f[2]) && IsDigit(f[3]) && IsDigit(f[4]);
}

int PaddedValue(const char* f) { return (f[1] - '0') * 1000 + (f[2] - '0') * 100 + (f[3] - '0') * 10 + (f[4] - '0'); }

}  // namespace

bool ParseRecord(std::string_view line, Record& rec) {
    if (line.size() >= 14 && IsPaddedField(line.data() + 4) && IsPaddedField(line.data() + 9)) {
        // The point line as the digitizer writes it ("     0123 0456"), read on a short path.
        std::memcpy(rec.key.data(), line.data(), 4);
        rec.n1 = PaddedValue(line.data() + 4);
        rec.n2 = PaddedValue(line.data() + 9);
        return true;
    }
    for (std::size_t i = 0; i < 4; ++i) rec.key[i] = i < line.size() ? line[i] : ' ';
    return ParseIntField(Field(line, 4, 5), rec.n1) && ParseIntField(Field(line, 9, 5), rec.n2);
}

std::string NameField(std::string_view name) { return PadTo(name, 80); }

void RequireExforText(std::string_view text, std::string_view record, std::string_view where, Console& console) {
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c <= 126) continue;
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02X", c);
        console.Fail(" character " + std::string(code) + " not allowed in EXFOR in the " + std::string(record) +
                     std::string(where));
    }
}

namespace {

// The place of the first LF in the 16 bytes at a, or 16.
std::size_t FirstLineFeed(const char* a) {
    if constexpr (std::endian::native == std::endian::little) {
        for (std::size_t w = 0; w < 16; w += 8) {
            std::uint64_t x;
            std::memcpy(&x, a + w, 8);
            const std::uint64_t y = x ^ 0x0A0A0A0A0A0A0A0Aull;  // an LF becomes a zero byte
            const std::uint64_t zero = (y - 0x0101010101010101ull) & ~y & 0x8080808080808080ull;
            if (zero != 0) return w + static_cast<std::size_t>(std::countr_zero(zero) >> 3);
        }
        return 16;
    } else {
        std::size_t i = 0;
        while (i < 16 && a[i] != '\n') ++i;
        return i;
    }
}

}  // namespace

void SrcReader::NextLine() {
    // Another short line is still taken straight from the block read ahead.
    const std::string_view ahead = lines_.Ahead();
    if (ahead.size() >= 16) {
        const char* a = ahead.data();
        const std::size_t lf = FirstLineFeed(a);
        if (lf < 16) {
            const std::size_t len = lf > 0 && a[lf - 1] == '\r' ? lf - 1 : lf;
            if (!ParseRecord(std::string_view(a, len), rec_)) console_.Fail(" error in " + NameField(name_) + "file");
            lines_.Skip(lf + 1);
            return;
        }
    }
    std::string_view line;
    if (!lines_.Next(line)) console_.Fail(" end of file" + NameField(name_));
    if (!ParseRecord(line, rec_)) console_.Fail(" error in " + NameField(name_) + "file");
}

std::string_view AxsReader::NextLine() {
    std::string_view line;
    if (!lines_.Next(line)) console_.Fail(" end of file" + NameField(name_));
    return line;
}

std::string AxsReader::ReadText() {
    std::string_view line = NextLine();
    std::string text(line);
    if (lines_.LastWasCut()) text.append(1, ' ');  // longer than any table allows
    return text;
}

void AxsReader::ReadNumbers(int count, double* values) {
    int got = 0;
    do {
        std::string_view line = NextLine();
        if (lines_.LastWasCut()) console_.Fail(" error in " + NameField(name_) + "file");
        SplitFreeFormat(line, tokens_);
        for (std::string_view t : tokens_) {
            if (got == count) break;
            if (!ParseFreeNumber(t, values[got])) console_.Fail(" error in " + NameField(name_) + "file");
            ++got;
        }
    } while (got < count);
}

}  // namespace tabulor
