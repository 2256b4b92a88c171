/*
 * Moves a picture to and from the clipboard as a bitmap plus a separate block of alpha bytes.
 * PasteBitmap takes the colours first and then, if the block is there, overwrites the top byte of
 * each pixel. AlphaBlock writes the layout that PasteBitmap reads, so the two must change
 * together.
 */
#include "workspace/clipboard_picture.h"

#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace tracely {

QString AlphaChannelMimeType()
{
#ifdef Q_OS_WIN
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QLatin1String(kAlphaChannelFormat));
#else
    return QLatin1String(kAlphaChannelFormat);
#endif
}

bool HoldsBitmap(const QMimeData* data) { return data && data->hasImage(); }

void PasteBitmap(QImage& picture, const QMimeData* data)
{
    if (!HoldsBitmap(data)) return;
    const QImage bitmap = qvariant_cast<QImage>(data->imageData());
    if (bitmap.isNull()) return;
    picture = bitmap.convertToFormat(QImage::Format_ARGB32);
    picture.setDevicePixelRatio(1.0);

    const QString alphaType = AlphaChannelMimeType();
    if (!data->hasFormat(alphaType)) return;
    const QByteArray block = data->data(alphaType);
    const std::int64_t pixels = static_cast<std::int64_t>(picture.width()) * picture.height();
    // A block too short to hold a count leaves -1, which no picture size equals, so it is refused
    // like a wrong count. A 3 x 2 picture needs count 6 and at least 10 bytes.
    std::int64_t count = -1;
    if (block.size() >= 4) count = qFromLittleEndian<std::int32_t>(block.constData());
    // A block shorter than its own count does not hold the alphas it announces either.
    if (count != pixels || block.size() - 4 < count) throw std::runtime_error(kAlphaCountMismatchText);

    const auto* alpha = reinterpret_cast<const uchar*>(block.constData()) + 4;
    const int w = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // The block has no padding between rows, so its rows are stepped by width and not by the
        // image's bytes per line.
        const uchar* a = alpha + static_cast<std::int64_t>(y) * w;
        for (int x = 0; x < w; ++x) line[x] = (line[x] & 0x00FFFFFFu) | (static_cast<QRgb>(a[x]) << 24);
    }
}

QByteArray AlphaBlock(const QImage& picture)
{
    // ARGB32 makes a scan line readable as QRgb; a source without alpha gives 255.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const std::int32_t count = argb.width() * argb.height();
    QByteArray block(4 + count, '\0');
    qToLittleEndian<std::int32_t>(count, block.data());
    char* out = block.data() + 4;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) *out++ = static_cast<char>(qAlpha(line[x]));
    }
    return block;
}

}  // namespace tracely
