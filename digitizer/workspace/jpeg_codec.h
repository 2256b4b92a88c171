#pragma once
// JPEG pictures through libjpeg-turbo's libjpeg API. Every failure of the library comes
// back as a message: the library's fatal errors never end the process.
#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <string>

namespace tracely {

// True when the bytes start like a JPEG stream (SOI marker followed by a marker).
bool LooksLikeJpeg(const unsigned char* data, std::size_t size);

struct TJpegDecode {
    QImage Image;        // Format_ARGB32, opaque; null on failure or when refused
    std::string Error;   // the library's message on failure; empty on success
    int Width = 0;       // the size read from the header (also when refused)
    int Height = 0;
    bool TooLarge = false;  // refused by `maxSide` before any pixel was decoded
};

// Decodes a whole JPEG stream held in memory. A picture wider or higher than `maxSide`
// is refused after the header, before the pixels are allocated.
TJpegDecode DecodeJpeg(const unsigned char* data, std::size_t size, int maxSide);

struct TJpegOptions {
    int Quality = 75;          // 1..100
    bool Progressive = false;
    int Smoothing = 0;         // libjpeg's input smoothing factor, 0 (none) .. 100
};

// Encodes a 32-bit picture (its alpha is dropped) as a JPEG stream. Returns false and
// leaves `error` set when the library fails.
bool EncodeJpeg(const QImage& picture, const TJpegOptions& options, QByteArray& out, std::string& error);

}  // namespace tracely
