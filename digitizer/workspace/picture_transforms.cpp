#include "workspace/picture_transforms.h"

// Placeholder bodies: the transforms arrive with the picture sources.
namespace tracely {

QImage RotatePicture(const QImage& source, float) { return source; }
QImage SkewPicture(const QImage& source, long double, long double) { return source; }

}  // namespace tracely
