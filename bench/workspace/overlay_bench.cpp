// The axis grid on a 9000 x 9000 picture at zoom 1: switching "Show Axis Grid" on (or a
// new calibration) repaints the view with the grid lines over the picture, and a mark
// drawn while the grid shows repaints its area with the lines through it. Each is timed
// until the painted pixels have gone to the window system, against the same repaint
// without the grid in the same run. Goal: under one 60 Hz frame (16 ms). Run it under
// the display to measure (QT_QPA_PLATFORM=xcb with DISPLAY set), or offscreen.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "../bench_ratios.h"
#include "model/session.h"
#include "pattern_pictures.h"
#include "model/work.h"
#include "workspace/axis_readout.h"
#include "workspace/picture_marks.h"
#include "workspace/ui/img_view.h"

using namespace tracely;

namespace {

using Clock = std::chrono::steady_clock;

// Seconds of one repaint brought about by `change`, until it reached the window system.
double Repaint(QApplication& app, const std::function<void()>& change)
{
    const auto t0 = Clock::now();
    change();
    app.processEvents();
    app.sync();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// X and Y axes across the picture with 28 ticks each: 56 grid lines.
TGrphWork GridWork()
{
    TGrphWork w;
    w.XVar = {"EN", "MEV", 0};
    w.YVar = {"DATA", "B", 1};
    w.XAxisCount = w.YAxisCount = 1;
    w.XAxes[1].BasicStart = {"0100", "8900"};
    w.XAxes[1].BasicEnd = {"8900", "8903"};
    w.YAxes[1].BasicStart = {"0100", "8900"};
    w.YAxes[1].BasicEnd = {"0104", "0100"};
    std::vector<TAxPnt> x, y;
    for (int i = 0; i < 28; ++i) {
        x.push_back({PadCoord(100 + 300 * i), PadCoord(8900 + i % 2), std::to_string(10 * i)});
        y.push_back({PadCoord(100 + i % 2), PadCoord(8900 - 300 * i), "1E" + std::to_string(i)});
    }
    w.XAxes[1].SetTickRows(x);
    w.YAxes[1].SetTickRows(y);
    return w;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TWorkPictures pictures;
    FillPatternPictures(pictures);
    TPictureMarks marks(pictures);
    TImgView view(pictures.Displayed);
    marks.Changed = [&view](const QRect& r) { view.PictureAreaChanged(r); };
    view.resize(1600, 1000);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "the view was never shown\n");
        return 1;
    }
    TAxisReadout readout;
    const TGrphWork work = GridWork();
    readout.Update(work, 1, 1);
    if (!readout.Calibrated()) {
        std::fprintf(stderr, "the grid's axes do not calibrate: %s\n", readout.Failure().c_str());
        return 1;
    }
    const std::vector<TGridLine> grid = readout.GridLines(pictures.Displayed.size());
    std::printf("platform %s, view %d x %d logical pixels, device pixel ratio %.1f, picture 9000 x 9000 at zoom 1, "
                "%zu grid lines (the middle of the picture in view)\n",
                qPrintable(QGuiApplication::platformName()), view.viewport()->width(), view.viewport()->height(),
                view.viewport()->devicePixelRatioF(), grid.size());
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 2);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    app.processEvents();

    const int rounds = 60;
    std::vector<double> shown, plain;
    for (int i = 0; i < rounds; ++i) {
        // The grid switched on, and the same whole-view repaint without it.
        shown.push_back(Repaint(app, [&] { view.SetOverlay(grid); }));
        view.SetOverlay({});
        app.processEvents();
        plain.push_back(Repaint(app, [&] { view.viewport()->update(); }));
    }
    bench::PrintRatio("grid switched on (the whole view repainted with 56 lines)", shown, "the same repaint without it",
                      plain, 0);
    std::printf("    goal: under 16 ms: %s\n", bench::FiguresOf(shown).median < 0.016 ? "met" : "NOT met");

    // A mark drawn under the grid: only its area is repainted, the lines through it too.
    const TViewGeometry g = view.Geometry();
    const int x0 = static_cast<int>(g.ScrollX / g.Zoom) + 40, y0 = static_cast<int>(g.ScrollY / g.Zoom) + 40;
    std::vector<double> gridMark, plainMark;
    for (int i = 0; i < rounds; ++i) {
        const int x = x0 + (i * 37) % 600, y = y0 + (i * 53) % 400;
        view.SetOverlay(grid);
        app.processEvents();
        gridMark.push_back(Repaint(app, [&] { marks.DrawCross(0xFF00FF, x, y); }));
        view.SetOverlay({});
        app.processEvents();
        plainMark.push_back(Repaint(app, [&] { marks.DrawCross(0x00FFFF, x, y); }));
    }
    bench::PrintRatio("a mark repainted under the grid", gridMark, "the same mark without the grid", plainMark, 0);
    std::printf("    goal: under 16 ms: %s\n", bench::FiguresOf(gridMark).median < 0.016 ? "met" : "NOT met");
    return 0;
}
