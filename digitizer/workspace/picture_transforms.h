#pragma once
// Straightening a picture before anything is digitized on it: rotation and skew, each an
// affine map with nearest-neighbour sampling into a picture of the same size.
#include <QImage>

namespace tracely {

// Turns the picture by `angleDegrees` (positive: counter-clockwise on the screen), scaled
// so that the whole turned picture fits, on opaque black.
QImage RotatePicture(const QImage& source, float angleDegrees);
// x' = x + fx * y, y' = fy * x + y, on transparent black; what falls outside is lost.
QImage SkewPicture(const QImage& source, long double fx, long double fy);

}  // namespace tracely
