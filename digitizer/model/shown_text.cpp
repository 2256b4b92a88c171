/*
 * Builds a copy of a text in which control characters appear as visible escapes. ShownText looks
 * at the byte at i, asks utf8Length whether a longer sequence starts there, and moves i past
 * exactly what it wrote, so no byte is lost or written twice.
 */
#include "model/shown_text.h"

#include <cstdio>

namespace tracely {

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0.
std::size_t utf8Length(std::string_view s, std::size_t i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3;
    else if (c >= 0xF0 && c <= 0xF4) n = 4;
    else return 0;
    // A sequence cut off by the end of the text counts as none; its bytes are then judged one at a
    // time.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

void appendHex(std::string& out, const char* form, unsigned value)
{
    char buf[12];
    std::snprintf(buf, sizeof buf, form, value);
    out += buf;
}

}  // namespace

std::string ShownText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            appendHex(out, "\\x%02X", c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const std::size_t n = utf8Length(text, i);
        if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            appendHex(out, "\\u%04X", static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else if (c < 0xA0) {
            // A stray byte 80..9F is a control character in Latin-1, hence the escape.
            appendHex(out, "\\x%02X", c);
            ++i;
        } else {
            out += static_cast<char>(c);  // a Latin-1 letter
            ++i;
        }
    }
    return out;
}

}  // namespace tracely
