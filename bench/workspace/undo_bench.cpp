// Undo and redo of one step on a work of 50 curves of 40000 points each, the curve shown
// in the editor being one of them. Each step is timed against the change itself done
// without the history in the same run (the click, the delete, "Clear"), so the ratio
// tells what undo and redo cost beside the work the user already waits for; the goal is
// one 60 Hz frame (16 ms) for a step. Then the memory that 1000 steps of clicks and of
// ticks hold.
#include <malloc.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "../bench_ratios.h"
#include "axes/axis_panel_logic.h"
#include "curves/curve_list_logic.h"
#include "model/session.h"
#include "model/stderr_messages.h"
#include "workspace/input_modes.h"
#include "workspace/picture_marks.h"
#include "workspace/undo_history.h"

using namespace tracely;

namespace {

using bench::Seconds;

constexpr int kShown = 25;
constexpr int kShownPoints = 38000;

struct NoDialog : IValueDialog {
    std::string AskValue(const std::string&, const std::string&) override { return "5"; }
};

struct Bench {
    StderrMessages messages;
    TDigitizerSession session{messages};
    NoDialog dialog;
    TInputModes modes{session, dialog};
    TCurveEditor editor;
    TPictureMarks marks{session.Pictures};
    TCurveListLogic curves{session.Work(), editor};
    TAxisPanelLogic xPanel{session.Work()};
    TAxisPanelLogic yPanel{session.Work()};
    TUndoHistory history;

    Bench()
    {
        session.Pictures.Unmarked = QImage(4000, 3000, QImage::Format_ARGB32);
        session.Pictures.Unmarked.fill(0xFFFFFFFFu);
        session.Pictures.Displayed = session.Pictures.Unmarked.copy();
        TGrphWork& w = session.Work();
        w.Reset("graph.jpg", 0);
        w.CurveCount = TGrphWork::MaxCurves;
        for (int c = 1; c <= w.CurveCount; ++c) {
            TCurve& curve = w.Curves[c];
            curve.Name = "CURVE";
            curve.Color = 0x00FF00;
            curve.Kind = 1;
            // The curve shown keeps room for the clicks of the benchmark.
            curve.PointCount = c == kShown ? kShownPoints : TCurve::MaxPoints;
            curve.Points.Reserve(curve.PointCount);
            for (int i = 1; i <= curve.PointCount; ++i)
                curve.Points[i].P = {PadCoord(i / 10), PadCoord(50 * (c % 50) + i % 50)};
        }
        w.XAxisCount = w.YAxisCount = 1;
        w.XAxes[1].InitAsNew(1);
        w.XAxes[1].BasicStart = {"0040", "2900"};
        w.XAxes[1].BasicEnd = {"3900", "2900"};
        w.YAxes[1].InitAsNew(1);
        modes.AttachCurveEditor(&editor);
        modes.SetWorkInUse();
        xPanel.Init(true, true);
        yPanel.Init(false, true);
        curves.Init();
        curves.SelectCurve(25);
        TUndoTargets& t = history.Targets();
        t.Session = &session;
        t.Modes = &modes;
        t.Marks = &marks;
        t.Editor = &editor;
        t.CurveList = &curves;
        t.XPanel = &xPanel;
        t.YPanel = &yPanel;
    }

    void Click(int x, int y) { marks.Apply(modes.Click(x, y).Marks); }
};

struct Times {
    std::vector<double> plain, undo, redo;
};

void Report(const char* step, const Times& t)
{
    std::printf("  %s: undo %.3f ms, redo %.3f ms, the change itself %.3f ms\n", step,
                bench::FiguresOf(t.undo).median * 1e3, bench::FiguresOf(t.redo).median * 1e3,
                bench::FiguresOf(t.plain).median * 1e3);
    bench::PrintRatio(std::string("  undo of ") + step, t.undo, "the change itself", t.plain, 0);
    bench::PrintRatio(std::string("  redo of ") + step, t.redo, "the change itself", t.plain, 0);
    const double worst = std::max(bench::FiguresOf(t.undo).median, bench::FiguresOf(t.redo).median) * 1e3;
    std::printf("    goal: a step in under 16 ms: %s (%.2f ms)\n", worst < 16 ? "met" : "NOT met", worst);
}

std::size_t Allocated() { return mallinfo2().uordblks; }

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Bench b;
    std::printf("50 curves of 40000 points (curve 25, the one shown in the editor, of 38000, to leave room for the "
                "clicks); medians of 25 runs\n");
    const int rounds = 25;

