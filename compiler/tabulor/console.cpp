#include "tabulor/console.h"

#include <vector>

#include "tabulor/text_io.h"

namespace tabulor {

namespace {

// Whether the line holds a byte that ShownText would escape (bytes above 127 are left
// to ShownText, which tells UTF-8 and Latin-1 letters from control characters).
bool MayNeedEscape(std::string_view text) {
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7F) return true;
    }
    return false;
}

}  // namespace

void Console::Line(std::string_view text) {
    // Every line may carry texts from the files (names, keys, headings): their control
    // characters are shown escaped.
    if (MayNeedEscape(text)) {
        const std::string shown = ShownText(text);
        out_.write(shown.data(), static_cast<std::streamsize>(shown.size()));
    } else {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    out_.put('\n');
    out_.flush();
}

void Console::Fail(std::string_view text, bool pause) {
    Line(text);
    throw Stop{pause};
}

bool Console::ReadLine(std::string& line) {
    if (!std::getline(in_, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void Console::Pause() {
    std::string dropped;
    ReadLine(dropped);
}

Answer Console::ReadNumber(double& value) {
    std::string line;
    std::vector<std::string_view> tokens;
    while (ReadLine(line)) {
        SplitFreeFormat(line, tokens);
        if (tokens.empty()) continue;
        return ParseFreeNumber(tokens.front(), value) ? Answer::Number : Answer::NotANumber;
    }
    return Answer::EndOfInput;
}

}  // namespace tabulor
