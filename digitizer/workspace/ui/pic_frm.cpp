/*
 * Paints the program's title panel and puts it into two windows, the splash form and the About
 * dialog. The panel draws everything in its paint event at absolute pixel positions, so it relies
 * on its fixed size. Each window creates its own panel as a child and lays it out above a label or
 * a button.
 */
#include "workspace/ui/pic_frm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tracely {

TPicFrm::TPicFrm(QWidget* parent) : QFrame(parent)
{
    setObjectName("PicFrm");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setFixedSize(380, 200);
    // The texts are painted, not held in labels, so assistive tools get them from here.
    setAccessibleName("Tracely");
    setAccessibleDescription(QString("%1, %2").arg(kPurposeLine, kVersionLine));
}

void TPicFrm::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(0xC0, 0xDC, 0xC0));
    shade.setColorAt(1, QColor(0x5E, 0x8C, 0x6A));
    p.fillRect(rect(), shade);

    // A small curve with points, the thing the program is for.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x40, 0x30), 2));
    p.drawLine(24, 170, 24, 40);
    p.drawLine(24, 170, 150, 170);
    p.setPen(QPen(QColor(0xC8, 0x30, 0x30), 2));
    // Widget y grows downwards, so the falling values draw a rising curve. The 6 below must match
    // the number of points.
    const QPointF curve[] = {{34, 150}, {54, 120}, {74, 104}, {94, 74}, {114, 66}, {134, 52}};
    p.drawPolyline(curve, 6);
    for (const QPointF& c : curve) {
        p.drawLine(c + QPointF(-4, 0), c + QPointF(4, 0));
        p.drawLine(c + QPointF(0, -4), c + QPointF(0, 4));
    }

    p.setPen(QColor(0x10, 0x20, 0x18));
    QFont title = font();
    title.setPointSize(24);
    title.setBold(true);
    p.setFont(title);
    // The texts start at x = 160, clear of the axis ending at 150; the width of 380 - 170 = 210
    // leaves 10 pixels free on the right.
    p.drawText(QRect(160, 28, width() - 170, 44), Qt::AlignLeft | Qt::AlignVCenter, "Tracely");
    QFont body = font();
    body.setPointSize(10);
    p.setFont(body);
    p.drawText(QRect(160, 80, width() - 170, 40), Qt::AlignLeft | Qt::TextWordWrap, kPurposeLine);
    p.drawText(QRect(160, 122, width() - 170, 20), Qt::AlignLeft, kVersionLine);
    QFont small = font();
    small.setPointSize(8);
    p.setFont(small);
    p.drawText(QRect(160, 150, width() - 170, 40), Qt::AlignLeft | Qt::TextWordWrap,
               "Built with Qt and libjpeg-turbo");
    // The base class draws the raised border last, because the shading fills the whole rectangle
    // and would cover it.
    QFrame::paintEvent(event);
}

TSplshFrm::TSplshFrm() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("SplshFrm");
    setWindowTitle("Tracely 3.5");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(new TPicFrm(this));
    auto* loading = new QLabel("Loading...", this);
    loading->setObjectName("LdLbl");
    loading->setAlignment(Qt::AlignCenter);
    layout->addWidget(loading);
    setEnabled(false);
    // The size must be settled before the move, which subtracts the form's own centre from the
    // screen's. Without a primary screen the placing is left to the system.
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TAbtDlg::TAbtDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("AbtDlg");
    setWindowTitle("About Tracely 3.0");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TPicFrm(this));
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // Taken once the layout is complete, so that the hint covers both panel and button; the user
    // cannot resize the dialog.
    setFixedSize(sizeHint());
}

}  // namespace tracely
