#include "workspace/ui/lazy_icon_engine.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace tracely {

namespace {

qint64 Area(const QSize& s)
{
    return qint64(s.width()) * s.height();
}

}  // namespace

QImage ReadPng(const QString& path)
{
    // With the format detection left on, Qt asks every image-format plugin (and
    // so loads each with its libraries) whether it reads PNG, even when the
    // format is given.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

TLazyIconEngine::TLazyIconEngine(std::vector<TVariant> variants)
    : variants_(std::move(variants)), decoded_(std::make_shared<std::vector<QIcon>>(variants_.size()))
{
}

std::size_t TLazyIconEngine::variantFor(const QSize& size) const
{
    const qint64 wanted = Area(size);
    std::size_t best = 0;
    for (std::size_t i = 1; i < variants_.size(); ++i) {
        const qint64 a = Area(variants_[i].Size), b = Area(variants_[best].Size);
        const bool aFits = a >= wanted, bFits = b >= wanted;
        if (aFits != bFits ? aFits : (aFits ? a < b : a > b)) best = i;
    }
    return best;
}

QSize TLazyIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    if (variants_.empty()) return {};
    QSize actual = variants_[variantFor(size)].Size;
    if (actual.width() > size.width() || actual.height() > size.height()) actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap TLazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (variants_.empty() || size.isEmpty()) return {};
    const std::size_t i = variantFor(size);
    QIcon& icon = (*decoded_)[i];
    if (icon.isNull()) {
        const QImage image = ReadPng(variants_[i].Path);
        if (image.isNull()) return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    // An icon of this one picture scales it and makes the disabled and active
    // looks exactly as an icon of all the files would from the same picture.
    return icon.pixmap(size, 1.0, mode, state);
}

void TLazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
}

QList<QSize> TLazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
    for (const TVariant& v : variants_) sizes.append(v.Size);
    return sizes;
}

int TLazyIconEngine::DecodedCount() const
{
    int n = 0;
    for (const QIcon& icon : *decoded_) n += icon.isNull() ? 0 : 1;
    return n;
}

}  // namespace tracely
