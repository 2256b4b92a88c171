#pragma once
// Where the picture lies in the picture view: the zoom of the gauge, the scroll position
// and the screen's device pixel ratio decide which picture pixel each screen pixel shows
// and which picture pixel a mouse position names. Both use the same rule, so the pixel a
// click gives is always the pixel drawn under the mouse, at every screen scale.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <string>

namespace tracely {

inline constexpr int kZoomGaugeMin = -100;
inline constexpr int kZoomGaugeMax = 100;
inline constexpr int kZoomGaugeStep = 20;

// 10 to the power position / 100: 0.1 to 10 times.
double ZoomOfGauge(int position);
// The zoom label: the factor x 100 with one decimal and "%" ("158.5%").
std::string ZoomLabelText(double factor);

struct TViewGeometry {
    double Zoom = 1.0;         // picture pixels to view (logical) pixels
    double PixelRatio = 1.0;   // device pixels per logical pixel of the screen
    int ScrollX = 0;           // scroll position in logical pixels
    int ScrollY = 0;

    // The picture pixel shown by the device pixel column (row) of the view.
    int PictureXOfDevice(int deviceX) const;
    int PictureYOfDevice(int deviceY) const;
    // The picture pixel under a mouse position of the view (logical coordinates, which
    // a scaled screen gives in fractions of a logical pixel): at a ratio of 1,
    // trunc((mouse X + trunc(scroll X)) / zoom).
    int PictureX(double viewX) const;
    int PictureY(double viewY) const;
    // The device pixel under a logical view coordinate.
    int DeviceOf(double viewCoord) const;

    // The picture's size in the view (logical pixels), rounded up.
    QSize ScaledSize(QSize picture) const;
    // The view area (logical pixels) that shows the picture rectangle, with a margin of
    // one pixel for rounding.
    QRect ViewRectOf(const QRect& pictureRect) const;
};

// Draws the part of the view that `deviceArea` covers (device pixels of the view) into
// `target` (of that area's size, 32-bit): each device pixel takes the picture pixel
// PictureX/YOfDevice names, nearest neighbour; pixels beyond the picture take
// `background`.
void RenderViewArea(const QImage& picture, const TViewGeometry& g, const QRect& deviceArea, QImage& target,
                    QRgb background);

}  // namespace tracely
