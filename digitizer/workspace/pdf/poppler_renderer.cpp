// The PDF module: pages of a document rendered by Poppler's Qt 6 library.
#include <poppler-qt6.h>

#include <QIODevice>
#include <memory>

#include "workspace/pdf_renderer.h"

namespace {

// Poppler reports damaged files on standard error by default; the user gets our message.
void QuietPoppler(const QString&, const QVariant&) {}

// Each call fetches the page anew and frees it on return, so no page is kept between calls. The
// document is not null here, because the entry point below builds a renderer only after a
// successful load.
class TPopplerRenderer final : public tracely::IPdfRenderer {
public:
    explicit TPopplerRenderer(std::unique_ptr<Poppler::Document> doc) : doc_(std::move(doc)) {}

    int PageCount() const override { return doc_->numPages(); }

    QSizeF PageSize(int index) const override
    {
        const std::unique_ptr<Poppler::Page> page = doc_->page(index);
        return page ? page->pageSizeF() : QSizeF();
    }

    QImage Render(int index, double dpi) const override
    {
        const std::unique_ptr<Poppler::Page> page = doc_->page(index);
        return page ? page->renderToImage(dpi, dpi) : QImage();
    }

private:
    std::unique_ptr<Poppler::Document> doc_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) tracely::IPdfRenderer* tracely_open_pdf_renderer(QIODevice* file,
                                                                                                    int* status)
{
    using tracely::TPdfOpenStatus;
    // The static's initialiser runs only on the first call and before the load, so messages about
    // the first file are silenced too.
    static const bool quiet = [] {
        Poppler::setDebugErrorFunction(QuietPoppler, QVariant());
        return true;
    }();
    (void)quiet;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
    TPdfOpenStatus result = TPdfOpenStatus::Opened;
    // The null test must come first, since the others use the document. A locked file is reported
    // as encrypted before its pages are counted.
    if (!doc) result = TPdfOpenStatus::Damaged;
    else if (doc->isLocked()) result = TPdfOpenStatus::Encrypted;
    else if (doc->numPages() < 1) result = TPdfOpenStatus::NoPage;
    *status = static_cast<int>(result);
    if (result != TPdfOpenStatus::Opened) return nullptr;
    doc->setRenderBackend(Poppler::Document::SplashBackend);
    doc->setRenderHint(Poppler::Document::Antialiasing, true);
    doc->setRenderHint(Poppler::Document::TextAntialiasing, true);
    // Ownership passes to the caller, who must delete the renderer before the file goes.
    return new TPopplerRenderer(std::move(doc));
}
