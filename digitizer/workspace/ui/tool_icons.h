#pragma once
// The application's style: the style Qt would use, but the standard icons the
// main window shows at its start (the toolbar's buttons, the extension buttons
// of the menu bar and the toolbars, the heading frames' search button) are made
// of the same Qt pictures as the style's own, decoded only at the size drawn
// and read with the built-in PNG reader. Qt's own icons decode every size of
// each picture and, to learn that a picture is a PNG, load every image-format
// plugin with its libraries (TIFF, WebP, MNG, ...): about 1.7 MB at the start,
// before the user has opened any picture. Where the icon theme has an icon of
// its own for one of them, or where the style is not Qt's Fusion, the style's
// icon is given as before. Fusion's group box frame, a picture of its own, is
// drawn the same way from that picture read once.
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <map>

namespace tracely {

class TToolIconStyle : public QProxyStyle {
public:
    // Over a new instance of the style named `baseKey` (a QStyleFactory key).
    explicit TToolIconStyle(const QString& baseKey);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool overFusion() const;

    mutable std::map<int, QIcon> made_;  // by icon and direction, shared by every caller
    mutable QPixmap groupBoxFrame_;
};

// Makes the application's style a TToolIconStyle over the style it has.
void InstallToolIconStyle();

}  // namespace tracely
