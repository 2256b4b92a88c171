/*
 * Wires a session, its input modes, the panel logic, the picture marks and one TUndoHistory
 * together, so that tests can drive them without a window. An operation that counts as a step runs
 * inside a Record call of the history; the modes or a panel return the marks the change needs, and
 * TPictureMarks applies them within the same call. The history must know its targets before the
 * first such call, so SetUp sets them first, then builds the work through these same operations
 * and clears the history. State() captures the result as a TUndoState, and comparing two of them
 * tells whether an undo or a redo arrived where it should.
 */
#pragma once
// A digitized work for the undo tests: a 640 x 480 picture of noise, an X and a Y axis
// with basic points and three ticks each, two curves, three points on curve 1, and the
// logic of the panels over it with the undo history. The operations below do what the
// panels do, each recorded as the panels record it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <random>
#include <string>

#include "axes/axis_panel_logic.h"
#include "curves/curve_list_logic.h"
#include "input_fixture.h"
#include "model/project_file.h"
#include "workspace/picture_marks.h"
#include "workspace/undo_history.h"

namespace tracely {

// What the user could tell apart: the work as it would be saved (with the editor's
// rows stored into a copy), both pictures, the editor's rows and selections, and what
// the axis panels show.
struct TUndoState {
    // The bytes of the saved project file, which hold both pictures as well.
    std::string Project;
    QImage Picture;  // for the failure message
    // Indexed by the value of TRowList, as is Selection, whose pairs hold the selected and the
    // highlighted row.
    std::array<std::vector<TPointRows::Row>, 3> Rows;
    std::array<std::pair<int, int>, 3> Selection;
    int CurveNo = -1;
    std::int32_t EditorKind = 0;
    bool SymChecked = true;
    TTickSelection X, Y;
    bool operator==(const TUndoState& o) const
    {
        // Picture is left out on purpose: a differing pixel already shows up in the project bytes.
        return Project == o.Project && Rows == o.Rows && Selection == o.Selection && CurveNo == o.CurveNo &&
               EditorKind == o.EditorKind && SymChecked == o.SymChecked && X == o.X && Y == o.Y;
    }
};

// Google Test prints a state through this when a comparison fails. The project appears only as its
// size, since its bytes would swamp the message.
inline std::ostream& operator<<(std::ostream& os, const TUndoState& s)
{
    os << "{project of " << s.Project.size() << " bytes, curve " << s.CurveNo << ", rows";
    for (const auto& list : s.Rows) os << " " << list.size();
    os << ", selections";
    for (const auto& [sel, hl] : s.Selection) os << " " << sel << "/" << hl;
    os << ", X axis " << s.X.Shown << " tick " << s.X.Selected << "/" << s.X.Highlighted << ", Y axis " << s.Y.Shown
       << " tick " << s.Y.Selected << "/" << s.Y.Highlighted << "}";
    return os;
}

// Where two states first differ, for a failure message.
inline std::string FirstDifference(const TUndoState& a, const TUndoState& b)
{
    // Looked at before the project bytes, because a pixel's place says more about a wrong mark
    // than an offset in the file.
    if (a.Picture != b.Picture) {
        for (int y = 0; y < a.Picture.height(); ++y)
            for (int x = 0; x < a.Picture.width(); ++x)
                if (a.Picture.pixel(x, y) != b.Picture.pixel(x, y))
                    return "the pictures differ first at (" + std::to_string(x) + ", " + std::to_string(y) +
                           "): " + QString::number(a.Picture.pixel(x, y), 16).toStdString() + " against " +
                           QString::number(b.Picture.pixel(x, y), 16).toStdString();
    }
    if (a.Project != b.Project) {
        // Counts the common start: "abcd" against "abxd" gives byte 2. If one project is the
        // beginning of the other, the result is the length of the shorter.
        std::size_t i = 0;
        while (i < a.Project.size() && i < b.Project.size() && a.Project[i] == b.Project[i]) ++i;
        return "project bytes differ from byte " + std::to_string(i) + " of " + std::to_string(a.Project.size());
    }
    for (std::size_t l = 0; l < 3; ++l)
        if (a.Rows[l] != b.Rows[l]) return "rows of list " + std::to_string(l) + " differ";
    // Also reached when only a selection, the curve number or an axis panel differs; the printed
    // states show those.
    return "same project and rows";
}

// The session, the editor, the modes and the scripted dialog and messages come from InputTest. As
// a base it is constructed before the members below, so their initializers may refer to it.
struct UndoTest : InputTest {
    static constexpr int Width = 640;
    static constexpr int Height = 480;

