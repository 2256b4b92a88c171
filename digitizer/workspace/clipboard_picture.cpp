#include "workspace/clipboard_picture.h"

// Placeholder bodies: the clipboard paste arrives with the picture sources.
namespace tracely {

bool HoldsBitmap(const QMimeData* data) { return data && data->hasImage(); }
void PasteBitmap(QImage& picture, const QMimeData* data)
{
    if (HoldsBitmap(data))
        picture = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace tracely
