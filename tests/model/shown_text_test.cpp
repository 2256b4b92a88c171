// Texts from files echoed in messages: control characters escaped, letters kept.
#include <gtest/gtest.h>

#include "model/shown_text.h"

namespace tracely {
namespace {

TEST(ShownText, ControlCharactersAreEscapedAndLettersOfEveryEncodingKept)
{
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    // The length 6 keeps the trailing NUL in the text. A split literal ends the hex escape before
    // the digit 1.
    const Case cases[] = {
        {"plain", "CURVE 1", "CURVE 1"},
        {"terminal escape", "X\x1B[2J", "X\\x1B[2J"},
        {"line break, tab, NUL", std::string("a\nb\tc\0", 6), "a\\x0Ab\\x09c\\x00"},
        {"DEL", "\x7F", "\\x7F"},
        {"Latin-1 letter", "caf\xE9", "caf\xE9"},
        {"UTF-8 letter", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"UTF-8 no-break space", "\xC2\xA0", "\xC2\xA0"},
        {"C1 control in UTF-8", "\xC2\x9B" "1m", "\\u009B1m"},
        {"C1 control byte alone", "\x9B" "1m", "\\x9B1m"},
        {"cut UTF-8 sequence", "a\xC3", "a\xC3"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownText(c.text), c.shown) << c.what;
}

}  // namespace
}  // namespace tracely
