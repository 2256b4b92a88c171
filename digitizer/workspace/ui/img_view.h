#pragma once
// The picture view: shows a picture of the session at the top left, scaled by the zoom
// with nearest-neighbour sampling, with scroll bars when it exceeds the view. It turns
// mouse positions into picture pixels and reports them; what a press means is decided
// by the window and the input modes. The view never copies the picture: it shows the
// session's own, so marks drawn into it are shown by repainting only their area.
#include <QAbstractScrollArea>
#include <QImage>
#include <vector>

#include "workspace/axis_readout.h"
#include "workspace/click_rules.h"
#include "workspace/view_geometry.h"

class QRubberBand;

namespace tracely {

class TImgView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TImgView(const QImage& picture, QWidget* parent = nullptr);

    // The zoom factor (ZoomOfGauge of the gauge).
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // The picture changed size or was replaced: the scroll bars follow, all is repainted.
    void PictureReplaced();
    // Repaints only the view area that shows the picture rectangle.
    void PictureAreaChanged(const QRect& pictureRect);

    // The geometry in force (zoom, scroll position, the screen's pixel ratio).
    TViewGeometry Geometry() const;
    // The picture pixel under a position of the viewport (logical coordinates).
    QPoint PixelAt(const QPointF& viewportPos) const;

    // Starts a rubber band at the last press, for a rectangle dragged with the left
    // button (the window asks for it when a press is to drag a region).
    void BeginRegionDrag();
    bool DraggingRegion() const { return band_ != nullptr; }

    // Lines painted over the picture in the view only, never into the picture (the axis
    // grid); an empty list paints none. Repaints when the lines changed.
    void SetOverlay(std::vector<TGridLine> lines);
    const std::vector<TGridLine>& Overlay() const { return overlay_; }

    // The keyboard's pointer, reported as the mouse reports it: moved to a viewport
    // position, or the left button pressed there.
    void PointerMovedTo(QPoint viewportPos);
    void LeftClickAt(QPoint viewportPos);

signals:
    void MouseEntered();
    void MouseLeft();
    void MouseMoved(int px, int py);
    // A button went down over the viewport at picture pixel (px, py); `global` is the
    // screen position of the mouse, where pop-ups open.
    void MousePressed(TMouseButton button, int px, int py, QPoint global);
    // Enter or Space with the view focused: the magnifier is asked for at the pixel under
    // the mouse (or the view's centre when the mouse is elsewhere), so that a point can
    // be taken with the keyboard.
    void KeyPick(int px, int py, QPoint global);
    // The rubber band was released: the picture pixels under its two corners.
    void RegionDragged(const QRect& pictureRect);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateScrollBars();
    void endRegionDrag();

    const QImage& picture_;
    double zoom_ = 1.0;
    QPoint lastPress_;  // viewport position of the last press
    QRubberBand* band_ = nullptr;  // while a region is dragged; a child of the viewport
    std::vector<TGridLine> overlay_;
};

}  // namespace tracely
