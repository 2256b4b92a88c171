#include "workspace/view_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "axes/number_text.h"

namespace tracely {

double ZoomOfGauge(int position) { return std::pow(10.0, position / 100.0); }

std::string ZoomLabelText(double factor) { return FixedText(factor * 100.0, 1) + "%"; }

namespace {

// The picture coordinate of a logical view coordinate: floor((v + scroll) / zoom), with
// an allowance for the rounding of the zoom factor (19 / 0.1 is 190, not 189.99...).
// Positions left of the picture give negative pixels.
int PictureOf(double view, int scroll, double zoom)
{
    const double p = std::floor((view + scroll) / zoom + 1e-7);
    return static_cast<int>(std::clamp(p, -2147483647.0, 2147483647.0));
}

}  // namespace

int TViewGeometry::DeviceOf(double viewCoord) const
{
    // A device pixel covers [d / ratio, (d + 1) / ratio); the small allowance keeps a
    // position that the platform computed as d / ratio inside pixel d.
    return static_cast<int>(std::floor(viewCoord * PixelRatio + 1e-6));
}

int TViewGeometry::PictureXOfDevice(int deviceX) const { return PictureOf(deviceX / PixelRatio, ScrollX, Zoom); }
int TViewGeometry::PictureYOfDevice(int deviceY) const { return PictureOf(deviceY / PixelRatio, ScrollY, Zoom); }
int TViewGeometry::PictureX(double viewX) const { return PictureXOfDevice(DeviceOf(viewX)); }
int TViewGeometry::PictureY(double viewY) const { return PictureYOfDevice(DeviceOf(viewY)); }

QSize TViewGeometry::ScaledSize(QSize picture) const
{
    return {static_cast<int>(std::ceil(picture.width() * Zoom)), static_cast<int>(std::ceil(picture.height() * Zoom))};
}

QRect TViewGeometry::ViewRectOf(const QRect& r) const
{
    const int left = static_cast<int>(std::floor(r.left() * Zoom)) - ScrollX - 1;
    const int top = static_cast<int>(std::floor(r.top() * Zoom)) - ScrollY - 1;
    const int right = static_cast<int>(std::ceil((r.right() + 1) * Zoom)) - ScrollX + 1;
    const int bottom = static_cast<int>(std::ceil((r.bottom() + 1) * Zoom)) - ScrollY + 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void RenderViewArea(const QImage& picture, const TViewGeometry& g, const QRect& area, QImage& target,
                    QRgb background)
{
    const int w = picture.width(), h = picture.height();
    std::vector<int> columns(static_cast<std::size_t>(std::max(area.width(), 0)));
    for (int i = 0; i < area.width(); ++i) {
        const int px = g.PictureXOfDevice(area.left() + i);
        columns[static_cast<std::size_t>(i)] = px >= 0 && px < w ? px : -1;
    }
    // The view is opaque: the alpha of the picture is not shown.
    constexpr QRgb opaque = 0xFF000000u;
    const bool direct = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32;
    int lastRow = -2;
    for (int j = 0; j < area.height(); ++j) {
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(j));
        const int py = g.PictureYOfDevice(area.top() + j);
        if (py < 0 || py >= h) {
            std::fill(out, out + area.width(), background | opaque);
            lastRow = -2;
            continue;
        }
        if (py == lastRow) {  // at a zoom above 1 rows repeat: copy the row above
            const QRgb* above = reinterpret_cast<const QRgb*>(target.constScanLine(j - 1));
            std::copy(above, above + area.width(), out);
            continue;
        }
        const QRgb* in = direct ? reinterpret_cast<const QRgb*>(picture.constScanLine(py)) : nullptr;
        for (int i = 0; i < area.width(); ++i) {
            const int px = columns[static_cast<std::size_t>(i)];
            if (px < 0) out[i] = background | opaque;
            else out[i] = (in ? in[px] : picture.pixel(px, py)) | opaque;
        }
        lastRow = py;
    }
}

}  // namespace tracely
