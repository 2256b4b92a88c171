#pragma once
// Message boxes of the headless modes: each box becomes one line on standard error,
// and a question is answered No. A line break of the text becomes a blank; any other
// control character is shown escaped, never sent raw to the terminal.
#include <cstdio>
#include <string>

#include "model/messages.h"
#include "model/shown_text.h"

namespace tracely {

class StderrMessages : public IMessages {
public:
    void ShowError(const std::string& text) override { print("ERROR", text); }
    void ShowInfo(const std::string& text) override { print("INFORMATION", text); }
    bool AskConfirm(const std::string& text) override
    {
        print("CONFIRMATION", text + " (answered No)");
        return false;
    }

private:
    static void print(const char* caption, const std::string& text)
    {
        std::string flat = text;
        for (char& c : flat)
            if (c == '\n' || c == '\r') c = ' ';
        const std::string line = std::string(caption) + ": " + ShownText(flat) + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
    }
};

}  // namespace tracely
