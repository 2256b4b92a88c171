#pragma once
// The magnifier's cells: (2q+1) x (2q+1) squares of s x s screen pixels around a picture
// pixel, q = "Qnt_len" and s = "Size_len". The cell of offset (i, k), i along the columns
// and k along the rows, each from -q to q, shows picture pixel (x+i, y+k).
#include <QImage>
#include <QPoint>
#include <QRect>

namespace tracely {

inline constexpr int kMaxMagnifierRadius = 100;
// The colour of cells whose pixel lies outside the picture: a mid grey, so that the
// picture's own edge stays visible against black and white pictures alike.
inline constexpr QRgb kMagnifierOuterColor = 0xFF808080u;

class TMagnifierGeometry {
public:
    // q is kept to 0..100 and s to at least 1, so a damaged settings file still gives a
    // magnifier that can be seen and clicked.
    TMagnifierGeometry(int radius, int cellSize);

    int Radius() const { return q_; }
    int CellSize() const { return s_; }
    // The side of the square form: (2q+1) * s.
    int Side() const { return (2 * q_ + 1) * s_; }
    // The cell of offset (i, k) in form coordinates.
    QRect CellRect(int i, int k) const;
    // The offset of the cell under a form position; false outside the cells.
    bool CellAt(QPoint formPos, int& i, int& k) const;

    // The colour a cell shows for picture pixel (x+i, y+k).
    static QRgb CellColor(const QImage& picture, int x, int y);
    // Its outline: black when the red, green or blue part exceeds 0x77, else white.
    static QRgb OutlineColor(QRgb fill);

    // The whole magnifier around picture pixel (x, y), as the form shows it.
    QImage Render(const QImage& picture, int x, int y) const;

private:
    int q_;
    int s_;
};

}  // namespace tracely
