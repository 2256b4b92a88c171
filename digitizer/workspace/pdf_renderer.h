#pragma once
// What the PDF module offers the workspace: a document's pages and their rendering.
// The module (libtracely_pdf.so beside the program) holds Poppler; it is loaded the
// first time a PDF file is opened, so that a start without a PDF does not map Poppler
// and the libraries it brings.
#include <QImage>
#include <QSizeF>

class QIODevice;

namespace tracely {

class IPdfRenderer {
public:
    virtual ~IPdfRenderer() = default;
    virtual int PageCount() const = 0;
    // The size of page `index` (0-based) in points; empty when it cannot be read.
    virtual QSizeF PageSize(int index) const = 0;
    // Page `index` rendered at `dpi` both ways, antialiased; null when it does not render.
    virtual QImage Render(int index, double dpi) const = 0;
};

// How opening a document went.
enum class TPdfOpenStatus : int { Opened = 0, Damaged = 1, Encrypted = 2, NoPage = 3 };

}  // namespace tracely

// The module's one entry point: the document read from `file` (open for reading, kept
// open by the caller while the renderer lives), or null with `status` saying why.
extern "C" {
using TOpenPdfRendererFn = tracely::IPdfRenderer* (*)(QIODevice* file, int* status);
}
inline constexpr const char* kOpenPdfRendererSymbol = "tracely_open_pdf_renderer";
inline constexpr const char* kPdfModuleName = "libtracely_pdf.so";
