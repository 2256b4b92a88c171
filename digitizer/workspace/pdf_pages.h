#pragma once
// Pages of a PDF file as pictures to digitize, rendered by Poppler in the PDF module
// (see pdf_renderer.h), which the first PDF file loads. A page is rendered
// at a resolution in dpi (300 unless the user asks otherwise), lowered where needed so
// that the picture stays within 9999 pixels each way (pixel coordinates have four
// digits). A file that cannot be read, an encrypted file or a page that does not
// render gives a message and no picture, so that the caller changes nothing.
#include <QImage>
#include <QSizeF>
#include <memory>
#include <string>

#include "workspace/pdf_renderer.h"

class QFile;

namespace tracely {

class IPdfRenderer;

inline constexpr double kDefaultPdfDpi = 300.0;

// The resolution, at most `dpi`, at which a page of `points` (1/72 inch) renders within
// kMaxPictureSide pixels in both directions.
double PdfFittingDpi(QSizeF points, double dpi);

// The width and height in pixels of a page of `points` rendered at `dpi`.
QSize PdfPixelSize(QSizeF points, double dpi);

// The text of the source label for page `page` (1-based) of `path`.
std::string PdfSourceLabel(const std::string& path, int page);

// True when the file starts as a PDF does ("%PDF-"), whatever its name.
bool IsPdfFile(const std::string& path);

// The PDF module's entry point, loaded once from beside the program; null with `error`
// set when the module is missing or does not load.
TOpenPdfRendererFn PdfModuleEntry(std::string& error);

class TPdfDocument {
public:
    // Opens the file; null with `error` set (the text for an "ERROR" box) when it cannot
    // be read, is encrypted or has no page, or when the PDF module does not load.
    static std::unique_ptr<TPdfDocument> Open(const std::string& path, std::string& error);
    ~TPdfDocument();

    const std::string& Path() const { return path_; }
    int PageCount() const;
    // The size of page n (1-based) in points; empty for a page out of range.
    QSizeF PageSize(int n) const;

    // Page n at the fitting resolution for `dpi` (32-bit ARGB, opaque); null with
    // `error` set when it does not render. `usedDpi` receives the resolution used.
    QImage Render(int n, double dpi, std::string& error, double* usedDpi = nullptr) const;
    // Page n scaled to fit a square of `side` pixels, for the page chooser.
    QImage Thumbnail(int n, int side) const;

private:
    TPdfDocument(std::string path, std::unique_ptr<QFile> file, std::unique_ptr<IPdfRenderer> doc);

    std::string path_;
    // The open file Poppler reads the document from, as long as the document lives.
    std::unique_ptr<QFile> file_;
    std::unique_ptr<IPdfRenderer> doc_;
};

}  // namespace tracely
