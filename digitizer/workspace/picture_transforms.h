#pragma once
// Straightening a picture before anything is digitized on it: rotation and skew, each an
// affine map with nearest-neighbour sampling into a picture of the same size.
//
// Pixels sit at integer coordinates. Each result pixel takes the source pixel nearest to
// the point that the inverse map gives for it, so every result pixel is the source pixel
// that maps onto it; result pixels whose point falls outside the source keep the fill.
#include <QImage>
#include <QRect>
#include <optional>

namespace tracely {

// The inverse of an affine map: result pixel (x, y) comes from the source point
// (XX·x + XY·y + X0, YX·x + YY·y + Y0).
struct TInverseMap {
    double XX = 1, XY = 0, X0 = 0;
    double YX = 0, YY = 1, Y0 = 0;
};

// The rotation of a w x h picture: about its centre by `angleDegrees` (positive turns
// counter-clockwise on the screen, y growing downwards), scaled so that the whole turned
// picture fits into w x h.
TInverseMap RotationInverse(int width, int height, float angleDegrees);
// The skew x' = x + fx·y, y' = fy·x + y about the top-left corner; none when the map is
// singular (fx·fy = 1 folds the picture onto a line).
std::optional<TInverseMap> SkewInverse(long double fx, long double fy);

// Turns the picture by `angleDegrees`, on opaque black.
QImage RotatePicture(const QImage& source, float angleDegrees);
// x' = x + fx * y, y' = fy * x + y, on transparent black; what falls outside is lost.
// A singular skew sends each source pixel to its nearest result pixel instead.
QImage SkewPicture(const QImage& source, long double fx, long double fy);

// What a picture view shows of a result at `zoom` (nearest neighbour, picture at the
// top left): pixel (u, v) of the returned view.size() image is result pixel
// (floor((view.x() + u) / zoom), floor((view.y() + v) / zoom)). Only the shown pixels
// are computed, each exactly as the full result has it, so a preview costs the size of
// the view, not of the picture. Screen pixels beyond the result are transparent.
QImage ZoomedView(const QImage& picture, double zoom, const QRect& view);
QImage RotatedView(const QImage& source, float angleDegrees, double zoom, const QRect& view);
QImage SkewedView(const QImage& source, long double fx, long double fy, double zoom, const QRect& view);

}  // namespace tracely
