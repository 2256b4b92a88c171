#pragma once
// Pictures taken from the clipboard: its bitmap and, when present, the private block of
// alpha values "G32 Bitmap32 Alpha Channel".
#include <QImage>
#include <QMimeData>

namespace tracely {

inline constexpr const char* kAlphaChannelFormat = "G32 Bitmap32 Alpha Channel";

// True when the clipboard data holds a bitmap ("New from Clipboard" is enabled then).
bool HoldsBitmap(const QMimeData* data);
// Pastes the clipboard bitmap into `picture` as 32 bits per pixel, with the alpha block
// applied; throws std::runtime_error with the alpha count message on a count mismatch.
// Nothing happens when the data holds no bitmap.
void PasteBitmap(QImage& picture, const QMimeData* data);

}  // namespace tracely
