/*
 * Turns a colour, a tolerance, a search mode and a region of the picture into new points of one
 * curve. The controls hold the settings, apart from the colour, which is kept in colour_; Params
 * gathers them, and Extract runs the search on the image from picture() and adds the result to the
 * curve in the session's work. The two checkable buttons do no picking or dragging themselves:
 * they signal their state, and PickColourAt and SetRegion release them when the picture has
 * answered. AboutToAddPoints goes out before the work changes and PointsAdded after everything
 * else is done.
 */
#include "curves/ui/colour_extract_dlg.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "axes/number_text.h"
#include "curves/point_rows.h"
#include "model/session.h"
#include "workspace/picture_marks.h"

namespace tracely {

namespace {

QSpinBox* Spin(QWidget* parent, const char* name, int lo, int hi, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    // The range goes in before the value: a new spin box runs from 0 to 99 and would cut a larger
    // start value to 99.
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

// A label naming `buddy` on screen and for screen readers.
QLabel* Caption(QWidget* parent, const char* text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    // The accessible name is the caption without its shortcut mark and colon, so "&Tolerance:" is
    // read out as "Tolerance".
    buddy->setAccessibleName(QString(text).remove('&').remove(':'));
    return l;
}

QGroupBox* Group(QWidget* parent, const char* name, const char* caption)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setAccessibleName(caption);
    return g;
}

// The rectangle between two corners given in any order, both included (QRect's own
// normalized() moves the edges of a rectangle given right to left by one pixel).
QRect Ordered(const QRect& r)
{
    // For example, corners (30, 5) and (10, 20) become (10, 5) and (30, 20), a rectangle 21 pixels
    // wide and 16 high.
    return QRect(QPoint(std::min(r.left(), r.right()), std::min(r.top(), r.bottom())),
                 QPoint(std::max(r.left(), r.right()), std::max(r.top(), r.bottom())));
}

}  // namespace

// The session and the marks are kept by reference and must outlive the dialog. The controls are
// all created before the first signal is connected, and the first values are filled in last.
TClrExtractDlg::TClrExtractDlg(TDigitizerSession& session, TPictureMarks& marks, int curveNo, QWidget* parent)
    : QDialog(parent), session_(session), marks_(marks), curveNo_(curveNo)
{
    setObjectName("ClrExtractDlg");
    setWindowTitle("Points by Colour");
    setModal(false);

    crvLbl_ = new QLabel(this);
    crvLbl_->setObjectName("CrvLbl");
    auto* clrGrp = Group(this, "ClrGrp", "Colour");
    clrBtn_ = new QPushButton(clrGrp);
    clrBtn_->setObjectName("ClrBtn");
    clrBtn_->setToolTip("Choose the colour of the curve");
    pickBtn_ = new QPushButton("&Pick on Picture", clrGrp);
    pickBtn_->setObjectName("PickBtn");
    pickBtn_->setCheckable(true);
    pickBtn_->setToolTip("Click the curve in the picture to take its colour");
    tolEdt_ = Spin(clrGrp, "TolEdt", 0, 255, kDefaultExtractTolerance);
    tolEdt_->setToolTip("Largest difference allowed in each of red, green and blue");
    auto* clrLayout = new QGridLayout(clrGrp);
    clrLayout->addWidget(clrBtn_, 0, 0);
    clrLayout->addWidget(pickBtn_, 0, 1);
    clrLayout->addWidget(Caption(clrGrp, "&Tolerance:", tolEdt_), 1, 0);
    clrLayout->addWidget(tolEdt_, 1, 1);

    auto* findGrp = Group(this, "FindGrp", "Find");
    modeCmbBx_ = new QComboBox(findGrp);
    modeCmbBx_->setObjectName("ModeCmbBx");
    modeCmbBx_->addItems({"Line", "Markers"});
    stepEdt_ = Spin(findGrp, "StepEdt", 1, 9999, 1);
    stepAxisCh_ = new QCheckBox("Step in &X-axis units:", findGrp);
    stepAxisCh_->setObjectName("StepAxisCh");
    stepAxisCh_->setToolTip("Points at whole multiples of the step along the curve's X axis (in decades on a logarithmic axis)");
    axisStepEdt_ = new QLineEdit(findGrp);
    axisStepEdt_->setObjectName("AxisStepEdt");
    // This field has a check box in place of a Caption label, so its accessible name is set by
    // hand.
    axisStepEdt_->setAccessibleName("Step in X-axis units");
    sizeMinEdt_ = Spin(findGrp, "SizeMinEdt", 1, 9999999, kDefaultMinBlobSize);
    sizeMaxEdt_ = Spin(findGrp, "SizeMaxEdt", 1, 9999999, kDefaultMaxBlobSize);
    auto* findLayout = new QGridLayout(findGrp);
    findLayout->addWidget(Caption(findGrp, "&Mode:", modeCmbBx_), 0, 0);
    findLayout->addWidget(modeCmbBx_, 0, 1, 1, 3);
    findLayout->addWidget(Caption(findGrp, "&Step (pixels):", stepEdt_), 1, 0);
    findLayout->addWidget(stepEdt_, 1, 1);
    findLayout->addWidget(stepAxisCh_, 2, 0);
    findLayout->addWidget(axisStepEdt_, 2, 1, 1, 3);
    findLayout->addWidget(Caption(findGrp, "Marker si&ze from:", sizeMinEdt_), 3, 0);
    findLayout->addWidget(sizeMinEdt_, 3, 1);
    findLayout->addWidget(Caption(findGrp, "t&o:", sizeMaxEdt_), 3, 2);
    findLayout->addWidget(sizeMaxEdt_, 3, 3);
    // These names must follow the Caption calls, which set names of their own: the second box
    // would otherwise be announced as just "to".
    sizeMinEdt_->setAccessibleName("Marker size from");
    sizeMaxEdt_->setAccessibleName("Marker size to");

    auto* rgnGrp = Group(this, "RgnGrp", "Region");
    const char* names[4] = {"RgnLeftEdt", "RgnTopEdt", "RgnRightEdt", "RgnBottomEdt"};
    const char* captions[4] = {"&Left:", "To&p:", "&Right:", "&Bottom:"};
    auto* rgnLayout = new QGridLayout(rgnGrp);
    for (int i = 0; i < 4; ++i) {
        // The range 0 to 0 is a placeholder until the picture's size is applied at the end of the
        // constructor. Index i gives row i / 2 and column pair i % 2, so left and top share the
        // first row, right and bottom the second.
        rgnEdt_[i] = Spin(rgnGrp, names[i], 0, 0, 0);
        rgnLayout->addWidget(Caption(rgnGrp, captions[i], rgnEdt_[i]), i / 2, 2 * (i % 2));
        rgnLayout->addWidget(rgnEdt_[i], i / 2, 2 * (i % 2) + 1);
    }
    auto* rgnAxesBtn = new QPushButton("&Axes Box", rgnGrp);
    rgnAxesBtn->setObjectName("RgnAxesBtn");
    rgnAxesBtn->setToolTip("The box of the basic points of the curve's axes");
    rgnDragBtn_ = new QPushButton("&Drag on Picture", rgnGrp);
    rgnDragBtn_->setObjectName("RgnDragBtn");
    rgnDragBtn_->setCheckable(true);
    rgnLayout->addWidget(rgnAxesBtn, 2, 0, 1, 2);
    rgnLayout->addWidget(rgnDragBtn_, 2, 2, 1, 2);

    resultLbl_ = new QLabel(this);
    resultLbl_->setObjectName("ResultLbl");
    resultLbl_->setWordWrap(true);
    // Room for the longest summary from the start: a wrapped text that arrives later
    // would squeeze the spin boxes instead of growing the dialog.
    resultLbl_->setMinimumHeight(4 * resultLbl_->fontMetrics().lineSpacing());
    resultLbl_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* extractBtn = new QPushButton("&Extract", this);
    extractBtn->setObjectName("ExtractBtn");
    extractBtn->setDefault(true);
    auto* closeBtn = new QPushButton("Close", this);
    closeBtn->setObjectName("CloseBtn");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(extractBtn);
    buttons->addWidget(closeBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(crvLbl_);
    layout->addWidget(clrGrp);
    layout->addWidget(findGrp);
    layout->addWidget(rgnGrp);
    layout->addWidget(resultLbl_);
    layout->addLayout(buttons);

    connect(clrBtn_, &QPushButton::clicked, this, &TClrExtractDlg::chooseColour);
    connect(pickBtn_, &QPushButton::toggled, this, &TClrExtractDlg::PickingColourChanged);
    connect(rgnDragBtn_, &QPushButton::toggled, this, &TClrExtractDlg::RegionDragChanged);
    connect(rgnAxesBtn, &QPushButton::clicked, this, &TClrExtractDlg::resetRegion);
    // Connected only now because addItems already changes the current index from none to 0; an
    // earlier connection would run modeChanged while the controls it switches don't exist yet.
    connect(modeCmbBx_, &QComboBox::currentIndexChanged, this, &TClrExtractDlg::modeChanged);
    connect(stepAxisCh_, &QCheckBox::toggled, this, &TClrExtractDlg::modeChanged);
    connect(extractBtn, &QPushButton::clicked, this, &TClrExtractDlg::Extract);
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::close);

    const QImage& pic = picture();
    // Even indexes are horizontal and odd ones vertical: an 800 by 600 picture gives limits 799
    // and 599, and an empty picture gives 0 instead of -1. This must come before resetRegion,
    // whose values would otherwise be cut to 0. The limits are read only here, so they hold for
    // the picture the dialog was opened on.
    for (int i = 0; i < 4; ++i) rgnEdt_[i]->setMaximum(std::max(0, (i % 2 == 0 ? pic.width() : pic.height()) - 1));
    SetColour(colour_);
    modeChanged();
    resetRegion();
    showCurve();
}

// Unmarked is used when it holds an image, Displayed otherwise. Colour picking, region limits and
// the search all come through here, so the picked colour is one that occurs in the image searched.
// The reference points into the session and must not be kept across a change of pictures.
const QImage& TClrExtractDlg::picture() const
{
    const TWorkPictures& p = session_.Pictures;
    return p.Unmarked.isNull() ? p.Displayed : p.Unmarked;
}

TExtractParams TClrExtractDlg::Params() const
{
    TExtractParams p;
    // The index follows the order of addItems in the constructor: 1 is "Markers", anything else
    // counts as "Line".
    p.Mode = modeCmbBx_->currentIndex() == 1 ? TExtractMode::Markers : TExtractMode::Line;
    p.Colour = colour_;
    p.Tolerance = tolEdt_->value();
    // The four boxes can be typed in independently, so left may exceed right or top exceed bottom;
    // Ordered puts the corners right.
    p.Region = Ordered(QRect(QPoint(rgnEdt_[0]->value(), rgnEdt_[1]->value()), QPoint(rgnEdt_[2]->value(), rgnEdt_[3]->value())));
    p.Step = stepEdt_->value();
    p.MinSize = sizeMinEdt_->value();
    p.MaxSize = sizeMaxEdt_->value();
    return p;
}

// The button's checked state is the only record of the mode, so unchecking it both ends the mode
// and signals that.
bool TClrExtractDlg::PickingColour() const { return pickBtn_->isChecked(); }
bool TClrExtractDlg::DraggingRegion() const { return rgnDragBtn_->isChecked(); }

// The number is set first because resetRegion and showCurve both read it. A region typed or
// dragged before is replaced, even when the number stays the same.
void TClrExtractDlg::SetCurve(int curveNo)
{
    curveNo_ = curveNo;
    resetRegion();
    showCurve();
}

void TClrExtractDlg::showCurve()
{
    const TGrphWork& w = session_.Work();
    // Curves are numbered from 1; a number outside 1 to CurveCount shows an empty name instead of
    // reading past the curves.
    const std::string name = curveNo_ >= 1 && curveNo_ <= w.CurveCount ? w.Curves[curveNo_].Name : std::string();
    // The name is filled in last, so a "%1" inside a curve's name is shown as it is and not taken
    // for a place marker.
    crvLbl_->setText(QString("Points go to curve %1: %2").arg(curveNo_).arg(QString::fromLatin1(name.c_str())));
}

void TClrExtractDlg::PickColourAt(int px, int py)
{
    const QImage& pic = picture();
    // A click outside the picture changes nothing and leaves the button down, so the next click
    // still picks.
    if (px < 0 || py < 0 || px >= pic.width() || py >= pic.height()) return;
    const QRgb c = pic.pixel(px, py);
    SetColour({qRed(c), qGreen(c), qBlue(c)});
    pickBtn_->setChecked(false);
}

void TClrExtractDlg::SetColour(TRgb colour)
{
    colour_ = colour;
    QPixmap swatch(16, 16);
    swatch.fill(QColor(colour.R, colour.G, colour.B));
    clrBtn_->setIcon(QIcon(swatch));
    clrBtn_->setText("#" + QString::fromStdString(HexColour(colour)));
    clrBtn_->setAccessibleName("Colour #" + QString::fromStdString(HexColour(colour)));
}

// The spin boxes cut each edge to the picture: with a width of 800, a left edge of -5 becomes 0
// and a right edge of 820 becomes 799. Releasing the button also ends a drag still pending when
// "Axes Box" sets the region.
void TClrExtractDlg::SetRegion(const QRect& region)
{
    const QRect r = Ordered(region);
    const int v[4] = {r.left(), r.top(), r.right(), r.bottom()};
    for (int i = 0; i < 4; ++i) rgnEdt_[i]->setValue(v[i]);
    rgnDragBtn_->setChecked(false);
}

void TClrExtractDlg::chooseColour()
{
    const QColor c = QColorDialog::getColor(QColor(colour_.R, colour_.G, colour_.B), this, "Curve Colour");
    // Cancelling the colour dialog returns an invalid colour, and the present one stays.
    if (c.isValid()) SetColour({c.red(), c.green(), c.blue()});
}

// Only enables and disables: the pixel step, the axis step and the marker sizes are never cleared,
// so they are back when the mode is switched again.
void TClrExtractDlg::modeChanged()
{
    const bool markers = modeCmbBx_->currentIndex() == 1;
    stepAxisCh_->setEnabled(!markers);
    stepEdt_->setEnabled(!markers && !stepAxisCh_->isChecked());
    axisStepEdt_->setEnabled(!markers && stepAxisCh_->isChecked());
    sizeMinEdt_->setEnabled(markers);
    sizeMaxEdt_->setEnabled(markers);
}

void TClrExtractDlg::resetRegion()
{
    const QImage& pic = picture();
    QRect r = DefaultExtractRegion(session_.Work(), curveNo_, pic);
    // Without a usable box from the curve's axes the whole picture is searched.
    if (r.isNull()) r = pic.rect();
    SetRegion(r);
}

void TClrExtractDlg::Extract()
{
    // Emptied first, so that every early return below leaves LastAdded empty.
    lastAdded_.reset();
    IMessages& messages = session_.Messages();
    TExtractParams params = Params();
    // The mode is tested too, because the check box keeps its tick while it is disabled for
    // markers.
    if (params.Mode == TExtractMode::Line && stepAxisCh_->isChecked()) {
        std::string error;
        double step = 0;
        if (!ParseNumber(axisStepEdt_->text().toLatin1().toStdString(), step)) {
            error = "The step in X-axis units is not a number";
        } else {
            params.Columns = AxisStepColumns(session_.Work(), curveNo_, step, params.Region, error);
        }
        if (!error.empty()) {
            resultLbl_->setText(QString::fromStdString(error));
            messages.ShowError(error);
            return;
        }
    }
    const TExtraction found = ExtractPoints(picture(), params);
    if (!found.Error.empty()) {
        resultLbl_->setText(QString::fromStdString(found.Error));
        messages.ShowError(found.Error);
        return;
    }
    if (found.Points.empty()) {
        const std::string text = "No point found in the region; left out: " + LeftOutSummary(found);
        resultLbl_->setText(QString::fromStdString(text));
        messages.ShowError(text);
        return;
    }
    // Listeners must write pending edits into the curve before the next line adds to it; a later
    // store would put the older rows over the new points.
    emit AboutToAddPoints(curveNo_);
    std::optional<TAddedPoints> added = AddExtractedPoints(session_.Work(), curveNo_, found.Points, messages);
    if (!added) return;
    const TCurve& curve = session_.Work().Curves[curveNo_];
    for (const TPnt& p : added->Points) {
        int x = 0, y = 0;
        // The point goes through its cell text and back to whole pixels, so the cross stands where
        // that text reads; a point whose text doesn't parse gets no cross.
        if (ParseCell(CellText(p), x, y)) marks_.DrawCross(curve.Color, x, y);
    }
    // Reads, for example, "12 points added to A (3 already in it); left out: ..."; the bracket is
    // dropped when the count is 0.
    std::string text = std::to_string(added->Points.size()) + " points added to " + curve.Name;
    if (added->AlreadyThere > 0) text += " (" + std::to_string(added->AlreadyThere) + " already in it)";
    text += "; left out: " + LeftOutSummary(found);
    resultLbl_->setText(QString::fromLatin1(text.c_str()));
    // Moved only after the text has read the points, and stored before the signal, so a listener
    // calling LastAdded sees this result.
    lastAdded_ = std::move(added);
    emit PointsAdded(*lastAdded_);
}

}  // namespace tracely