    TPictureMarks marks{session.Pictures};
    // Both panels work on the same work; the first argument of Init in SetUp decides which axes a
    // panel handles.
    TAxisPanelLogic xPanel{session.Work()};
    TAxisPanelLogic yPanel{session.Work()};
    TCurveListLogic curves{session.Work(), editor};
    TUndoHistory history;
    QTemporaryDir dir;

    void SetUp() override
    {
        // The fixed seed gives the same noise in every run. On noise, a mark that is erased
        // wrongly or left behind stands out, which a plain ground could hide.
        std::mt19937 random(7);
        QImage picture(Width, Height, QImage::Format_ARGB32);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) picture.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
        session.Pictures.Displayed = picture;
        // The clean picture from which erased marks are restored; it starts equal to the displayed
        // one.
        session.Pictures.Unmarked = picture.copy();
        work().Reset("graph.jpg", 0);
        work().XVar = {"EN", "MEV", 0};
        work().YVar = {"DATA", "B", 0};
        modes.AttachCurveEditor(&editor);
        modes.SetWorkInUse();
        xPanel.SetHighlightColor(modes.LastPointColor());
        yPanel.SetHighlightColor(modes.LastPointColor());
        // The history gets plain pointers to objects of this fixture. It is declared after them
        // and so is destroyed before them.
        TUndoTargets& t = history.Targets();
        t.Session = &session;
        t.Modes = &modes;
        t.Marks = &marks;
        t.Editor = &editor;
        t.CurveList = &curves;
        t.XPanel = &xPanel;
        t.YPanel = &yPanel;

        xPanel.Init(true, true);
        yPanel.Init(false, true);
        AddAxis(true);
        AddAxis(false);
        Basic(true, 60, 440, 600, 440);
        Basic(false, 60, 440, 60, 40);
        // The X ticks are 20 pixels per unit, the Y ticks 30 pixels per unit upwards. Tests use
        // this for values that fit: column 400 is 15, row 325 is 2.5.
        Ticks(true, {{100, 440, "0"}, {300, 440, "10"}, {500, 440, "20"}});
        Ticks(false, {{60, 400, "0"}, {60, 250, "5"}, {60, 100, "10"}});
        curves.Init();
        AddCurve();
        AddCurve();
        curves.SelectCurve(1);
        editor.XAxisIndex = editor.YAxisIndex = 1;
        ArmCurve(TCurveMode::Point);
        for (auto [x, y] : {std::pair(150, 300), std::pair(200, 280), std::pair(250, 260)}) ClickAt(x, y);
        // A second press of the same button takes the mode off again, so a test starts with
        // nothing armed.
        ArmCurve(TCurveMode::Point);
        // Drops the steps of the setup, so a test counts only its own.
        history.Clear();
    }

    TAxisPanelLogic& panel(bool isX) { return isX ? xPanel : yPanel; }

