#include "workspace/picture_transforms.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

namespace tracely {
namespace {

constexpr QRgb kOpaqueBlack = 0xFF000000u;
constexpr QRgb kTransparentBlack = 0x00000000u;

QImage as32Bit(const QImage& image)
{
    if (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32) return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Result column (or row) of each view column (or row) at `zoom`; -1 beyond the result.
std::vector<int> resultIndexes(int first, int count, double zoom, int resultSize)
{
    std::vector<int> index(count);
    for (int i = 0; i < count; ++i) {
        const int r = zoom == 1.0 ? first + i : static_cast<int>(std::floor((first + i) / zoom));
        index[i] = (r >= 0 && r < resultSize) ? r : -1;
    }
    return index;
}

// The picture rows of one band of the view, [firstRow, endRow).
struct Band {
    const uchar* srcBits;
    qsizetype srcStride;
    int srcW, srcH;
    uchar* outBits;
    qsizetype outStride;
    int outW;
};

void sampleRows(const Band& b, const TInverseMap& map, QRgb fill, const std::vector<int>& column,
                const std::vector<double>& ax, const std::vector<double>& ay, const std::vector<int>& row,
                int firstRow, int endRow)
{
    const double sw = b.srcW, sh = b.srcH;
    for (int v = firstRow; v < endRow; ++v) {
        auto* line = reinterpret_cast<QRgb*>(b.outBits + v * b.outStride);
        const int ry = row[v];
        if (ry < 0) {
            std::fill(line, line + b.outW, kTransparentBlack);
            continue;
        }
        // +0.5 turns the truncation below into rounding to the nearest source pixel.
        const double bx = map.XY * ry + map.X0 + 0.5;
        const double by = map.YY * ry + map.Y0 + 0.5;
        for (int u = 0; u < b.outW; ++u) {
            const double sx = ax[u] + bx;
            const double sy = ay[u] + by;
            // Written so that NaN and far-off points land in the fill as well.
            if (column[u] < 0)
                line[u] = kTransparentBlack;
            else if (sx >= 0.0 && sx < sw && sy >= 0.0 && sy < sh)
                line[u] = reinterpret_cast<const QRgb*>(b.srcBits + static_cast<qsizetype>(sy) * b.srcStride)
                    [static_cast<qsizetype>(sx)];
            else
                line[u] = fill;
        }
    }
}

// Fills `out` (view-sized) with the result of `map` over a resultW x resultH picture as
// seen at `zoom` through `view`. Works on scanlines: per result column the x-dependent
// part of the map is computed once, per row the y-dependent part. A big picture is
// shared out in bands of rows among a few threads, each writing only its own rows.
void sample(const QImage& source, const TInverseMap& map, QRgb fill, int resultW, int resultH,
            double zoom, const QRect& view, QImage& out)
{
    const int outW = out.width(), outH = out.height();
    const std::vector<int> column = resultIndexes(view.x(), outW, zoom, resultW);
    const std::vector<int> row = resultIndexes(view.y(), outH, zoom, resultH);
    std::vector<double> ax(outW), ay(outW);
    for (int u = 0; u < outW; ++u) {
        ax[u] = map.XX * column[u];
        ay[u] = map.YX * column[u];
    }
    const Band band{source.constBits(), source.bytesPerLine(), source.width(), source.height(),
                    out.bits(), out.bytesPerLine(), outW};

    constexpr qint64 kPixelsPerThread = qint64{1} << 21;
    const qint64 pixels = qint64{outW} * outH;
    const int threads = static_cast<int>(std::clamp<qint64>(pixels / kPixelsPerThread, 1,
        std::clamp<unsigned>(std::thread::hardware_concurrency(), 1u, 4u)));
    std::vector<std::thread> helpers;
    int first = 0;
    for (int t = 0; t < threads; ++t) {
        const int end = static_cast<int>(qint64{outH} * (t + 1) / threads);
        if (t + 1 == threads) {
            sampleRows(band, map, fill, column, ax, ay, row, first, end);
        } else {
            try {
                helpers.emplace_back(sampleRows, std::cref(band), std::cref(map), fill, std::cref(column),
                                     std::cref(ax), std::cref(ay), std::cref(row), first, end);
            } catch (const std::system_error&) {
                sampleRows(band, map, fill, column, ax, ay, row, first, end);  // no thread: here
            }
        }
        first = end;
    }
    for (std::thread& h : helpers) h.join();
}

QImage transformed(const QImage& source, const TInverseMap& map, QRgb fill)
{
    const QImage src = as32Bit(source);
    QImage out(src.width(), src.height(), QImage::Format_ARGB32);
    if (out.isNull()) return out;
    sample(src, map, fill, src.width(), src.height(), 1.0, out.rect(), out);
    return out;
}

QImage viewOf(const QImage& source, const TInverseMap& map, QRgb fill, double zoom, const QRect& view)
{
    QImage out(view.size(), QImage::Format_ARGB32);
    if (out.isNull() || source.isNull()) {
        out.fill(kTransparentBlack);
        return out;
    }
    const QImage src = as32Bit(source);
    sample(src, map, fill, src.width(), src.height(), zoom, view, out);
    return out;
}

// A singular skew has no inverse: each source pixel goes to its nearest result pixel.
QImage forwardSkew(const QImage& source, long double fx, long double fy)
{
    const QImage src = as32Bit(source);
    QImage out(src.width(), src.height(), QImage::Format_ARGB32);
    if (out.isNull()) return out;
    out.fill(kTransparentBlack);
    const int w = src.width(), h = src.height();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const double tx = std::floor(static_cast<double>(x + fx * y) + 0.5);
            const double ty = std::floor(static_cast<double>(fy * x + y) + 0.5);
            if (tx >= 0 && tx < w && ty >= 0 && ty < h)
                reinterpret_cast<QRgb*>(out.scanLine(static_cast<int>(ty)))[static_cast<int>(tx)] = row[x];
        }
    }
    return out;
}

}  // namespace

