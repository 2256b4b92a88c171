/*
 * Builds the small display columns of the axis definition and fills them from point records. The
 * edits are read-only and show the stored strings unchanged, so a frame displays a point but never
 * alters it. RowCaptions repeats the frames' margins, spacing and row heights so that its labels
 * line up with their rows.
 */
#include "axes/ui/point_frames.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tracely {

namespace {

constexpr int kEditWidth = 62;

// The object name is the same in each frame of a kind, so a search by name has to start from the
// frame. The accessible name includes the frame's caption and tells them apart.
QLineEdit* ReadOnlyEdit(const QString& name, const QString& accessible, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFixedWidth(kEditWidth);
    e->setAlignment(Qt::AlignCenter);
    e->setAccessibleName(accessible);
    return e;
}

QLabel* Caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

// The length is passed explicitly, so a zero byte does not end the text early.
QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

std::string ToLatin1(const QString& s)
{
    const QByteArray b = s.toLatin1();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

TCrdFrm::TCrdFrm(const QString& caption, QWidget* parent) : QFrame(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    CaptionLbl = Caption(caption, this);
    XStrt = ReadOnlyEdit("XStrt", caption + " X", this);
    YStrt = ReadOnlyEdit("YStrt", caption + " Y", this);
    v->addWidget(CaptionLbl);
    v->addWidget(XStrt);
    v->addWidget(YStrt);
}

void TCrdFrm::Show(const TPnt& p)
{
    XStrt->setText(Latin1(p.X));
    YStrt->setText(Latin1(p.Y));
}

TSclPntFrm::TSclPntFrm(const QString& caption, QWidget* parent) : QFrame(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    CaptionLbl = Caption(caption, this);
    ValEdt = ReadOnlyEdit("ValEdt", caption + " value", this);
    XEdt = ReadOnlyEdit("XEdt", caption + " X", this);
    YEdt = ReadOnlyEdit("YEdt", caption + " Y", this);
    v->addWidget(CaptionLbl);
    v->addWidget(ValEdt);
    v->addWidget(XEdt);
    v->addWidget(YEdt);
}

void TSclPntFrm::Show(const TAxPnt& p)
{
    ValEdt->setText(Latin1(p.Value));
    XEdt->setText(Latin1(p.X));
    YEdt->setText(Latin1(p.Y));
}

TSclFrm::TSclFrm(QWidget* parent) : QFrame(parent)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    auto* lbl = new QLabel("Scale:", this);
    SclBx = new QComboBox(this);
    SclBx->setObjectName("SclBx");
    // Index 0 is linear and index 1 logarithmic. Filling the empty box selects the first entry, so
    // a new frame shows "Linear".
    SclBx->addItems({"Linear", "Logarithmic"});
    lbl->setBuddy(SclBx);
    h->addWidget(lbl);
    h->addWidget(SclBx, 1);
}

QWidget* RowCaptions(const QStringList& captions, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    // Must equal the spacing in TCrdFrm and TSclPntFrm, or the captions drift from their rows.
    v->setSpacing(2);
    // The blank first row stands beside the frames' captions.
    v->addWidget(new QLabel(QString(), w));
    for (const QString& c : captions) {
        auto* l = new QLabel(c, w);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A label is usually lower than an edit. Taking the height an edit asks for under the
        // current style makes each caption as tall as the row beside it.
        l->setMinimumHeight(QLineEdit().sizeHint().height());
        v->addWidget(l);
    }
    return w;
}

}  // namespace tracely
