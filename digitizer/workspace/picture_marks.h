#pragma once
// The marks on the displayed picture. Each operation sets opaque pixels of the displayed
// picture (drawing) or copies them back from the unmarked copy (erasing); pixels outside
// the picture are never touched. After each operation `Changed` is called with the
// picture rectangle that changed, so the view repaints only that area.
#include <QRect>
#include <QRgb>
#include <functional>
#include <vector>

#include "model/records.h"
#include "model/session.h"
#include "workspace/input_requests.h"

namespace tracely {

// The opaque picture colour of a colour of the work (0x00BBGGRR).
QRgb RgbOfColor(TColor color);

class TPictureMarks {
public:
    explicit TPictureMarks(TWorkPictures& pictures) : pictures_(pictures) {}

    // The arm length of crosses and strokes (settings "Point Size").
    void SetArmLength(int length) { armLength_ = length; }
    int ArmLength() const { return armLength_; }
    // The colour of DrawLine (the colour of the axis or curve being entered).
    void SetDrawingColor(TColor color) { drawingColor_ = color; }
    TColor DrawingColor() const { return drawingColor_; }

    void DrawCross(TColor color, int x, int y);
    void DrawVMark(TColor color, int x, int y);  // a stroke upwards
    void DrawHMark(TColor color, int x, int y);  // a stroke to the right
    void DrawLine(int x1, int y1, int x2, int y2);
    void EraseCross(int x, int y);
    void EraseVMark(int x, int y);
    void EraseHMark(int x, int y);
    void EraseSpanX(int x1, int y1, int y2, int x2);
    void EraseSpanY(int x1, int y1, int y2, int x2);

    // Carries out the requests of the input modes in order (a Line takes its colour as
    // the drawing colour).
    void Apply(const std::vector<TMarkRequest>& marks);

    std::function<void(const QRect&)> Changed;

private:
    class TPixelRun;
    void Mark(TMarkShape shape, bool restore, QRgb rgb, int x, int y);
    void Finish(const TPixelRun& run);

    TWorkPictures& pictures_;
    int armLength_ = 4;
    TColor drawingColor_ = 0;
};

}  // namespace tracely
