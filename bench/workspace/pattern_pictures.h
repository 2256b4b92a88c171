#pragma once
// The pictures of the view benchmarks: 9000 x 9000 pixels of a pattern that differs from
// pixel to pixel, so that no repaint can take a short cut, and their clean copy.
#include <QImage>

#include "model/session.h"

namespace tracely {

inline void FillPatternPictures(TWorkPictures& pictures)
{
    pictures.Unmarked = QImage(9000, 9000, QImage::Format_ARGB32);
    for (int y = 0; y < 9000; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(pictures.Unmarked.scanLine(y));
        for (int x = 0; x < 9000; ++x) line[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    pictures.Displayed = pictures.Unmarked.copy();
}

}  // namespace tracely
