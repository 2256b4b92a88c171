/*
 * Lets the user pick a rotation angle on a slider and compare the picture with its turned copy
 * before accepting. Each slider move sets the angle, then the text, the small circle and the
 * preview are redrawn from it. The preview covers only the centred area chosen in the constructor,
 * while the full picture is turned once, on Accept. Every turn starts from the untouched source,
 * so successive angles do not add up. After Cancel the result is still the unturned picture.
 */
#include "workspace/ui/rot_dlg.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>
#include <QtMath>

#include "workspace/picture_transforms.h"
#include "workspace/transform_controls.h"

namespace tracely {
namespace {

// The small circle beside the angle: a radius at the angle, as the picture turns.
class AngleCircle : public QWidget {
public:
    explicit AngleCircle(QWidget* parent) : QWidget(parent) { setFixedSize(28, 28); }
    void SetAngle(float degrees)
    {
        degrees_ = degrees;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset keeps the 1.5 wide pen inside the widget: 28 pixels leave a circle 24 across,
        // with a radius of 12.
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        p.setPen(QPen(palette().windowText().color(), 1.5));
        p.drawEllipse(r);
        const double a = qDegreesToRadians(static_cast<double>(degrees_));
        const QPointF c = r.center();
        // Screen y grows downwards, so the sine is negated: 90 degrees gives (0, -12), a line
        // straight up.
        p.drawLine(c, c + QPointF(std::cos(a), -std::sin(a)) * (r.width() / 2));
    }

private:
    float degrees_ = 0.0f;
};

// Builds a captioned frame around a label of fixed size; the label is handed back through `box`,
// the frame as the return value.
QGroupBox* pictureBox(const char* caption, const char* name, QLabel*& box, QSize size, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    group->setAccessibleName(caption);
    box = new QLabel(group);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedSize(size);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(box);
    return group;
}

}  // namespace

TRotDlg::TRotDlg(const QImage& picture, QWidget* parent)
    : QDialog(parent), source_(picture), result_(picture)
{
    setObjectName("RotDlg");
    setWindowTitle("Rotation");

    // Both boxes show the picture at its own size, centred: a big scan shows its middle,
    // where the turn is judged against straight lines pixel by pixel.
    QSize box = source_.size().boundedTo(QSize(800, 800));
    // Two boxes must fit side by side: an available area of 1280 x 1024 allows (1280 - 80) / 2 =
    // 600 by 1024 - 200 = 824, and the limit above makes that 600 x 800.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        box = box.boundedTo(QSize(qMax(160, (avail.width() - 80) / 2), qMax(120, avail.height() - 200)));
    }
    // An empty picture would otherwise give boxes without any area.
    box = box.expandedTo(QSize(1, 1));
    // A picture 1000 wide in a box of 800 is shown from column 100.
    shownArea_ = QRect(QPoint((source_.width() - box.width()) / 2, (source_.height() - box.height()) / 2), box);

    auto* angleGroup = new QGroupBox("Angle", this);
    angleGroup->setAccessibleName("Angle");
    angleBar_ = new QSlider(Qt::Horizontal, angleGroup);
    angleBar_->setObjectName("Angle");
    angleBar_->setAccessibleName("Angle");
    angleBar_->setRange(kAngleGaugeMin, kAngleGaugeMax);
    angleBar_->setSingleStep(1);   // 0.1 degree
    angleBar_->setPageStep(10);    // 1 degree
    angleBar_->setValue(0);
    angleBar_->setMinimumWidth(360);
    angleLabel_ = new QLabel(kInitialAngleText, angleGroup);
    angleLabel_->setObjectName("AngLbl");
    // Room for a long text is kept from the start, so the slider does not change width as the
    // digits change.
    angleLabel_->setMinimumWidth(angleLabel_->fontMetrics().horizontalAdvance("-180.0 "));
    angleLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* circle = new AngleCircle(angleGroup);
    circle_ = circle;
    auto* angleLayout = new QHBoxLayout(angleGroup);
    angleLayout->addWidget(angleBar_, 1);
    angleLayout->addWidget(angleLabel_);
    angleLayout->addWidget(circle);

    auto* acceptBtn = new QPushButton("Accept", this);
    acceptBtn->setObjectName("AcceptBtn");
    acceptBtn->setDefault(true);
    auto* cancelBtn = new QPushButton("Cancel", this);
    cancelBtn->setObjectName("CancelBtn");
    connect(acceptBtn, &QPushButton::clicked, this, &TRotDlg::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &TRotDlg::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(angleGroup, 1);
    top->addWidget(acceptBtn);
    top->addWidget(cancelBtn);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(pictureBox("Source Image", "SrcImg", srcBox_, box, this));
    boxes->addWidget(pictureBox("Result Image", "DstImg", dstBox_, box, this));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(boxes);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border

    srcBox_->setPixmap(QPixmap::fromImage(ZoomedView(source_, 1.0, shownArea_)));
    // Connected after the slider has its start value, so the first preview is drawn by the
    // explicit call below.
    connect(angleBar_, &QSlider::valueChanged, this, &TRotDlg::AngleChange);
    ShowPreview();
    angleBar_->setFocus();
}

void TRotDlg::AngleChange(int position)
{
    // The angle is stored first because ShowPreview reads it from the field.
    angle_ = GaugeAngle(position);
    angleLabel_->setText(QString::fromStdString(AngleText(angle_)));
    // The field is a plain QWidget pointer because AngleCircle is known only in this file; the
    // cast holds as the constructor stores nothing else there.
    static_cast<AngleCircle*>(circle_)->SetAngle(angle_);
    ShowPreview();
}

// Only the shown part of the result is computed, each pixel exactly as the full result
// has it, so the preview follows the gauge on a picture of any size.
void TRotDlg::ShowPreview()
{
    dstBox_->setPixmap(QPixmap::fromImage(RotatedView(source_, angle_, 1.0, shownArea_)));
}

void TRotDlg::accept()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The result must be ready before QDialog::accept ends exec(), since the caller reads it right
    // after.
    result_ = RotatePicture(source_, angle_);
    QGuiApplication::restoreOverrideCursor();
    QDialog::accept();
}

}  // namespace tracely
