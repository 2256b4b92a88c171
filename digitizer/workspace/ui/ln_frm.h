#pragma once
// The magnifier: a borderless square of cells around a picture pixel, opened at the
// mouse. A left click on a cell closes it with that cell's offset; the right or middle
// button closes it without one; Shift with the left button drags it. From the keyboard
// the arrow keys move the chosen cell, Enter takes it and Esc leaves.
#include <QDialog>
#include <QImage>
#include <QPoint>

#include "workspace/click_rules.h"
#include "workspace/magnifier_geometry.h"

namespace tracely {

class TLnFrm : public QDialog {
    Q_OBJECT
public:
    // The cells around picture pixel (x, y), the form's top-left corner at `topLeft`
    // (screen coordinates; moved inside the screen when it would leave it).
    TLnFrm(const QImage& picture, int x, int y, const TMagnifierGeometry& geometry, QPoint topLeft,
           QWidget* parent = nullptr);

    // The offset of the chosen cell, after exec() returned Accepted.
    int Dx() const { return dx_; }
    int Dy() const { return dy_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TMagnifierGeometry geometry_;
    QImage cells_;
    int dx_ = 0, dy_ = 0;  // the chosen cell; the keyboard moves it
    bool dragging_ = false;
    QPoint grab_;          // the mouse position (global) where the drag began
    QPoint grabTopLeft_;
};

// The magnifier of the window's picture view.
class QtMagnifier : public IMagnifier {
public:
    QtMagnifier(const QImage& picture, QWidget* parent) : picture_(picture), parent_(parent) {}
    // The cells ("Qnt_len", "Size_len") and where the next magnifier opens.
    void SetCells(int radius, int cellSize) { radius_ = radius, cellSize_ = cellSize; }
    void SetPosition(QPoint global) { position_ = global; }

    bool Magnify(int x, int y, int& dx, int& dy) override;

private:
    const QImage& picture_;
    QWidget* parent_;
    int radius_ = 12, cellSize_ = 9;
    QPoint position_;
};

// `topLeft` moved so that a window of `size` lies inside the screen there.
QPoint KeepOnScreen(QPoint topLeft, QSize size);

}  // namespace tracely
