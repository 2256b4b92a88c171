// A curve of 40000 points moving between the work and the curve editor, and the curve
// panel's list of 40000 rows under the hand.
//
// Load and Store of the editor are timed against copying the same curve's packed points
// into fresh memory (the least any move of those points costs); goal: each under 3 ms.
// Selecting a row, "Delete" of a row and a click into the curve list that switches
// between two curves are timed on the panel, with its lists painted, against the same
// actions on curves of 100 points: a ratio near 1 means the cost does not grow with the
// rows. Run offscreen (the default here) or under a display.
#include <QApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QTableView>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../bench_ratios.h"
#include "curves/curve_editor.h"
#include "curves/curve_kind.h"
#include "curves/ui/crv_all_edt_frm.h"
#include "model/messages.h"
#include "model/session.h"
#include "model/work.h"
#include "workspace/input_modes.h"
#include "workspace/picture_marks.h"

using namespace tracely;

namespace {

using bench::Seconds;

// Points with a Y error mark on every fourth, ascending in X as a stored curve is.
void FillCurve(TCurve& c, int points)
{
    c.Name = "CURVE";
    c.Color = 0x00FF00;
    c.Kind = CurveKind::ErrXY;
    c.PointCount = points;
    c.Points.Reset();
    c.Points.Reserve(points);
    for (int i = 1; i <= points; ++i) {
        const int x = i * 3999 / points;
        c.Points[i].P = {PadCoord(x), PadCoord(100 + i % 2000)};
        if (i % 4 == 0) c.Points[i].ErrY[1] = {PadCoord(x), PadCoord(90 + i % 2000)};
    }
}

void Report(const char* what, const std::vector<double>& t, const char* baseline, const std::vector<double>& base,
            double goalMs)
{
    bench::PrintRatio(what, t, baseline, base, 0);
    if (goalMs > 0) {
        const double ms = bench::FiguresOf(t).median * 1e3;
        std::printf("    goal: under %.0f ms: %s (%.2f ms)\n", goalMs, ms < goalMs ? "met" : "NOT met", ms);
    }
}

void EditorBench()
{
    constexpr int kRounds = 25;
    TGrphWork work;
    work.CurveCount = 2;
    FillCurve(work.Curves[1], TCurve::MaxPoints);
    FillCurve(work.Curves[2], TCurve::MaxPoints);
    TCurveEditor editor;
    std::vector<double> copy, load, store, storeMoved;
    for (int i = 0; i < kRounds; ++i) {
        copy.push_back(Seconds([&] {
            TPointStore fresh = work.Curves[1].Points;
            if (fresh.Allocated() != TCurve::MaxPoints) std::printf("copy lost points\n");
        }));
        load.push_back(Seconds([&] { editor.Load(work, 1 + i % 2); }));
        store.push_back(Seconds([&] { editor.Store(work); }));
        // The last point moved to the left end: the store sorts it to the front, as after
        // any click left of the last point. Then it goes back.
        TPointRows& rows = editor.PointRows;
        const std::string last = rows.Cell(rows.RowCount(), 0);
        rows.SetCell(rows.RowCount(), 0, CellText(0, 500));
        storeMoved.push_back(Seconds([&] { editor.Store(work); }));
        rows.SetCell(1, 0, last);
        editor.Store(work);
    }
    std::printf("The curve editor and a curve of 40000 points (a Y mark on every fourth); medians of %d runs\n",
                kRounds);
    Report("  Load", load, "copy of the packed points", copy, 3);
    Report("  Store (rows in order)", store, "copy of the packed points", copy, 3);
    Report("  Store after a click left of the others", storeMoved, "copy of the packed points", copy, 3);
}

struct NoValues : IValueDialog {
    std::string AskValue(const std::string&, const std::string&) override { return ""; }
};

// The curve panel on a work of two curves of `points` points each.
struct Panel {
    RecordingMessages messages;
    TDigitizerSession session{messages};
    NoValues dialog;
    TInputModes modes{session, dialog};
    TPictureMarks marks{session.Pictures};
    std::unique_ptr<TCrvAllEdtFrm> panel;

    explicit Panel(int points)
    {
        QImage picture(4000, 2400, QImage::Format_ARGB32);
        picture.fill(0xFFFFFFFFu);
        session.Pictures.Displayed = picture;
        session.Pictures.Unmarked = picture.copy();
        TGrphWork& w = session.Work();
        w.ImageSource = 0;
        w.CurveCount = 2;
        FillCurve(w.Curves[1], points);
        FillCurve(w.Curves[2], points);
        modes.SetWorkInUse();
        panel = std::make_unique<TCrvAllEdtFrm>(session, modes, marks);
        panel->resize(290, 700);
        panel->show();
        panel->Init();
        qApp->processEvents();
    }

    QTableView* list() { return panel->CrvEdtFrm()->PntLst; }
    void settle() { qApp->processEvents(); }
    void selectRow(int row)
    {
        list()->selectionModel()->setCurrentIndex(list()->model()->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list()->scrollTo(list()->model()->index(row, 0));
        settle();
    }
    void deleteRow()
    {
        panel->CrvEdtFrm()->DelPntBtn->click();
        settle();
    }
    void selectCurve(int n)
    {
        QListWidget* curves = panel->CrvFrm()->CrvLst;
        curves->setCurrentRow(n - 1);
        settle();
    }
};

void PanelBench()
{
    constexpr int kRounds = 25;
    Panel big(TCurve::MaxPoints), small(100);
    std::vector<double> selBig, selSmall, delBig, delSmall, switchBig, switchSmall;
    for (int i = 0; i < kRounds; ++i) {
        selBig.push_back(Seconds([&] { big.selectRow(20000 + 7 * i); }));
        selSmall.push_back(Seconds([&] { small.selectRow(50 + i % 20); }));
        delBig.push_back(Seconds([&] { big.deleteRow(); }));
        delSmall.push_back(Seconds([&] { small.deleteRow(); }));
        switchBig.push_back(Seconds([&] { big.selectCurve(i % 2 ? 1 : 2); }));
        switchSmall.push_back(Seconds([&] { small.selectCurve(i % 2 ? 1 : 2); }));
    }
    std::printf("The curve panel, its lists painted, on two curves of 40000 points against two of 100; medians of "
                "%d runs\n",
                kRounds);
    Report("  select a row of 40000", selBig, "of 100", selSmall, 16);
    Report("  \"Delete\" of a row of 40000", delBig, "of 100", delSmall, 16);
    Report("  click into the curve list, 40000 points each", switchBig, "100 each", switchSmall, 16);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    EditorBench();
    PanelBench();
    return 0;
}
