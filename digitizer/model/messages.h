#pragma once
// The three standard message boxes ("ERROR", "INFORMATION", "CONFIRMATION") behind one
// small interface: the window shows real boxes, the headless modes print lines on
// standard error, and tests record the texts and give the answers.
#include <deque>
#include <string>
#include <vector>

namespace tracely {

inline constexpr const char* kIncompleteErrorText = "ATTENTION! Error input is incompleted";

class IMessages {
public:
    virtual ~IMessages() = default;
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowInfo(const std::string& text) = 0;
    // true only for Yes.
    virtual bool AskConfirm(const std::string& text) = 0;
    void ShowIncompleteError() { ShowError(kIncompleteErrorText); }
};

// Records every box shown; AskConfirm takes its answers from a queue (No when empty).
class RecordingMessages : public IMessages {
public:
    struct Box {
        std::string caption;  // "ERROR", "INFORMATION" or "CONFIRMATION"
        std::string text;
        bool operator==(const Box&) const = default;
    };
    std::vector<Box> shown;
    std::deque<bool> answers;

    void ShowError(const std::string& text) override { shown.push_back({"ERROR", text}); }
    void ShowInfo(const std::string& text) override { shown.push_back({"INFORMATION", text}); }
    bool AskConfirm(const std::string& text) override
    {
        shown.push_back({"CONFIRMATION", text});
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> t;
        for (const Box& b : shown) t.push_back(b.text);
        return t;
    }
};

}  // namespace tracely
