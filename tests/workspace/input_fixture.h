#pragma once
// A work with two curves and a 500 x 400 picture, the input modes over it, a value
// dialog that gives queued answers and recorded message boxes.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "curves/curve_editor.h"
#include "model/session.h"
#include "workspace/input_modes.h"

namespace tracely {

struct QueuedDialog : IValueDialog {
    std::deque<std::string> answers;  // "" cancels; an empty queue cancels
    std::vector<std::pair<std::string, std::string>> asked;  // prompt, default text
    std::string AskValue(const std::string& prompt, const std::string& defaultText) override
    {
        asked.emplace_back(prompt, defaultText);
        if (answers.empty()) return "";
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
};

struct InputTest : ::testing::Test {
    static constexpr TColor CurveColor = 0x00FF00;
    static constexpr TColor Highlight = TInputModes::DefaultLastPointColor;

    RecordingMessages messages;
    TDigitizerSession session{messages};
    QueuedDialog dialog;
    TInputModes modes{session, dialog};
    TCurveEditor editor;

    TGrphWork& work() { return session.Work(); }

    void SetUp() override
    {
        session.Pictures.Displayed = QImage(500, 400, QImage::Format_ARGB32);
        work().CurveCount = 2;
        for (int c = 1; c <= 2; ++c) work().Curves[c].Color = CurveColor;
        editor.Load(work(), 1);
        modes.AttachCurveEditor(&editor);
    }

    // Presses a mark button and expects it armed.
    void Arm(TCurveMode m)
    {
        TInputResult r = modes.PressCurveButton(m);
        ASSERT_FALSE(r.Refused);
        ASSERT_TRUE(modes.IsArmed(m));
    }
    TInputResult Click(int x, int y)
    {
        TInputResult r = modes.Click(x, y);
        EXPECT_TRUE(r.Accepted);
        return r;
    }
    std::vector<std::string> Row(const TPointRows& rows, int i) const { return rows.RowAt(i); }
};

inline TMarkRequest DrawReq(TMarkShape s, TColor c, int x, int y) { return {TMarkOp::Draw, s, c, x, y, 0, 0}; }
inline TMarkRequest EraseReq(TMarkShape s, int x, int y) { return {TMarkOp::Erase, s, 0, x, y, 0, 0}; }

}  // namespace tracely
