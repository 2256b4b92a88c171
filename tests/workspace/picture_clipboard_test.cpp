// Pictures pasted from the clipboard, with the private alpha block.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QtEndian>
#include <cstdint>
#include <stdexcept>

#include "workspace/clipboard_picture.h"

namespace tracely {
namespace {

// Feeds hand-made QMimeData objects to HoldsBitmap and PasteBitmap, so the system clipboard is not
// involved. The pictures carry their coordinates in the red and green channels, which shows
// whether a pixel kept its place and colour. Beside the picture the data may hold an alpha block,
// a four-byte little-endian count followed by one byte per pixel.
QImage opaquePicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(10 * x, 20 * y, 77));
    return img;
}

// The count and the number of bytes are separate arguments so that a test can make them disagree.
// Byte i holds 10 * i.
QByteArray alphaBlock(std::int32_t count, int bytes)
{
    QByteArray block(4 + bytes, '\0');
    qToLittleEndian(count, block.data());
    for (int i = 0; i < bytes; ++i) block[4 + i] = static_cast<char>(i * 10);
    return block;
}

TEST(ClipboardPicture, HoldsBitmapOnlyForPictures)
{
    QMimeData text;
    text.setText("12345");
    EXPECT_FALSE(HoldsBitmap(&text));
    EXPECT_FALSE(HoldsBitmap(nullptr));
    QMimeData picture;
    picture.setImageData(opaquePicture(2, 2));
    EXPECT_TRUE(HoldsBitmap(&picture));
}

TEST(ClipboardPicture, PasteWithoutAlphaBlockIsOpaque32Bit)
{
    QMimeData data;
    data.setImageData(opaquePicture(3, 2));
    QImage picture;
    PasteBitmap(picture, &data);
    ASSERT_EQ(picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(picture.pixel(2, 1), qRgba(20, 20, 77, 255));
}

TEST(ClipboardPicture, AlphaBlockOfExactCountGivesThoseAlphasInRowOrder)
{
    QMimeData data;
    data.setImageData(opaquePicture(3, 2));
    data.setData(AlphaChannelMimeType(), alphaBlock(6, 6));
    QImage picture;
    PasteBitmap(picture, &data);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    // Alpha is taken from index y * width + x: (2, 0) is byte 2 with value 20, (0, 1) is byte 3
    // with 30, and (2, 1) is byte 5 with 50.
    EXPECT_EQ(qAlpha(picture.pixel(2, 0)), 20);
    EXPECT_EQ(qAlpha(picture.pixel(0, 1)), 30);
    EXPECT_EQ(picture.pixel(2, 1), qRgba(20, 20, 77, 50)) << "colours stay";
}

TEST(ClipboardPicture, AlphaCountMismatchFailsWithItsTextAndKeepsTheColours)
{
    struct Case {
        const char* what;
        QByteArray block;
    };
    // The picture has 6 pixels. The third block states the right count but carries only 3 alphas,
    // and the last is too short to hold a count at all.
    for (const Case& c : {Case{"count too small", alphaBlock(5, 5)}, Case{"count too large", alphaBlock(7, 7)},
                          Case{"block shorter than its count", alphaBlock(6, 3)},
                          Case{"no count", QByteArray("\x06", 1)}}) {
        QMimeData data;
        data.setImageData(opaquePicture(3, 2));
        data.setData(AlphaChannelMimeType(), c.block);
        QImage picture;
        try {
            PasteBitmap(picture, &data);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(),
                         "Alpha Count does not match Bitmap pixel Count, PasteBitmap32FromClipboard(const Dest: "
                         "TBitmap32);")
                << c.what;
        }
        // The colours are already in place when the exception arrives, and the pixel is opaque.
        EXPECT_EQ(picture.pixel(2, 1), qRgba(20, 20, 77, 255)) << c.what;
    }
}

TEST(ClipboardPicture, NoBitmapLeavesThePictureAlone)
{
    QMimeData data;
    data.setText("not a picture");
    // The count fits the 2 x 2 picture, so the missing bitmap is the only reason to leave it
    // alone.
    data.setData(AlphaChannelMimeType(), alphaBlock(4, 4));
    QImage picture = opaquePicture(2, 2);
    PasteBitmap(picture, &data);
    EXPECT_EQ(picture.size(), QSize(2, 2));
}

TEST(ClipboardPicture, AlphaBlockOfAPictureRoundTrips)
{
    QImage src(2, 2, QImage::Format_ARGB32);
    src.fill(qRgba(1, 2, 3, 99));
    QMimeData data;
    // RGB32 drops the alpha, so the 99 found after pasting can only come from the block.
    data.setImageData(src.convertToFormat(QImage::Format_RGB32));
    data.setData(AlphaChannelMimeType(), AlphaBlock(src));
    QImage picture;
    PasteBitmap(picture, &data);
    EXPECT_EQ(qAlpha(picture.pixel(1, 1)), 99);
}

}  // namespace
}  // namespace tracely
