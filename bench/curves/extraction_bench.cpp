// Extraction by colour on a 4000 x 3000 picture of a graph (grid, two antialiased
// curves, markers), in each mode, against one plain pass over the same pixels that
// compares each with the colour and the tolerance and counts the matches. Prints the
// best of several runs of each and their ratio.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "curves/colour_extraction.h"

using namespace tracely;

namespace {

using Clock = std::chrono::steady_clock;

constexpr TRgb kRed{210, 30, 40};
constexpr TRgb kGreen{20, 150, 60};

QImage Graph()
{
    // PlainPass reads pixels as 32-bit words with red in bits 16-23, so the format must stay a
    // 32-bit one laid out like this.
    QImage img(4000, 3000, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(QColor(190, 190, 190), 2));
    for (int x = 200; x < 4000; x += 200) p.drawLine(x, 0, x, 2999);
    for (int y = 150; y < 3000; y += 150) p.drawLine(0, y, 3999, y);
    // Switched on only after the grid: the grid lines keep hard edges, while curve and marker
    // edges blend into what lies beneath, giving pixels that are only near the pure colour.
    p.setRenderHint(QPainter::Antialiasing);
    auto curve = [&](QColor c, double phase) {
        QPainterPath path;
        for (int x = 10; x < 3990; ++x) {
            // y stays within 1500 ± 1200, that is 300 to 2700, so the curve never leaves the
            // picture.
            const QPointF q(x, 1500 + 1000 * std::sin(x / 500.0 + phase) + 200 * std::cos(x / 90.0));
            if (x == 10) path.moveTo(q);
            else path.lineTo(q);
        }
        p.setPen(QPen(c, 4));
        p.drawPath(path);
    };
    curve(QColor(kRed.R, kRed.G, kRed.B), 0);
    curve(QColor(30, 70, 210), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kGreen.R, kGreen.G, kGreen.B));
    // The remainders scatter the discs but keep centres at 50-3949 by 50-2949, so with radius 9
    // none is clipped. For i = 41 the centre is (127, 2021).
    for (int i = 0; i < 400; ++i) p.drawEllipse(QPointF(50 + (i * 97) % 3900, 50 + (i * 331) % 2900), 9, 9);
    return img;
}

// The baseline: every pixel compared with the colour in each channel, matches counted.
long long PlainPass(const QImage& img, TRgb c, int tol)
{
    long long n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const std::uint32_t p = row[x];
            const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
                      b = static_cast<int>(p & 0xFF);
            // Joined with & rather than &&, so all three channels are compared for every pixel,
            // without short-circuiting. With tol 10 against kRed, (215, 25, 45) adds 1 and (221,
            // 30, 40) adds 0; alpha is ignored.
            n += static_cast<int>(std::abs(r - c.R) <= tol) & static_cast<int>(std::abs(g - c.G) <= tol) &
                 static_cast<int>(std::abs(b - c.B) <= tol);
        }
    }
    return n;
}

template <class F>
double Best(F f, int runs = 7)
{
    // Larger than any real timing, so the first run replaces it; the minimum then discards runs
    // slowed by other load.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto a = Clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - a).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QImage img = Graph();
    std::printf("extraction by colour on a %d x %d picture (best of 7 runs)\n", img.width(), img.height());
    for (TExtractMode mode : {TExtractMode::Line, TExtractMode::Markers}) {
        TExtractParams p;
        p.Mode = mode;
        p.Colour = mode == TExtractMode::Line ? kRed : kGreen;
        p.Region = img.rect();
        // Volatile, so the compiler cannot drop the plain pass as unused work.
        volatile long long sink = 0;
        std::size_t points = 0;
        const double base = Best([&] { sink = sink + PlainPass(img, p.Colour, p.Tolerance); });
        // The temporary result dies inside the lambda, so its destruction is timed too.
        const double ours = Best([&] { points = ExtractPoints(img, p).Points.size(); });
        std::printf("  %-8s %6zu points  extraction %7.1f ms  plain pass %7.1f ms  ratio %.2f (goal <= 3)\n",
                    mode == TExtractMode::Line ? "line" : "markers", points, ours * 1e3, base * 1e3, ours / base);
    }
    return 0;
}