    {  // A click of "Point": one row at the end.
        Times t;
        b.modes.PressCurveButton(TCurveMode::Point);
        for (int i = 0; i < rounds; ++i) {
            t.plain.push_back(Seconds([&] { b.Click(3990, 100 + i); }));
            b.history.RecordClick([&] { b.Click(3991, 100 + i); });
            t.undo.push_back(Seconds([&] { b.history.Undo(); }));
            t.redo.push_back(Seconds([&] { b.history.Redo(); }));
        }
        Report("a click that adds a point", t);
    }
    {  // "Delete" of a row in the middle: the rows behind it move.
        Times t;
        for (int i = 0; i < rounds; ++i) {
            b.marks.Apply(b.modes.SelectRow(20000 + i).Marks);
            t.plain.push_back(Seconds([&] { b.marks.Apply(b.modes.DeleteRow().Marks); }));
            b.marks.Apply(b.modes.SelectRow(20000 + i).Marks);
            b.history.RecordRows("Delete Point", [&] { b.marks.Apply(b.modes.DeleteRow().Marks); });
            t.undo.push_back(Seconds([&] { b.history.Undo(); }));
            t.redo.push_back(Seconds([&] { b.history.Redo(); }));
        }
        Report("\"Delete\" of a row in the middle", t);
    }
    {  // A tick click on an axis (a copy of that one axis before and after).
        Times t;
        TAxDiscr& axis = b.session.Work().XAxes[1];
        b.modes.PressAxisButton(true, TAxisMode::Ticks, axis);
        for (int i = 0; i < rounds; ++i) {
            axis.SetTickRows({});
            t.plain.push_back(Seconds([&] { b.Click(100 + i, 2900); }));
            axis.SetTickRows({});
            b.history.RecordClick([&] { b.Click(100 + i, 2900); });
            t.undo.push_back(Seconds([&] { b.history.Undo(); }));
            t.redo.push_back(Seconds([&] { b.history.Redo(); }));
        }
        b.modes.DisarmAll();
        Report("a click that adds a tick", t);
    }
    {  // A step of another curve: the editor stores the curve it shows and loads that one,
       // as a click into the curve list does.
        Times t;
        for (int i = 0; i < rounds; ++i) {
            b.curves.SelectCurve(25);
            b.modes.PressCurveButton(TCurveMode::Point);
            b.history.RecordClick([&] { b.Click(3992, 100 + i); });
            // The baseline: a click into the curve list, which stores the curve shown and
            // loads the other.
            t.plain.push_back(Seconds([&] {
                b.marks.Apply(b.modes.StoreCurveEditor().Marks);
                b.curves.SelectCurve(24);
            }));
            t.undo.push_back(Seconds([&] { b.history.Undo(); }));
            b.marks.Apply(b.modes.StoreCurveEditor().Marks);
            b.curves.SelectCurve(24);
            t.redo.push_back(Seconds([&] { b.history.Redo(); }));
            b.history.Undo();
        }
        b.modes.DisarmAll();
        bench::PrintRatio("  undo of a click on a curve not shown", t.undo, "a click into the curve list", t.plain, 0);
        bench::PrintRatio("  redo of a click on a curve not shown", t.redo, "a click into the curve list", t.plain, 0);
        const double worst = std::max(bench::FiguresOf(t.undo).median, bench::FiguresOf(t.redo).median) * 1e3;
        std::printf("    goal: a step in under 16 ms: %s (%.2f ms)\n", worst < 16 ? "met" : "NOT met", worst);
    }
    {  // "Clear" of all 40000 rows: the step holds the rows.
        Times t;
        b.curves.SelectCurve(25);
        for (int i = 0; i < 5; ++i) {
            TPointRows saved = b.editor.PointRows;
            t.plain.push_back(Seconds([&] { b.marks.Apply(b.modes.ClearList().Marks); }));
            b.editor.PointRows = saved;
            b.history.RecordClear("Clear Points", [&] { b.marks.Apply(b.modes.ClearList().Marks); });
            t.undo.push_back(Seconds([&] { b.history.Undo(); }));
            t.redo.push_back(Seconds([&] { b.history.Redo(); }));
            b.history.Undo();
        }
        Report("\"Clear\" of a list of 40000 rows (5 runs)", t);
        b.history.Clear();
        b.history.RecordClear("Clear Points", [&] { b.marks.Apply(b.modes.ClearList().Marks); });
        std::printf("    the step holds %.0f kB for the %d rows\n", b.history.Bytes() / 1024.0, kShownPoints);
        b.history.Undo();
        b.history.Clear();
    }
    {  // "Delete" of a curve: the step holds the curve.
        Times t;
        for (int i = 0; i < 5; ++i) {
            b.marks.Apply(b.modes.StoreCurveEditor().Marks);
            b.curves.SelectCurve(10);
            TGrphWork copy = b.session.Work();
            t.plain.push_back(Seconds([&] {
                b.marks.Apply(b.modes.ClearList().Marks);
                b.curves.DeleteSelected();
            }));
            b.session.Work() = copy;
            b.curves.Init();
            b.curves.SelectCurve(10);
            b.history.RecordDeleteCurve([&] {
                b.marks.Apply(b.modes.ClearList().Marks);
                b.curves.DeleteSelected();
            });
            t.undo.push_back(Seconds([&] { b.history.Undo(); }));
            t.redo.push_back(Seconds([&] { b.history.Redo(); }));
            b.history.Undo();
        }
        Report("\"Delete\" of a curve of 40000 points (5 runs)", t);
    }

    // Memory of 1000 steps.
    b.history.Clear();
    b.curves.SelectCurve(25);
    b.modes.PressCurveButton(TCurveMode::Point);
    std::size_t before = Allocated();
    for (int i = 0; i < TUndoHistory::StepLimit; ++i) b.history.RecordClick([&] { b.Click(3993, i % 3000); });
    std::size_t after = Allocated();
    std::printf("1000 click steps: %.0f kB as counted by the steps, %.0f kB more allocated (with the 1000 rows "
                "they added)\n",
                b.history.Bytes() / 1024.0, (after - before) / 1024.0);
    b.modes.DisarmAll();
    b.history.Clear();
    TAxDiscr& axis = b.session.Work().XAxes[1];
    b.modes.PressAxisButton(true, TAxisMode::Ticks, axis);
    before = Allocated();
    for (int i = 0; i < TUndoHistory::StepLimit; ++i) {
        if (axis.TickCount >= 28) b.history.RecordAxis(true, "Clear Ticks", [&] { axis.SetTickRows({}); });
        b.history.RecordClick([&] { b.Click(100 + i % 3000, 2900); });
    }
    after = Allocated();
    std::printf("1000 steps of ticks (each a copy of one axis before and after): %.0f kB counted, %.0f kB "
                "allocated\n",
                b.history.Bytes() / 1024.0, (after - before) / 1024.0);
    return 0;
}
