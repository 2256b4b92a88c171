#pragma once
// Pictures read from and written to files. A picture is decoded completely before the
// caller replaces anything, so a file that cannot be read leaves the work as it was.
#include <QImage>
#include <string>

namespace tracely {

// The largest width and height a work can use: pixel coordinates have four digits in the
// SRC and AXS files.
inline constexpr int kMaxPictureSide = 9999;

struct TPictureLoad {
    QImage Image;       // 32-bit ARGB; null when the file was refused
    std::string Error;  // why the file was refused, for an "ERROR" box; empty on success
};

// Decodes a picture file: JPEG through libjpeg-turbo, every other format Qt reads.
TPictureLoad LoadPictureFile(const std::string& path);

// Writes the picture as JPEG (quality 50, progressive, smoothing) when the path in upper
// case contains "JPG", else as a Windows bitmap. Returns false on any failure.
bool ExportPicture(const QImage& picture, const std::string& path);

}  // namespace tracely
