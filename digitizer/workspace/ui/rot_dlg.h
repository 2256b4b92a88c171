#pragma once
// "Rotation": turns a copy of the displayed picture by the angle of a gauge.
#include <QDialog>
#include <QImage>

class QLabel;
class QSlider;

namespace tracely {

class TRotDlg : public QDialog {
    Q_OBJECT
public:
    explicit TRotDlg(const QImage& picture, QWidget* parent = nullptr);
    // The turned picture at full resolution; meaningful after exec() returned Accepted.
    const QImage& Result() const { return result_; }
    // The angle in degrees the gauge gives (positive: counter-clockwise).
    float AngleDegrees() const { return angle_; }

    void accept() override;

private:
    void AngleChange(int position);
    void ShowPreview();

    QImage source_;
    QImage result_;
    float angle_ = 0.0f;
    QRect shownArea_;  // the part of the picture the boxes show, at its own size
    QSlider* angleBar_ = nullptr;
    QLabel* angleLabel_ = nullptr;
    QLabel* srcBox_ = nullptr;
    QLabel* dstBox_ = nullptr;
    QWidget* circle_ = nullptr;
};

}  // namespace tracely
