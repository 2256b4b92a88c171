#include "workspace/pdf_pages.h"

#include <poppler-qt6.h>

#include <QFile>
#include <algorithm>
#include <cmath>

#include "model/path_bytes.h"
#include "workspace/picture_file.h"

namespace tracely {

namespace {

// Poppler reports damaged files on standard error by default; the user gets our message.
void QuietPoppler(const QString&, const QVariant&) {}

void Silence()
{
    static const bool done = [] {
        Poppler::setDebugErrorFunction(QuietPoppler, QVariant());
        return true;
    }();
    (void)done;
}

void SetHints(Poppler::Document& doc)
{
    doc.setRenderBackend(Poppler::Document::SplashBackend);
    doc.setRenderHint(Poppler::Document::Antialiasing, true);
    doc.setRenderHint(Poppler::Document::TextAntialiasing, true);
}

}  // namespace

double PdfFittingDpi(QSizeF points, double dpi)
{
    const double side = std::max(points.width(), points.height());
    if (side <= 0) return dpi;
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

TPdfDocument::TPdfDocument(std::string path, std::unique_ptr<QFile> file, std::unique_ptr<Poppler::Document> doc)
    : path_(std::move(path)), file_(std::move(file)), doc_(std::move(doc))
{
}

TPdfDocument::~TPdfDocument() = default;

std::unique_ptr<TPdfDocument> TPdfDocument::Open(const std::string& path, std::string& error)
{
    Silence();
    // Poppler reads from the file opened by the path's own bytes (its loader by name would
    // take the name as UTF-8), for as long as the document lives.
    auto file = std::make_unique<QFile>();
    std::string why;
    if (!OpenFileForReading(*file, path, why)) {
        error = "The PDF file " + path + " cannot be read: " + why;
        return nullptr;
    }
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file.get());
    if (!doc) {
        error = "The PDF file " + path + " cannot be read: it is damaged or no PDF file";
        return nullptr;
    }
    if (doc->isLocked()) {
        error = "The PDF file " + path + " is encrypted with a password and cannot be opened";
        return nullptr;
    }
    if (doc->numPages() < 1) {
        error = "The PDF file " + path + " has no page";
        return nullptr;
    }
    SetHints(*doc);
    return std::unique_ptr<TPdfDocument>(new TPdfDocument(path, std::move(file), std::move(doc)));
}

int TPdfDocument::PageCount() const { return doc_->numPages(); }

QSizeF TPdfDocument::PageSize(int n) const
{
    if (n < 1 || n > PageCount()) return {};
    std::unique_ptr<Poppler::Page> page = doc_->page(n - 1);
    return page ? page->pageSizeF() : QSizeF();
}

QImage TPdfDocument::Render(int n, double dpi, std::string& error, double* usedDpi) const
{
    std::unique_ptr<Poppler::Page> page = n >= 1 && n <= PageCount() ? doc_->page(n - 1) : nullptr;
    const QSizeF size = page ? page->pageSizeF() : QSizeF();
    double fit = PdfFittingDpi(size, dpi);
    QImage img;
    if (page && !size.isEmpty() && fit > 0) {
        img = page->renderToImage(fit, fit);
        const int side = std::max(img.width(), img.height());
        if (side > kMaxPictureSide) {  // a page whose box Poppler rounds otherwise
            fit *= (kMaxPictureSide - 0.5) / side;
            img = page->renderToImage(fit, fit);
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
    std::unique_ptr<Poppler::Page> page = n >= 1 && n <= PageCount() ? doc_->page(n - 1) : nullptr;
    if (!page) return {};
    const QSizeF size = page->pageSizeF();
    const double longest = std::max(size.width(), size.height());
    if (longest <= 0 || side <= 0) return {};
    const double dpi = side * 72.0 / longest;
    return page->renderToImage(dpi, dpi);
}

}  // namespace tracely
