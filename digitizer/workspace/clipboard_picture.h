#pragma once
// Pictures taken from the clipboard: its bitmap and, when present, the private block of
// alpha values "G32 Bitmap32 Alpha Channel".
#include <QImage>
#include <QMimeData>
#include <QString>

namespace tracely {

inline constexpr const char* kAlphaChannelFormat = "G32 Bitmap32 Alpha Channel";
inline constexpr const char* kAlphaCountMismatchText =
    "Alpha Count does not match Bitmap pixel Count, PasteBitmap32FromClipboard(const Dest: TBitmap32);";

// The MIME type under which the alpha block travels: the private clipboard format of
// that name on Windows, the name itself elsewhere.
QString AlphaChannelMimeType();

// True when the clipboard data holds a bitmap ("New from Clipboard" is enabled then).
bool HoldsBitmap(const QMimeData* data);
// Pastes the clipboard bitmap into `picture` as 32 bits per pixel, with the alpha block
// applied; throws std::runtime_error with the alpha count message on a count mismatch
// (`picture` then keeps the colours already pasted). Nothing happens when the data holds
// no bitmap.
void PasteBitmap(QImage& picture, const QMimeData* data);

// The alpha block of a picture: an int32 count (little-endian) and one alpha byte per
// pixel in row order from the top left.
QByteArray AlphaBlock(const QImage& picture);

}  // namespace tracely
