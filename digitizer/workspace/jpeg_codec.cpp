#include "workspace/jpeg_codec.h"

#include <QtEndian>
#include <csetjmp>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include <jpeglib.h>
#include <thread>

#if defined(__linux__)
#include <sys/mman.h>
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
#endif

namespace tracely {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return. Ours keeps
// the message and jumps back to the function that started the library call, which then
// destroys the library object and reports the message.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void onFatalError(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings (a truncated scan, extraneous bytes) are not printed: the picture is still
// decoded as far as the data goes, as picture viewers do.
extern "C" void onMessage(j_common_ptr) {}

void installErrorManager(ErrorManager& manager)
{
    jpeg_std_error(&manager.pub);
    manager.pub.error_exit = onFatalError;
    manager.pub.output_message = onMessage;
    manager.message[0] = '\0';
}

// The output colour space that writes pixels exactly in QImage::Format_ARGB32's memory
// order (a 32-bit 0xAARRGGBB word in the machine's byte order), alpha 0xFF.
constexpr J_COLOR_SPACE kArgbSpace =
    (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) ? JCS_EXT_BGRA : JCS_EXT_ARGB;
constexpr J_COLOR_SPACE kXrgbSpace =
    (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// What the decoder needs from its caller: a place for the pixels, allocated once the
// header has told the size. Kept outside the function that calls setjmp, so that no
// object with a destructor lives in the frame a longjmp leaves.
struct DecodeTarget {
    int maxSide;
    int width = 0;
    int height = 0;
    bool tooLarge = false;
    QImage* image;        // allocated by allocate()
    std::thread prefault;  // joined by the caller once the decoder has returned
};

// A fresh picture's memory is mapped in by the kernel page by page as the decoder first
// writes it, which costs a third of the decoding time of a 20-megapixel scan. A helper
// thread asks the kernel to map the whole buffer in while the decoder works; it leaves
// the contents alone, so it may run beside the decoder's writes.
void prefaultInBackground(DecodeTarget& target)
{
#if defined(__linux__)
    const std::size_t bytes = static_cast<std::size_t>(target.image->sizeInBytes());
    if (bytes < (std::size_t{4} << 20)) return;
    const std::size_t page = 4096;
    const auto begin = (reinterpret_cast<std::uintptr_t>(target.image->bits()) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(target.image->bits()) + bytes) & ~(page - 1);
    if (end <= begin) return;
    try {
        target.prefault = std::thread([begin, end] {
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
        });
    } catch (const std::system_error&) {
        // No thread: the pages come in as the decoder writes them.
    }
#else
    (void)target;
#endif
}

void allocate(DecodeTarget& target, int width, int height)
{
    *target.image = QImage(width, height, QImage::Format_ARGB32);
    if (!target.image->isNull()) prefaultInBackground(target);
}

// CMYK pixels (4 bytes each, in place of the row) to opaque ARGB32. Adobe writes the
// channels inverted, as nearly every CMYK JPEG in the wild does.
void cmykRowToArgb(unsigned char* row, int width, bool inverted)
{
    auto* out = reinterpret_cast<QRgb*>(row);
    for (int x = 0; x < width; ++x) {
        int c = row[4 * x], m = row[4 * x + 1], y = row[4 * x + 2], k = row[4 * x + 3];
        if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Returns 0 on success, 1 on a library error (message in manager), 2 when the pixels
// could not be allocated or the picture was refused for its size.
int decodeInto(const unsigned char* data, std::size_t size, DecodeTarget& target, ErrorManager& manager)
{
    jpeg_decompress_struct cinfo;
    cinfo.err = &manager.pub;
    installErrorManager(manager);
    if (setjmp(manager.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return 1;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);

    target.width = static_cast<int>(cinfo.image_width);
    target.height = static_cast<int>(cinfo.image_height);
    if (target.width > target.maxSide || target.height > target.maxSide) {
        target.tooLarge = true;
        jpeg_destroy_decompress(&cinfo);
        return 2;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : kArgbSpace;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 4) {
        std::snprintf(manager.message, sizeof manager.message, "unsupported colour layout");
        jpeg_destroy_decompress(&cinfo);
        return 1;
    }

    allocate(target, static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    if (target.image->isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return 2;
    }
    unsigned char* const bits = target.image->bits();
    const std::size_t stride = static_cast<std::size_t>(target.image->bytesPerLine());
    const bool inverted = cinfo.saw_Adobe_marker;
    // As many rows per call as the decoder produces at once: the rows are converted
    // while the decoded block row is still in the cache.
    JSAMPROW rows[16];
    const JDIMENSION perCall = cinfo.rec_outbuf_height >= 1 && cinfo.rec_outbuf_height <= 16
                                   ? static_cast<JDIMENSION>(cinfo.rec_outbuf_height) : 1;
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION first = cinfo.output_scanline;
        JDIMENSION want = cinfo.output_height - first;
        if (want > perCall) want = perCall;
        for (JDIMENSION i = 0; i < want; ++i) rows[i] = bits + (first + i) * stride;
        const JDIMENSION got = jpeg_read_scanlines(&cinfo, rows, want);
        if (cmyk)
            for (JDIMENSION i = 0; i < got; ++i)
                cmykRowToArgb(rows[i], static_cast<int>(cinfo.output_width), inverted);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return 0;
}

struct EncodeTarget {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

int encodeFrom(const QImage& picture, const TJpegOptions& options, EncodeTarget& target, ErrorManager& manager)
{
    jpeg_compress_struct cinfo;
    cinfo.err = &manager.pub;
    installErrorManager(manager);
    if (setjmp(manager.jump)) {
        jpeg_destroy_compress(&cinfo);
        return 1;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &target.buffer, &target.size);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width());
    cinfo.image_height = static_cast<JDIMENSION>(picture.height());
    cinfo.input_components = 4;
    cinfo.in_color_space = kXrgbSpace;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, options.Quality, TRUE);
    if (options.Progressive) jpeg_simple_progression(&cinfo);
    cinfo.smoothing_factor = options.Smoothing;
    jpeg_start_compress(&cinfo, TRUE);
    const unsigned char* const bits = picture.constBits();
    const std::size_t stride = static_cast<std::size_t>(picture.bytesPerLine());
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(bits + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return 0;
}

}  // namespace

bool LooksLikeJpeg(const unsigned char* data, std::size_t size)
{
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

TJpegDecode DecodeJpeg(const unsigned char* data, std::size_t size, int maxSide)
{
    TJpegDecode result;
    ErrorManager manager;
    DecodeTarget target{maxSide, 0, 0, false, &result.Image, {}};
    const int status = decodeInto(data, size, target, manager);
    if (target.prefault.joinable()) target.prefault.join();
    result.Width = target.width;
    result.Height = target.height;
    result.TooLarge = target.tooLarge;
    if (status == 1) {
        result.Image = QImage();
        result.Error = manager.message[0] ? manager.message : "the JPEG library failed";
    } else if (status == 2 && !target.tooLarge) {
        result.Image = QImage();
        result.Error = "not enough memory for the picture";
    }
    return result;
}

bool EncodeJpeg(const QImage& picture, const TJpegOptions& options, QByteArray& out, std::string& error)
{
    if (picture.isNull()) {
        error = "no picture";
        return false;
    }
    QImage pixels = picture;
    if (pixels.format() != QImage::Format_ARGB32 && pixels.format() != QImage::Format_RGB32)
        pixels = pixels.convertToFormat(QImage::Format_ARGB32);
    ErrorManager manager;
    EncodeTarget target;
    const int status = encodeFrom(pixels, options, target, manager);
    if (status == 0) out = QByteArray(reinterpret_cast<const char*>(target.buffer), static_cast<qsizetype>(target.size));
    std::free(target.buffer);
    if (status != 0) {
        error = manager.message[0] ? manager.message : "the JPEG library failed";
        return false;
    }
    return true;
}

}  // namespace tracely