    // ---- The panels' operations, recorded as the panels record them ---------------------
    void ClickAt(int x, int y)
    {
        history.RecordClick([&] {
            // Counted before the click, since the click itself may add a tick. With three ticks
            // there, TicksAdded gets 3 and can tell that the fourth is new. Without an axis the
            // count is 0.
            const int ticksX = xPanel.Axis() ? xPanel.Axis()->UsedTickCount() : 0;
            const int ticksY = yPanel.Axis() ? yPanel.Axis()->UsedTickCount() : 0;
            const TInputResult r = modes.Click(x, y);
            marks.Apply(r.Marks);
            if (r.XAxisChanged && xPanel.Axis()) marks.Apply(xPanel.TicksAdded(ticksX).Marks);
            if (r.YAxisChanged && yPanel.Axis()) marks.Apply(yPanel.TicksAdded(ticksY).Marks);
        });
    }
    void ArmCurve(TCurveMode m)
    {
        // Arming goes through the history although it is no step of its own; the random test
        // counts on a press and a click making one step together.
        history.RecordArming([&] { marks.Apply(modes.PressCurveButton(m).Marks); });
    }
    // Not recorded. The panel must have an axis, as its pointer is followed unchecked.
    void ArmAxis(bool isX, TAxisMode m) { modes.PressAxisButton(isX, m, *panel(isX).Axis()); }
    void Axis(bool isX, const std::string& name, const std::function<TAxisPanelEffect()>& op,
              const TMergeKey& key = {})
    {
        history.RecordAxis(isX, name, [&] {
            // The change, the disarming it asks for and its marks stay in one recorded call, so
            // one undo covers them together.
            const TAxisPanelEffect e = op();
            if (e.Disarm) modes.DisarmAxisModes(isX);
            marks.Apply(e.Marks);
        }, key);
    }
    void Rows(const std::string& name, const std::function<TInputResult()>& op)
    {
        history.RecordRows(name, [&] { marks.Apply(op().Marks); });
    }
    void AddAxis(bool isX)
    {
        history.RecordAxisList(isX, "Add Axis", [&] {
            bool added = false;
            const TAxisPanelEffect e = panel(isX).AddAxis(added);
            if (e.Disarm) modes.DisarmAxisModes(isX);
            marks.Apply(e.Marks);
        });
    }
    // As on the "Axes" page: the curve shown was stored when "Curves" was left, and is
    // loaded again with the moved axis numbers afterwards.
    void DeleteAxis(bool isX)
    {
        StoreShown();
        // Queued beforehand, so that the question whether to delete is answered with yes.
        messages.answers = {true};
        history.RecordAxisList(isX, "Delete Axis", [&] {
            const TAxisPanelEffect e = panel(isX).DeleteAxis(messages);
            if (e.Disarm) modes.DisarmAxisModes(isX);
            marks.Apply(e.Marks);
        });
        curves.SelectCurve(curves.Selected());
    }
    void StoreShown()
    {
        // Writes the rows in the editor back to the work, which can sort them, so row numbers
        // taken before this may no longer hold. The caption is renewed after it, from the stored
        // curve.
        marks.Apply(modes.StoreCurveEditor().Marks);
        curves.CaptionFromCurve();
    }
    void AddCurve()
    {
        // Stored outside the recorded call, so that the step holds the new curve alone.
        StoreShown();
        history.RecordAddCurve([&] { curves.AddCurve(); });
    }
    void DeleteCurve()
    {
        StoreShown();
        history.RecordDeleteCurve([&] {
            // The marks are erased while the curve's rows are still in the editor; after the
            // deletion there would be nothing left to tell where they were.
            marks.Apply(modes.ClearList().Marks);
            curves.DeleteSelected();
        });
    }
    // A click into the curve list: the curve is loaded with its last row selected, which
    // the panel shows highlighted.
    void SelectCurve(int n)
    {
        // Loading another curve replaces the editor's rows, so the shown ones have to be stored
        // first.
        StoreShown();
        curves.SelectCurve(n);
        // An empty curve has no selected row (0), and then nothing is highlighted.
        if (editor.Current().Selected > 0) marks.Apply(modes.SelectRow(editor.Current().Selected).Marks);
    }
    void Basic(bool isX, int x1, int y1, int x2, int y2)
    {
        ArmAxis(isX, TAxisMode::Basic);
        ClickAt(x1, y1);
        ClickAt(x2, y2);
    }
    struct TTick {
        int X, Y;
        std::string Value;
    };
    void Ticks(bool isX, const std::vector<TTick>& ticks)
    {
        ArmAxis(isX, TAxisMode::Ticks);
        for (const TTick& t : ticks) {
            // The click asks for the tick's value at once, so the answer must be waiting before
            // it.
            dialog.answers.push_back(t.Value);
            ClickAt(t.X, t.Y);
        }
        ArmAxis(isX, TAxisMode::Ticks);
    }

    // ---- What the user sees ------------------------------------------------------------------
    TUndoState State()
    {
        TUndoState s;
        TDigitizerSession copy(messages);
        copy.Work() = session.Work();
        // A store can sort the rows, so it is done on a copy of the editor and into a copy of the
        // work. Capturing a state therefore leaves the fixture's own work and rows alone, and a
        // test may do it between any two steps.
        TCurveEditor stored = editor;
        stored.Store(copy.Work());
        copy.Pictures = session.Pictures;
        copy.ProjectFileName = dir.filePath("state.prj").toStdString();
        EXPECT_TRUE(SaveProject(copy));
        QFile file(QString::fromStdString(copy.ProjectFileName));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        s.Project = file.readAll().toStdString();
        for (TRowList list : {TRowList::Points, TRowList::MinMax, TRowList::Unsym}) {
            const TPointRows& rows = editor.Rows(list);
            const auto l = static_cast<std::size_t>(list);
            // Rows count from 1, up to and including RowCount().
            for (int i = 1; i <= rows.RowCount(); ++i) s.Rows[l].push_back(rows.RowAt(i));
            s.Selection[l] = {rows.Selected, rows.Highlighted};
        }
        s.CurveNo = editor.CurveNo;
        s.EditorKind = editor.Kind;
        s.SymChecked = editor.SymChecked;
        s.Picture = session.Pictures.Displayed.copy();
        s.X = CaptureSelection(&xPanel);
        s.Y = CaptureSelection(&yPanel);
        return s;
    }

    // A pixel differs between Shown and Clean where something is drawn over it; the two agree
    // again once the mark is gone.
    QRgb Shown(int x, int y) const { return session.Pictures.Displayed.pixel(x, y); }
    QRgb Clean(int x, int y) const { return session.Pictures.Unmarked.pixel(x, y); }
};

}  // namespace tracely
