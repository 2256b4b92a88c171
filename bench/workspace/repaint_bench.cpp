// Repainting the picture view after one mark on a 9000 x 9000 picture, at zoom 1 and at
// zoom 4: the mark is drawn (TPictureMarks) and the view repaints the area it reports,
// until the painted pixels have gone to the window system. The baseline in the same run
// is the same mark followed by a repaint of the whole view, as a view without area
// repaints would do. Goal: under one 60 Hz frame (16 ms). Run it under the display to
// measure (QT_QPA_PLATFORM=xcb with DISPLAY set), or offscreen.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "model/session.h"
#include "pattern_pictures.h"
#include "workspace/picture_marks.h"
#include "workspace/ui/img_view.h"

using namespace tracely;

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds of one mark and the repaint that shows it, for `rounds` marks.
std::vector<double> Marks(QApplication& app, TImgView& view, TPictureMarks& marks, bool wholeView, int rounds)
{
    std::vector<double> times;
    const TViewGeometry g = view.Geometry();
    const int firstX = static_cast<int>(g.ScrollX / g.Zoom) + 20;
    const int firstY = static_cast<int>(g.ScrollY / g.Zoom) + 20;
    for (int i = 0; i < rounds; ++i) {
        const int x = firstX + (i * 37) % 200, y = firstY + (i * 53) % 150;
        const TColor colour = (i % 2) ? 0x00FFFF : 0xFF00FF;
        const auto t0 = Clock::now();
        marks.DrawCross(colour, x, y);
        if (wholeView) view.viewport()->update();
        app.processEvents();
        app.sync();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return times;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TWorkPictures pictures;
    FillPatternPictures(pictures);
    TPictureMarks marks(pictures);
    marks.SetArmLength(4);
    TImgView view(pictures.Displayed);
    marks.Changed = [&view](const QRect& r) { view.PictureAreaChanged(r); };
    view.resize(1600, 1000);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "the view was never shown\n");
        return 1;
    }
    std::printf("platform %s, view %d x %d logical pixels, device pixel ratio %.1f, picture 9000 x 9000\n",
                qPrintable(QGuiApplication::platformName()), view.viewport()->width(), view.viewport()->height(),
                view.viewport()->devicePixelRatioF());
    const int rounds = 200;
    for (double zoom : {1.0, 4.0}) {
        view.SetZoom(zoom);
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() / 2);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
        app.processEvents();
        Marks(app, view, marks, false, 20);  // warm up
        const double area = Median(Marks(app, view, marks, false, rounds));
        const double whole = Median(Marks(app, view, marks, true, rounds));
        std::printf("zoom %.0f: mark + area repaint %.3f ms (median of %d), mark + whole-view repaint %.3f ms; "
                    "ratio %.3f; goal under 16 ms: %s\n",
                    zoom, area, rounds, whole, area / whole, area < 16.0 ? "met" : "NOT met");
    }
    return 0;
}
