#pragma once
// "Points by Colour": finds a curve's points by its colour in the picture and adds them
// to the curve shown on the "Curves" page. The dialog stays open beside the picture
// (not modal), since the colour and the region are taken from the picture itself:
// while "Pick on Picture" is down the view hands its next click to PickColourAt, and
// while "Drag on Picture" is down the rectangle dragged to SetRegion.
//
// Before adding, the dialog asks the curve panel to store its editor into the curve
// (AboutToAddPoints); afterwards it draws the new points' marks and reports what it
// added (PointsAdded), for the panel to load the curve again and for undo.
#include <QDialog>
#include <QRect>

#include "curves/colour_extraction.h"
#include "curves/extracted_points.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tracely {

class TDigitizerSession;
class TPictureMarks;

class TClrExtractDlg : public QDialog {
    Q_OBJECT
public:
    TClrExtractDlg(TDigitizerSession& session, TPictureMarks& marks, int curveNo, QWidget* parent = nullptr);

    int CurveNo() const { return curveNo_; }
    // The parameters as the controls show them (a step in X-axis units is turned into
    // columns by Extract).
    TExtractParams Params() const;
    bool PickingColour() const;
    bool DraggingRegion() const;
    // What the last "Extract" added; empty before the first one or after a refusal.
    const std::optional<TAddedPoints>& LastAdded() const { return lastAdded_; }

public slots:
    // The curve the points go to; the region becomes the box of its axes.
    void SetCurve(int curveNo);
    // The colour of picture pixel (px, py) (a click on the picture while picking).
    void PickColourAt(int px, int py);
    void SetColour(tracely::TRgb colour);
    // The region in picture pixels (dragged on the picture, or typed).
    void SetRegion(const QRect& region);
    // "Extract".
    void Extract();

signals:
    void PickingColourChanged(bool on);
    void RegionDragChanged(bool on);
    void AboutToAddPoints(int curveNo);
    void PointsAdded(const tracely::TAddedPoints& added);

private:
    const QImage& picture() const;
    void chooseColour();
    void modeChanged();
    void resetRegion();
    void showCurve();

    TDigitizerSession& session_;
    TPictureMarks& marks_;
    int curveNo_;
    TRgb colour_{0, 0, 0};
    std::optional<TAddedPoints> lastAdded_;

    QPushButton* clrBtn_;
    QPushButton* pickBtn_;
    QSpinBox* tolEdt_;
    QComboBox* modeCmbBx_;
    QSpinBox* stepEdt_;
    QCheckBox* stepAxisCh_;
    QLineEdit* axisStepEdt_;
    QSpinBox* sizeMinEdt_;
    QSpinBox* sizeMaxEdt_;
    QSpinBox* rgnEdt_[4];  // left, top, right, bottom
    QPushButton* rgnDragBtn_;
    QLabel* resultLbl_;
    QLabel* crvLbl_;
};

}  // namespace tracely
