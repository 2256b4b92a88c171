#pragma once
// "Skew Alignment": skews a copy of the displayed picture by Fx and Fy.
#include <QDialog>
#include <QImage>

#include "workspace/transform_controls.h"

class QLineEdit;
class QSlider;

namespace tracely {

class TZoomedPictureView;

class TSkewDlg : public QDialog {
    Q_OBJECT
public:
    // `zoom` is the main view's zoom factor, at which both views show the picture.
    TSkewDlg(const QImage& picture, double zoom, QWidget* parent = nullptr);
    // The skewed picture at full resolution; meaningful after exec() returned Accepted.
    const QImage& Result() const { return result_; }
    const TSkewFactors& Factors() const { return factors_; }

    void accept() override;

private:
    void EditChange();
    void GaugeChange();
    void ShowResult();

    QImage source_;
    QImage result_;
    TSkewFactors factors_;
    // Set while the dialog writes into its own controls, so that they do not feed back.
    bool updating_ = false;
    QLineEdit* eFx_ = nullptr;
    QLineEdit* eFy_ = nullptr;
    QSlider* sbFx_ = nullptr;
    QSlider* sbFy_ = nullptr;
    TZoomedPictureView* srcView_ = nullptr;
    TZoomedPictureView* dstView_ = nullptr;
};

}  // namespace tracely
