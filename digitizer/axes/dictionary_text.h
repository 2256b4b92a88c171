#pragma once
// Small text helpers of the dictionaries. EXFOR codes are ASCII, so case is changed for
// a-z only and every other byte (Latin-1 of the model) stays as it is.
#include <string>
#include <string_view>

namespace tracely {

inline bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline std::string TrimBlanks(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlankByte(s[b])) ++b;
    while (e > b && IsBlankByte(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

inline std::string UpperAscii(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

}  // namespace tracely
