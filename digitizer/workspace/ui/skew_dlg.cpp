/*
 * Lets the user set two skew factors, by text or by slider, and compare the picture with its
 * skewed copy before accepting. Whichever control changes, the factors are read from it, the
 * result view is refreshed and the other pair of controls is rewritten under a flag that stops the
 * echo. The two views call back into the dialog for the pixels they show, so a refresh always uses
 * the current factors. Their scroll bars are tied together. The full picture is skewed only on
 * Accept, from the untouched source; until then the result is a plain copy.
 */
#include "workspace/ui/skew_dlg.h"

#include <QAbstractScrollArea>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "workspace/picture_transforms.h"

namespace tracely {

// A scrolling view of a picture at a zoom factor, nearest neighbour, at the top left.
// It asks its render function only for the pixels on the screen.
class TZoomedPictureView : public QAbstractScrollArea {
public:
    using Render = std::function<QImage(double zoom, const QRect& view)>;

    TZoomedPictureView(QSize pictureSize, double zoom, Render render, QWidget* parent)
        : QAbstractScrollArea(parent), zoom_(zoom), render_(std::move(render))
    {
        // Rounded up so that a partly covered last pixel can still be reached: 101 pixels at zoom
        // 0.5 give 51, not 50.
        content_ = QSize(static_cast<int>(std::ceil(pictureSize.width() * zoom)),
                         static_cast<int>(std::ceil(pictureSize.height() * zoom)));
        horizontalScrollBar()->setSingleStep(16);
        verticalScrollBar()->setSingleStep(16);
        setFocusPolicy(Qt::StrongFocus);  // scrolled with the arrow keys
    }

    QSize Content() const { return content_; }
    void Refresh()
    {
        // The cache is matched by view rectangle alone, so a change of factors at the same scroll
        // position would go unseen unless the image is dropped here.
        cache_ = QImage();
        viewport()->update();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        const QSize vp = viewport()->size();
        // A picture smaller than the viewport gets a range of zero, which leaves nothing to
        // scroll.
        horizontalScrollBar()->setRange(0, qMax(0, content_.width() - vp.width()));
        verticalScrollBar()->setRange(0, qMax(0, content_.height() - vp.height()));
        horizontalScrollBar()->setPageStep(vp.width());
        verticalScrollBar()->setPageStep(vp.height());
    }
    // The distances are not needed: the whole viewport is repainted and paintEvent takes the
    // position from the scroll bars.
    void scrollContentsBy(int, int) override { viewport()->update(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), palette().dark());
        // The visible rectangle in zoomed picture coordinates, cut to the content: with content
        // 500 wide in a viewport of 800 it is 500 wide, and the rest keeps the dark fill.
        const QRect view = QRect(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                                 viewport()->size()).intersected(QRect(QPoint(0, 0), content_));
        if (view.isEmpty()) return;
        // A repaint at an unchanged position, as after another window has covered this one, reuses
        // the image.
        if (cache_.isNull() || cachedView_ != view) {
            cache_ = render_(zoom_, view);
            cachedView_ = view;
        }
        // The image already begins at the scroll position, so it is drawn at the viewport's corner
        // without an offset.
        p.drawImage(0, 0, cache_);
    }

private:
    double zoom_;
    Render render_;
    QSize content_;
    QImage cache_;
    // The rectangle cache_ was rendered for; it means nothing while cache_ is null.
    QRect cachedView_;
};

namespace {

QGroupBox* viewBox(const char* caption, const char* name, TZoomedPictureView* view, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    group->setAccessibleName(caption);
    view->setParent(group);
    view->setObjectName(name);
    view->setAccessibleName(caption);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(view);
    return group;
}

// Both sliders share one range and step, and their positions are turned into factors only by
// TSkewFactors.
QSlider* gauge(const char* name, const char* accessible, QWidget* parent)
{
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setAccessibleName(accessible);
    bar->setRange(kSkewGaugeMin, kSkewGaugeMax);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setMinimumWidth(240);
    return bar;
}

}  // namespace

