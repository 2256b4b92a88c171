#pragma once
// "Rotation": turns a copy of the displayed picture by the angle of a gauge.
#include <QDialog>
#include <QImage>

namespace tracely {

class TRotDlg : public QDialog {
    Q_OBJECT
public:
    explicit TRotDlg(const QImage& picture, QWidget* parent = nullptr);
    // The turned picture; meaningful after exec() returned Accepted.
    const QImage& Result() const { return result_; }

private:
    QImage source_;
    QImage result_;
};

}  // namespace tracely
