#pragma once
// Message boxes of the headless modes: each box becomes one line on standard error,
// and a question is answered No.
#include <cstdio>
#include <string>

#include "model/messages.h"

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
        std::string line = std::string(caption) + ": " + text;
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
    }
};

}  // namespace tracely
