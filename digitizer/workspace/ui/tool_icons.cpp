#include "workspace/ui/tool_icons.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QStyleOption>
#include <optional>
#include <vector>

#include "workspace/ui/lazy_icon_engine.h"

namespace tracely {

namespace {

const QString kImages = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
const QString kGroupBoxFrame = kImages + QStringLiteral("fusion_groupbox.png");
constexpr int kGroupBoxTopMargin = 3;  // Fusion's space above a group box frame

// The pictures Qt's common style makes one of these icons of, and the icon
// theme's name it asks for first.
struct TStylePictures {
    const char* ThemeName;  // empty: the style asks no theme
    const char* Stem;       // file name before the width and ".png"
    std::vector<QSize> Sizes;
};

const std::vector<QSize> kSquare{{16, 16}, {32, 32}, {128, 128}};

std::optional<TStylePictures> PicturesOf(QStyle::StandardPixmap icon, bool rightToLeft)
{
    switch (icon) {
    case QStyle::SP_FileIcon: return TStylePictures{"text-x-generic", "file-", kSquare};
    case QStyle::SP_DialogOpenButton: return TStylePictures{"folder-open", "standardbutton-open-", kSquare};
    case QStyle::SP_DialogSaveButton: return TStylePictures{"document-save", "standardbutton-save-", kSquare};
    case QStyle::SP_DialogCloseButton: return TStylePictures{"window-close", "standardbutton-close-", kSquare};
    case QStyle::SP_ArrowForward:
        return PicturesOf(rightToLeft ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight, rightToLeft);
    case QStyle::SP_ArrowRight: return TStylePictures{"go-next", "right-", kSquare};
    case QStyle::SP_ArrowLeft: return TStylePictures{"go-previous", "left-", kSquare};
    case QStyle::SP_MediaPlay: return TStylePictures{"media-playback-start", "media-play-", {{16, 16}, {32, 32}}};
    case QStyle::SP_FileDialogContentsView: return TStylePictures{"", "filecontents-", kSquare};
    case QStyle::SP_ToolBarHorizontalExtensionButton:
        return TStylePictures{"", rightToLeft ? "toolbar-ext-h-rtl-" : "toolbar-ext-h-", {{8, 5}, {16, 10}, {32, 20}}};
    case QStyle::SP_ToolBarVerticalExtensionButton:
        return TStylePictures{"", "toolbar-ext-v-", {{5, 8}, {10, 16}, {20, 32}}};
    default: return std::nullopt;
    }
}

// The icon of those pictures, or a null icon when Qt has not got them all.
QIcon LazyIcon(const TStylePictures& pictures)
{
    std::vector<TLazyIconEngine::TVariant> variants;
    for (const QSize& size : pictures.Sizes) {
        const QString path =
            kImages + QLatin1String(pictures.Stem) + QString::number(size.width()) + QStringLiteral(".png");
        if (!QFile::exists(path)) return {};
        variants.push_back({size, path});
    }
    return QIcon(new TLazyIconEngine(std::move(variants)));
}

}  // namespace

TToolIconStyle::TToolIconStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

QIcon TToolIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // There the style asks the platform for several of these icons.
    return QProxyStyle::standardIcon(icon, option, widget);
#else
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const std::optional<TStylePictures> pictures = PicturesOf(icon, rightToLeft);
    if (!pictures || !overFusion()) return QProxyStyle::standardIcon(icon, option, widget);
    // The style takes the theme's icon where the theme has one: so do we.
    if (*pictures->ThemeName && QGuiApplication::desktopSettingsAware() && !QIcon::themeName().isEmpty() &&
        QIcon::hasThemeIcon(QLatin1String(pictures->ThemeName)))
        return QProxyStyle::standardIcon(icon, option, widget);
    const int key = int(icon) * 2 + (rightToLeft ? 1 : 0);
    if (const auto found = made_.find(key); found != made_.end()) return found->second;
    QIcon made = LazyIcon(*pictures);
    if (made.isNull()) return QProxyStyle::standardIcon(icon, option, widget);
    made_.emplace(key, made);
    return made;
#endif
}

void TToolIconStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element != PE_FrameGroupBox || !overFusion())
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (groupBoxFrame_.isNull()) groupBoxFrame_ = QPixmap::fromImage(ReadPng(kGroupBoxFrame));
    if (groupBoxFrame_.isNull()) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    // As Qt 6.4's Fusion draws it (the widget tests compare the two): the frame starts
    // below the title (a box with neither title nor check box has none), and its picture
    // is stretched but for 6 pixels at each edge.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    int top = kGroupBoxTopMargin;
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame_);
}

bool TToolIconStyle::overFusion() const
{
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void InstallToolIconStyle()
{
    QApplication::setStyle(new TToolIconStyle(QApplication::style()->name()));
}

}  // namespace tracely
