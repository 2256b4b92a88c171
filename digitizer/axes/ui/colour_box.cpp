/*
 * Provides a combo box of standard colours with an "Other..." entry that opens the colour dialog,
 * and the conversions between TColor and QColor. A colour outside the list goes into a single
 * "Custom" entry that is reused. lastIndex_ remembers the last real colour, and Color reads from
 * it.
 */
#include "axes/ui/colour_box.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace tracely {

namespace {

struct NamedColour {
    const char* name;
    TColor color;
};

// The standard colours, 0x00BBGGRR.
constexpr NamedColour kStandard[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000},  {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},   {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},   {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF},
};
constexpr const char* kCustomText = "Custom";
constexpr const char* kOtherText = "Other...";
constexpr int kOtherRole = Qt::UserRole + 1;

QIcon Swatch(TColor c)
{
    QPixmap pm(14, 14);
    pm.fill(ToQColor(c));
    QPainter p(&pm);
    p.setPen(Qt::black);
    // With a one-pixel pen a 13 by 13 rectangle covers pixels 0 to 13, the edge of the 14-pixel
    // swatch.
    p.drawRect(0, 0, 13, 13);
    return QIcon(pm);
}

}  // namespace

// Red sits in the low byte: 0x000080 gives red 128 with green and blue 0.
QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

TColor FromQColor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

TColourBox::TColourBox(QWidget* parent) : QComboBox(parent)
{
    for (const NamedColour& nc : kStandard) addItem(Swatch(nc.color), nc.name, QVariant::fromValue<int>(nc.color));
    addItem(kOtherText);
    // The extra role is what tells this entry from a colour, as it carries no colour value.
    setItemData(count() - 1, true, kOtherRole);
    connect(this, &QComboBox::activated, this, &TColourBox::chosen);
}

int TColourBox::indexOfColor(TColor c) const
{
    // Compares the low 24 bits only, and also finds "Custom" while it holds the colour.
    for (int i = 0; i < count(); ++i)
        if (!itemData(i, kOtherRole).toBool() && itemData(i).toInt() == (c & 0xFFFFFF)) return i;
    return -1;
}

void TColourBox::setCustom(TColor c)
{
    int custom = findText(kCustomText);
    if (custom < 0) {
        // With 16 standard colours, "Custom" takes index 16 and "Other..." moves to 17.
        custom = count() - 1;  // before "Other..."
        insertItem(custom, kCustomText);
    }
    setItemIcon(custom, Swatch(c));
    setItemData(custom, QVariant::fromValue<int>(c & 0xFFFFFF));
    setCurrentIndex(custom);
}

TColor TColourBox::Color() const { return itemData(lastIndex_).toInt(); }

void TColourBox::SetColor(TColor c)
{
    const int i = indexOfColor(c);
    if (i >= 0)
        setCurrentIndex(i);
    else
        setCustom(c);
    lastIndex_ = currentIndex();
}

// Reached through activated, so only by the user's choice; SetColor alone emits nothing.
void TColourBox::chosen(int index)
{
    if (itemData(index, kOtherRole).toBool()) {
        const QColor picked = QColorDialog::getColor(ToQColor(Color()), this, "Color");
        if (!picked.isValid()) {
            // A cancelled dialog puts the previous entry back and reports no change.
            setCurrentIndex(lastIndex_);
            return;
        }
        SetColor(FromQColor(picked));
    } else {
        lastIndex_ = index;
    }
    emit ColorChanged(Color());
}

}  // namespace tracely
