/*
 * Turns pages of a PDF file into pictures through a renderer from a separately loaded module.
 * Opening a document fetches the module's entry point, opens the file and hands it over; the
 * resulting object keeps file and renderer together. Pages count from 1 here and from 0 in the
 * renderer, so calls pass n - 1. Rendering lowers the resolution to respect the picture limit, and
 * a failure gives a null result with a message.
 */
#include "workspace/pdf_pages.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include <dlfcn.h>

#include "model/path_bytes.h"
#include "model/shown_text.h"
#include "workspace/picture_file.h"

namespace tracely {

namespace {

struct TPdfModule {
    TOpenPdfRendererFn entry = nullptr;
    std::string error;
};

TPdfModule LoadPdfModule()
{
    TPdfModule module;
    const std::string path = ProgramDirectory() + "/" + kPdfModuleName;
    // RTLD_NOW resolves the module's functions here, so an unresolved one becomes a message now
    // instead of a failure in a later call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror may return null, which must not be appended to a string.
        const char* why = dlerror();
        module.error = "The PDF module " + path + " does not load: " + (why ? why : "unknown reason");
        return module;
    }
    module.entry = reinterpret_cast<TOpenPdfRendererFn>(dlsym(handle, kOpenPdfRendererSymbol));
    if (!module.entry) module.error = "The PDF module " + path + " has no entry point";
    // The module stays loaded for the rest of the run: documents made by it may live on.
    return module;
}

}  // namespace

TOpenPdfRendererFn PdfModuleEntry(std::string& error)
{
    // The first result is kept for the run, a failure included: later calls repeat the same
    // message without trying again.
    static const TPdfModule module = LoadPdfModule();
    if (!module.entry) error = ShownText(module.error);
    return module.entry;
}

double PdfFittingDpi(QSizeF points, double dpi)
{
    const double side = std::max(points.width(), points.height());
    if (side <= 0) return dpi;
    // A side of 7200 points allows 9999 * 72 / 7200 = 99.99 dpi, so a request for 300 is lowered
    // to that.
    return std::min(dpi, kMaxPictureSide * 72.0 / side);
}

QSize PdfPixelSize(QSizeF points, double dpi)
{
    // Poppler rounds the page's size in pixels to the nearest whole number.
    return QSize(static_cast<int>(points.width() * dpi / 72.0 + 0.5), static_cast<int>(points.height() * dpi / 72.0 + 0.5));
}

std::string PdfSourceLabel(const std::string& path, int page) { return path + ", page " + std::to_string(page); }

bool IsPdfFile(const std::string& path)
{
    QFile f;
    std::string ignored;
    return OpenFileForReading(f, path, ignored) && f.read(5) == "%PDF-";
}

TPdfDocument::TPdfDocument(std::string path, std::unique_ptr<QFile> file, std::unique_ptr<IPdfRenderer> doc)
    : path_(std::move(path)), file_(std::move(file)), doc_(std::move(doc))
{
}

// Defined here, where QFile is a complete type. Members go in reverse order of declaration, so the
// renderer is destroyed while its file still exists.
TPdfDocument::~TPdfDocument() = default;

std::unique_ptr<TPdfDocument> TPdfDocument::Open(const std::string& path, std::string& error)
{
    const TOpenPdfRendererFn openRenderer = PdfModuleEntry(error);
    if (!openRenderer) return nullptr;
    // Poppler reads from the file opened by the path's own bytes (its loader by name would
    // take the name as UTF-8), for as long as the document lives.
    auto file = std::make_unique<QFile>();
    std::string why;
    if (!OpenFileForReading(*file, path, why)) {
        error = "The PDF file " + path + " cannot be read: " + why;
        return nullptr;
    }
    int status = static_cast<int>(TPdfOpenStatus::Damaged);
    std::unique_ptr<IPdfRenderer> doc(openRenderer(file.get(), &status));
    switch (doc ? TPdfOpenStatus::Opened : static_cast<TPdfOpenStatus>(status)) {
    case TPdfOpenStatus::Opened:
        // Moving the unique_ptr leaves the QFile at its address, so the pointer given to the
        // module stays valid.
        return std::unique_ptr<TPdfDocument>(new TPdfDocument(path, std::move(file), std::move(doc)));
    case TPdfOpenStatus::Encrypted:
        error = "The PDF file " + path + " is encrypted with a password and cannot be opened";
        return nullptr;
    case TPdfOpenStatus::NoPage:
        error = "The PDF file " + path + " has no page";
        return nullptr;
    default:
        error = "The PDF file " + path + " cannot be read: it is damaged or no PDF file";
        return nullptr;
    }
}

int TPdfDocument::PageCount() const { return doc_->PageCount(); }

QSizeF TPdfDocument::PageSize(int n) const
{
    if (n < 1 || n > PageCount()) return {};
    return doc_->PageSize(n - 1);
}

QImage TPdfDocument::Render(int n, double dpi, std::string& error, double* usedDpi) const
{
    const QSizeF size = PageSize(n);
    double fit = PdfFittingDpi(size, dpi);
    QImage img;
    if (!size.isEmpty() && fit > 0) {
        img = doc_->Render(n - 1, fit);
        const int side = std::max(img.width(), img.height());
        if (side > kMaxPictureSide) {  // a page whose box Poppler rounds otherwise
            // Aims half a pixel under the limit: a side of 10000 scales the resolution by 9998.5 /
            // 10000, leaving room for rounding up to 9999.
            fit *= (kMaxPictureSide - 0.5) / side;
            img = doc_->Render(n - 1, fit);
        }
    }
    if (img.isNull() || img.width() > kMaxPictureSide || img.height() > kMaxPictureSide) {
        error = "Page " + std::to_string(n) + " of the PDF file " + path_ + " cannot be rendered";
        return {};
    }
    if (usedDpi) *usedDpi = fit;
    // The work's pictures are opaque 32-bit ARGB.
    if (img.format() != QImage::Format_ARGB32) img = img.convertToFormat(QImage::Format_ARGB32);
    return img;
}

QImage TPdfDocument::Thumbnail(int n, int side) const
{
    const QSizeF size = PageSize(n);
    const double longest = std::max(size.width(), size.height());
    if (longest <= 0 || side <= 0) return {};
    // For 595 x 842 points and a side of 200 this gives 200 * 72 / 842, about 17.1 dpi, and a
    // picture near 141 x 200.
    const double dpi = side * 72.0 / longest;
    return doc_->Render(n - 1, dpi);
}

}  // namespace tracely