TInverseMap RotationInverse(int width, int height, float angleDegrees)
{
    const double a = static_cast<double>(angleDegrees) * std::numbers::pi / 180.0;
    const double c = std::cos(a), sn = std::sin(a);
    const double w = width, h = height;
    // The scale that fits the turned picture; a side of one pixel has no extent to fit.
    const double inf = std::numeric_limits<double>::infinity();
    const double spanX = std::abs((w - 1) * c) + std::abs((h - 1) * sn);
    const double spanY = std::abs((w - 1) * sn) + std::abs((h - 1) * c);
    double s = std::min(spanX > 0 ? w / spanX : inf, spanY > 0 ? h / spanY : inf);
    if (!std::isfinite(s)) s = 1.0;

    // Forward: q = s·R·(p - centre) + centre with R = [c sn; -sn c]; inverse with R's
    // transpose.
    const double cx = (w - 1) / 2, cy = (h - 1) / 2;
    TInverseMap m;
    m.XX = c / s;
    m.XY = -sn / s;
    m.X0 = cx - (c * cx - sn * cy) / s;
    m.YX = sn / s;
    m.YY = c / s;
    m.Y0 = cy - (sn * cx + c * cy) / s;
    return m;
}

std::optional<TInverseMap> SkewInverse(long double fx, long double fy)
{
    const long double det = 1.0L - fx * fy;
    if (!std::isfinite(static_cast<double>(det)) || std::abs(det) < 1e-12L) return std::nullopt;
    TInverseMap m;
    m.XX = static_cast<double>(1.0L / det);
    m.XY = static_cast<double>(-fx / det);
    m.X0 = 0;
    m.YX = static_cast<double>(-fy / det);
    m.YY = static_cast<double>(1.0L / det);
    m.Y0 = 0;
    return m;
}

QImage RotatePicture(const QImage& source, float angleDegrees)
{
    if (source.isNull()) return source;
    return transformed(source, RotationInverse(source.width(), source.height(), angleDegrees), kOpaqueBlack);
}

QImage SkewPicture(const QImage& source, long double fx, long double fy)
{
    if (source.isNull()) return source;
    if (auto map = SkewInverse(fx, fy)) return transformed(source, *map, kTransparentBlack);
    return forwardSkew(source, fx, fy);
}

QImage ZoomedView(const QImage& picture, double zoom, const QRect& view)
{
    return viewOf(picture, TInverseMap{}, kTransparentBlack, zoom, view);
}

QImage RotatedView(const QImage& source, float angleDegrees, double zoom, const QRect& view)
{
    return viewOf(source, RotationInverse(source.width(), source.height(), angleDegrees), kOpaqueBlack, zoom, view);
}

QImage SkewedView(const QImage& source, long double fx, long double fy, double zoom, const QRect& view)
{
    if (auto map = SkewInverse(fx, fy)) return viewOf(source, *map, kTransparentBlack, zoom, view);
    return ZoomedView(forwardSkew(source, fx, fy), zoom, view);
}

}  // namespace tracely
