#pragma once
// Pictures of graphs with known truth for the extraction by colour: a frame, black
// text, a red antialiased curve of a known function, a blue one that crosses it, green
// round and square markers at known sub-pixel centres (two of them crossed by the blue
// curve), and grey grid lines drawn over all of it. Optionally passed through JPEG.
#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "curves/colour_extraction.h"

namespace tracely::test {

inline constexpr TRgb kRed{210, 30, 40};
inline constexpr TRgb kBlue{30, 70, 210};
inline constexpr TRgb kGreen{20, 150, 60};

inline QColor Q(TRgb c) { return QColor(c.R, c.G, c.B); }

struct TGraphPicture {
    QImage Image;
    QRect Frame;                              // the axes' box
    std::vector<QPointF> RedTruth;            // the red curve, sampled every 0.1 pixel
    std::vector<QPointF> BlueTruth;
    std::vector<QPointF> MarkerCentres;       // markers clear of the blue curve
    std::vector<QPointF> CrossedMarkerCentres;  // markers the blue curve runs over
};

inline double RedCurve(double x) { return 300 + 140 * std::sin((x - 60) / 95) + 30 * std::cos((x - 60) / 37); }
inline double BlueCurve(double x) { return 310 - 120 * std::sin((x - 60) / 120); }

// Distance of p from a densely sampled curve.
inline double DistanceTo(const std::vector<QPointF>& curve, QPointF p)
{
    double best = std::numeric_limits<double>::max();
    for (const QPointF& q : curve) best = std::min(best, std::hypot(q.x() - p.x(), q.y() - p.y()));
    return best;
}

// Coordinates of the picture are pixel indices: the painter is shifted by half a pixel
// so that a point drawn at (i, j) is centred on pixel (i, j).
inline TGraphPicture MakeGraphPicture(bool jpeg, double lineWidth = 1.6)
{
    TGraphPicture g;
    g.Image = QImage(900, 600, QImage::Format_ARGB32);
    g.Image.fill(Qt::white);
    g.Frame = QRect(QPoint(60, 40), QPoint(860, 560));
    QPainter p(&g.Image);
    p.translate(0.5, 0.5);

    p.setPen(QPen(Qt::black, 1));
    p.drawRect(g.Frame.adjusted(0, 0, -1, -1));
    p.setFont(QFont("Sans", 14));
    p.drawText(QPointF(620, 90), "Fig. 3 (n,2n) 14 MeV");

    p.setRenderHint(QPainter::Antialiasing);
    auto curve = [&](double (*f)(double), TRgb colour, std::vector<QPointF>& truth) {
        QPainterPath path;
        for (double x = 70; x <= 850; x += 0.1) {
            truth.emplace_back(x, f(x));
            if (truth.size() == 1) path.moveTo(truth.back());
            else path.lineTo(truth.back());
        }
        p.setPen(QPen(Q(colour), lineWidth, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    curve(RedCurve, kRed, g.RedTruth);

    p.setPen(Qt::NoPen);
    p.setBrush(Q(kGreen));
    int i = 0;
    for (double x = 110.3; x < 840; x += 61.7, ++i) {
        const double y = 500.4 - 0.21 * (x - 100) + 7.3 * std::sin(x);
        const QPointF c(x, y);
        if (i % 2 == 0) p.drawEllipse(c, 4.5, 4.5);
        else p.drawRect(QRectF(x - 4.5, y - 4.5, 9, 9));
        g.MarkerCentres.push_back(c);
    }
    // Two markers on the blue curve's way.
    for (double x : {400.2, 700.7}) {
        const QPointF c(x, BlueCurve(x) + 2.3);
        p.drawEllipse(c, 4.5, 4.5);
        g.CrossedMarkerCentres.push_back(c);
    }
    curve(BlueCurve, kBlue, g.BlueTruth);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(190, 190, 190), 1));
    for (int x = 140; x < 860; x += 80) p.drawLine(x, 41, x, 559);
    for (int y = 100; y < 560; y += 60) p.drawLine(61, y, 859, y);
    p.end();

    if (jpeg) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        g.Image.save(&buffer, "JPG", 85);
        g.Image = QImage::fromData(buffer.data(), "JPG").convertToFormat(QImage::Format_ARGB32);
    }
    return g;
}

}  // namespace tracely::test