TSkewDlg::TSkewDlg(const QImage& picture, double zoom, QWidget* parent)
    : QDialog(parent), source_(picture), result_(picture)
{
    setObjectName("SkewDlg");
    setWindowTitle("Skew Alignment");
    // Written as a negation so that NaN, which fails every comparison, is caught along with zero
    // and negative values; infinity needs the second test.
    if (!(zoom > 0) || !std::isfinite(zoom)) zoom = 1.0;

    srcView_ = new TZoomedPictureView(source_.size(), zoom,
        [this](double z, const QRect& view) { return ZoomedView(source_, z, view); }, this);
    // The factors are read at each call, not captured, so Refresh is enough to show new ones. The
    // view keeps the unskewed picture's size, which lets both views share scroll positions.
    dstView_ = new TZoomedPictureView(source_.size(), zoom,
        [this](double z, const QRect& view) { return SkewedView(source_, factors_.Fx(), factors_.Fy(), z, view); },
        this);
    // Both views scroll together, so the same part of the picture is compared.
    for (auto [a, b] : {std::pair{srcView_, dstView_}, std::pair{dstView_, srcView_}}) {
        // The connections run both ways but do not loop: setValue with the value a bar already has
        // emits nothing.
        connect(a->horizontalScrollBar(), &QScrollBar::valueChanged, b->horizontalScrollBar(), &QScrollBar::setValue);
        connect(a->verticalScrollBar(), &QScrollBar::valueChanged, b->verticalScrollBar(), &QScrollBar::setValue);
    }
    QSize viewSize = srcView_->Content() + QSize(4, 4);
    QSize limit(800, 800);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        limit = limit.boundedTo(QSize(qMax(200, (avail.width() - 80) / 2), qMax(150, avail.height() - 220)));
    }
    // With an available area of 1280 x 1024 the limit is 600 x 800, so content of 1000 x 300 asks
    // for 1004 x 304 and gets 600 x 304. Tiny pictures still get 120 x 90.
    viewSize = viewSize.boundedTo(limit).expandedTo(QSize(120, 90));
    srcView_->setMinimumSize(viewSize);
    dstView_->setMinimumSize(viewSize);

    auto* views = new QHBoxLayout;
    views->addWidget(viewBox("Source Image", "SrcImg", srcView_, this), 1);
    views->addWidget(viewBox("Result Image", "DstImg", dstView_, this), 1);

    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* fxLabel = new QLabel("Fx:", panel);
    auto* fyLabel = new QLabel("Fy:", panel);
    eFx_ = new QLineEdit(panel);
    eFx_->setObjectName("eFx");
    eFx_->setAccessibleName("Fx");
    eFy_ = new QLineEdit(panel);
    eFy_->setObjectName("eFy");
    eFy_->setAccessibleName("Fy");
    fxLabel->setBuddy(eFx_);
    fyLabel->setBuddy(eFy_);
    sbFx_ = gauge("sbFx", "Fx", panel);
    sbFy_ = gauge("sbFy", "Fy", panel);
    grid->addWidget(fxLabel, 0, 0);
    grid->addWidget(eFx_, 0, 1);
    grid->addWidget(sbFx_, 0, 2);
    grid->addWidget(fyLabel, 1, 0);
    grid->addWidget(eFy_, 1, 1);
    grid->addWidget(sbFy_, 1, 2);
    grid->setColumnStretch(2, 1);

    auto* acceptBtn = new QPushButton("Accept", this);
    acceptBtn->setObjectName("AcceptBtn");
    // QDialog buttons are auto-default unless told otherwise; with this off on both, Enter typed
    // in a factor field does not press one of them.
    acceptBtn->setAutoDefault(false);
    auto* cancelBtn = new QPushButton("Cancel", this);
    cancelBtn->setObjectName("CancelBtn");
    cancelBtn->setAutoDefault(false);
    connect(acceptBtn, &QPushButton::clicked, this, &TSkewDlg::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &TSkewDlg::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(panel, 1);
    bottom->addSpacing(16);
    bottom->addWidget(acceptBtn);
    bottom->addWidget(cancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(views, 1);
    layout->addLayout(bottom);

    updating_ = true;
    eFx_->setText(QString::fromStdString(TSkewFactors::FixedText(factors_.Fx())));
    eFy_->setText(QString::fromStdString(TSkewFactors::FixedText(factors_.Fy())));
    sbFx_->setValue(factors_.FxGauge());
    sbFy_->setValue(factors_.FyGauge());
    updating_ = false;

    // Connected only after the controls hold their first values, so filling them does not run the
    // handlers.
    connect(eFx_, &QLineEdit::textChanged, this, &TSkewDlg::EditChange);
    connect(eFy_, &QLineEdit::textChanged, this, &TSkewDlg::EditChange);
    connect(sbFx_, &QSlider::valueChanged, this, &TSkewDlg::GaugeChange);
    connect(sbFy_, &QSlider::valueChanged, this, &TSkewDlg::GaugeChange);
    eFx_->setFocus();
}

void TSkewDlg::EditChange()
{
    if (updating_) return;
    // When the texts are not accepted, for instance halfway through typing, the sliders and the
    // shown result stay as they are.
    if (!factors_.ReadEdits(eFx_->text().toStdString(), eFy_->text().toStdString())) return;
    ShowResult();
    // Without the flag, moving a slider would run GaugeChange, which reads the factors back from
    // the sliders and rewrites the text under the user's cursor.
    updating_ = true;
    sbFx_->setValue(factors_.FxGauge());
    sbFy_->setValue(factors_.FyGauge());
    updating_ = false;
}

void TSkewDlg::GaugeChange()
{
    if (updating_) return;
    factors_.ReadGauges(sbFx_->value(), sbFy_->value());
    ShowResult();
    // Without the flag, the first setText would run EditChange while the Fy field still holds its
    // old text, and that old value would be read back into the factors.
    updating_ = true;
    eFx_->setText(QString::fromStdString(TSkewFactors::GeneralText(factors_.Fx())));
    eFy_->setText(QString::fromStdString(TSkewFactors::GeneralText(factors_.Fy())));
    updating_ = false;
}

// The result view computes only what it shows; the full picture is made on Accept.
void TSkewDlg::ShowResult() { dstView_->Refresh(); }

void TSkewDlg::accept()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Computed before QDialog::accept, so that Result() is complete when exec() returns.
    result_ = SkewPicture(source_, factors_.Fx(), factors_.Fy());
    QGuiApplication::restoreOverrideCursor();
    QDialog::accept();
}

}  // namespace tracely
