#pragma once
// Pictures read from and written to files. A picture is decoded completely before the
// caller replaces anything, so a file that cannot be read leaves the work as it was.
#include <QImage>
#include <string>

#include "workspace/jpeg_codec.h"

namespace tracely {

// The largest width and height a work can use: pixel coordinates have four digits in the
// SRC and AXS files.
inline constexpr int kMaxPictureSide = 9999;

struct TPictureLoad {
    QImage Image;       // 32-bit ARGB; null when the file was refused
    std::string Error;  // why the file was refused, for an "ERROR" box; empty on success
};

// The JPEG form of "Image Export": quality 50, progressive, with a gentle input
// smoothing that keeps one-pixel lines of a graph visible.
inline constexpr TJpegOptions kExportJpegOptions{50, true, 10};

// Empty when the picture fits a work; otherwise the message that refuses it, beginning
// with `what` (for example "The clipboard picture").
std::string PictureSizeError(const QImage& picture, const std::string& what);

// Decodes a picture file completely: JPEG (recognised by its content) through
// libjpeg-turbo, every other format Qt reads. A picture wider or higher than
// kMaxPictureSide is refused; an undecodable file gives a message naming it.
TPictureLoad LoadPictureFile(const std::string& path);

// Writes the picture as JPEG (quality 50, progressive, smoothing) when the path in upper
// case contains "JPG", else as a Windows bitmap. Returns false on any failure.
bool ExportPicture(const QImage& picture, const std::string& path);

}  // namespace tracely
