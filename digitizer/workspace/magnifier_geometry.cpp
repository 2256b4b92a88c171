/*
 * Lays out a square grid of enlarged picture pixels, maps form positions back to grid offsets and
 * paints the grid. Clamping in the constructor keeps s_ at 1 or more, so the divisions in CellAt
 * are defined.
 */
#include "workspace/magnifier_geometry.h"

#include <QPainter>
#include <algorithm>

namespace tracely {

TMagnifierGeometry::TMagnifierGeometry(int radius, int cellSize)
    : q_(std::clamp(radius, 0, kMaxMagnifierRadius)), s_(std::max(cellSize, 1))
{
}

QRect TMagnifierGeometry::CellRect(int i, int k) const { return QRect((i + q_) * s_, (k + q_) * s_, s_, s_); }

bool TMagnifierGeometry::CellAt(QPoint p, int& i, int& k) const
{
    // Needed before dividing, since integer division truncates toward zero: with q_ = 2 and s_ =
    // 10, x = -5 would give offset -2, just like x = 5.
    if (p.x() < 0 || p.y() < 0 || p.x() >= Side() || p.y() >= Side()) return false;
    i = p.x() / s_ - q_;
    k = p.y() / s_ - q_;
    return true;
}

QRgb TMagnifierGeometry::CellColor(const QImage& picture, int x, int y)
{
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return kMagnifierOuterColor;
    return picture.pixel(x, y) | 0xFF000000u;
}

QRgb TMagnifierGeometry::OutlineColor(QRgb fill)
{
    const bool light = qRed(fill) > 0x77 || qGreen(fill) > 0x77 || qBlue(fill) > 0x77;
    return light ? 0xFF000000u : 0xFFFFFFFFu;
}

QImage TMagnifierGeometry::Render(const QImage& picture, int x, int y) const
{
    QImage out(Side(), Side(), QImage::Format_RGB32);
    QPainter p(&out);
    for (int k = -q_; k <= q_; ++k) {
        for (int i = -q_; i <= q_; ++i) {
            const QRgb fill = CellColor(picture, x + i, y + k);
            const QRect cell = CellRect(i, k);
            p.fillRect(cell, QColor::fromRgb(OutlineColor(fill)));
            // At size 2 the inset rectangle would be empty, so small cells give up their outline.
            if (s_ > 2) p.fillRect(cell.adjusted(1, 1, -1, -1), QColor::fromRgb(fill));
            else if (s_ == 2 || s_ == 1) p.fillRect(cell, QColor::fromRgb(fill));
        }
    }
    return out;
}

}  // namespace tracely
