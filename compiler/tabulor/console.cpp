#include "tabulor/console.h"

#include <vector>

#include "tabulor/text_io.h"

namespace tabulor {

void Console::Line(std::string_view text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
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
