#pragma once
// An icon made of PNG pictures of several sizes that decodes a picture only
// when a pixmap of its size is asked for, and reads it with the built-in PNG
// reader only: no image-format plugin is asked about it. Picking the size,
// scaling, and the disabled and active looks are done as in a Qt icon made of
// the same files.
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

namespace tracely {

// A PNG file or resource read with Qt's built-in PNG reader alone; a null image
// when it is missing or no PNG.
QImage ReadPng(const QString& path);

class TLazyIconEngine : public QIconEngine {
public:
    struct TVariant {
        QSize Size;    // the size of the picture in the file
        QString Path;  // a PNG file or resource
    };
    explicit TLazyIconEngine(std::vector<TVariant> variants);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return variants_.empty(); }
    QString key() const override { return QStringLiteral("TLazyIconEngine"); }
    QIconEngine* clone() const override { return new TLazyIconEngine(*this); }

    // How many of the pictures have been decoded so far.
    int DecodedCount() const;

private:
    // The picture Qt's icon would take for `size`: the smallest at least as large
    // (by area), else the largest.
    std::size_t variantFor(const QSize& size) const;

    std::vector<TVariant> variants_;
    // One icon per picture, made once it is decoded; shared by the clones.
    std::shared_ptr<std::vector<QIcon>> decoded_;
};

}  // namespace tracely
