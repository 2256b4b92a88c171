#include "workspace/picture_file.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cctype>

#include "model/file_io.h"
#include "model/path_bytes.h"
#include "workspace/jpeg_codec.h"

namespace tracely {
namespace {

std::string cannotRead(const std::string& path, const std::string& why)
{
    return "The picture file \"" + path + "\" cannot be read: " + why + ".";
}

std::string tooLarge(const std::string& what, int width, int height)
{
    return what + " is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels. Pictures wider or higher than " + std::to_string(kMaxPictureSide) +
           " pixels cannot be digitized, because pixel coordinates have four digits in the SRC "
           "and AXS files. Scale the picture down in a picture editor and open it again.";
}

// Every picture of a work is 32-bit ARGB; a picture without alpha becomes opaque.
QImage toArgb32(QImage image)
{
    if (image.format() == QImage::Format_ARGB32) return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

TPictureLoad loadJpeg(const std::string& path, const unsigned char* data, std::size_t size)
{
    TJpegDecode decoded = DecodeJpeg(data, size, kMaxPictureSide);
    if (decoded.TooLarge)
        return {QImage(), tooLarge("The picture \"" + path + "\"", decoded.Width, decoded.Height)};
    if (decoded.Image.isNull()) return {QImage(), cannotRead(path, decoded.Error)};
    return {std::move(decoded.Image), {}};
}

TPictureLoad loadWithQt(const std::string& path, QFile& file)
{
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);  // the pixels as they are stored, as the JPEG path does
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide))
        return {QImage(), tooLarge("The picture \"" + path + "\"", size.width(), size.height())};
    // Qt's default allocation limit (256 MB) is below the largest picture a work takes
    // (9999 x 9999 x 4 bytes); the size is checked above wherever the format tells it.
    if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < 1024)
        QImageReader::setAllocationLimit(1024);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {QImage(), cannotRead(path, reader.errorString().toStdString())};
    if (image.width() > kMaxPictureSide || image.height() > kMaxPictureSide)
        return {QImage(), tooLarge("The picture \"" + path + "\"", image.width(), image.height())};
    image = toArgb32(std::move(image));
    if (image.isNull()) return {QImage(), cannotRead(path, "not enough memory for the picture")};
    image.setDevicePixelRatio(1.0);
    return {std::move(image), {}};
}

bool pathAsksForJpeg(const std::string& path)
{
    std::string upper = path;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find("JPG") != std::string::npos;
}

}  // namespace

std::string PictureSizeError(const QImage& picture, const std::string& what)
{
    if (picture.width() <= kMaxPictureSide && picture.height() <= kMaxPictureSide) return {};
    return tooLarge(what, picture.width(), picture.height());
}

TPictureLoad LoadPictureFile(const std::string& path)
{
    // Opened by the path's own bytes, so a name that is not UTF-8 opens too.
    QFile file;
    std::string why;
    if (!OpenFileForReading(file, path, why)) return {QImage(), cannotRead(path, why)};
    const qint64 size = file.size();
    unsigned char head[3] = {0, 0, 0};
    if (file.peek(reinterpret_cast<char*>(head), 3) == 3 && LooksLikeJpeg(head, 3)) {
        // Decoded straight from the mapped file: no copy of the compressed bytes.
        if (const uchar* mapped = file.map(0, size))
            return loadJpeg(path, mapped, static_cast<std::size_t>(size));
        const QByteArray bytes = file.readAll();
        return loadJpeg(path, reinterpret_cast<const unsigned char*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size()));
    }
    return loadWithQt(path, file);
}

bool ExportPicture(const QImage& picture, const std::string& path)
{
    if (picture.isNull() || path.empty()) return false;
    QByteArray bytes;
    if (pathAsksForJpeg(path)) {
        std::string error;
        if (!EncodeJpeg(picture, kExportJpegOptions, bytes, error)) return false;
    }
    // Written beside the target and renamed over it only when complete, so a failed
    // export never leaves a cut file in place of a good one.
    try {
        TDurableFile file(path);
        if (!bytes.isEmpty()) {
            file.Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        } else {
            TDurableFileDevice device(file);
            QImageWriter writer(&device, "bmp");
            if (!writer.write(toArgb32(picture))) return false;
        }
        file.Commit();
    } catch (const FileFormatError&) {
        return false;
    }
    return true;
}

}  // namespace tracely
