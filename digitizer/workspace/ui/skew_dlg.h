#pragma once
// "Skew Alignment": skews a copy of the displayed picture by Fx and Fy.
#include <QDialog>
#include <QImage>

namespace tracely {

class TSkewDlg : public QDialog {
    Q_OBJECT
public:
    // `zoom` is the main view's zoom factor, at which both views show the picture.
    TSkewDlg(const QImage& picture, double zoom, QWidget* parent = nullptr);
    const QImage& Result() const { return result_; }

private:
    QImage source_;
    QImage result_;
};

}  // namespace tracely
