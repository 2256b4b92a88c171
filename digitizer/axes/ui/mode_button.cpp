/*
 * Paints a button in the armed or idle colour through a style sheet and records that colour in a
 * dynamic property, from which it can be read back.
 */
#include "axes/ui/mode_button.h"

#include <QVariant>

#include "axes/ui/colour_box.h"
#include "model/button_colors.h"

namespace tracely {

namespace {
constexpr const char* kColorProperty = "modeColor";
}

void ShowModeArmed(QAbstractButton* button, bool armed)
{
    const TColor c = armed ? kArmedButtonColor : kIdleButtonColor;
    // Setting a style sheet makes the widget restyle itself, so repeated calls with an unchanged
    // state stop here.
    if (button->property(kColorProperty).isValid() && button->property(kColorProperty).toInt() == c) return;
    button->setProperty(kColorProperty, c);
    button->setStyleSheet(QString("QAbstractButton { background-color: %1; border: 1px solid #6a8a6a;"
                                  " border-radius: 2px; padding: 3px 8px; }"
                                  " QAbstractButton:focus { border: 1px solid #202020; }"
                                  " QAbstractButton:disabled { color: #808080; }")
                              .arg(ToQColor(c).name()));
}

TColor ModeButtonColor(const QAbstractButton* button)
{
    const QVariant v = button->property(kColorProperty);
    // A button never passed to ShowModeArmed counts as idle.
    return v.isValid() ? v.toInt() : kIdleButtonColor;
}

}  // namespace tracely
