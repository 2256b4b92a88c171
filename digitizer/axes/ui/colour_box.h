#pragma once
// A small colour combo box: the sixteen standard colours with a swatch and a name, a
// "Custom" row for a colour that is not among them, and "Other..." to pick any colour.
// Colours are 0x00BBGGRR, the form the work keeps. Used for the colour of an axis
// (AxClrBx) and of a curve (ClrBx).
#include <QComboBox>
#include <QColor>

#include "model/records.h"

namespace tracely {

QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);

class TColourBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColourBox(QWidget* parent = nullptr);

    TColor Color() const;
    // Shows `c` (adding a "Custom" row when it is no standard colour); emits nothing.
    void SetColor(TColor c);

signals:
    // The user chose a colour (from the list or from "Other...").
    void ColorChanged(tracely::TColor color);

private:
    void chosen(int index);
    int indexOfColor(TColor c) const;
    void setCustom(TColor c);

    int lastIndex_ = 0;
};

}  // namespace tracely
