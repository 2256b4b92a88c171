// Renders a page of a PDF of a graph at 300 dpi through the digitizer's PDF pages (open,
// render, conversion to the work's picture format) and through Poppler's own pdftoppm
// on the same page (process start, open and render), and prints the best of several
// runs of each and their ratio. The PDF is made here with QPdfWriter.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "workspace/pdf_pages.h"

using namespace tracely;

namespace {

void WriteGraphPdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    QPainter p(&writer);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(70, 100, 460, 340);
    p.setPen(QPen(QColor(200, 200, 200), 0.5));
    for (int i = 1; i < 10; ++i) {
        p.drawLine(QPointF(frame.left() + i * 46, frame.top()), QPointF(frame.left() + i * 46, frame.bottom()));
        p.drawLine(QPointF(frame.left(), frame.top() + i * 34), QPointF(frame.right(), frame.top() + i * 34));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(frame);
    p.setFont(QFont("Sans", 9));
    for (int i = 0; i <= 10; i += 2) p.drawText(QPointF(frame.left() + i * 46 - 6, frame.bottom() + 14), QString::number(i * 10));
    p.drawText(QPointF(250, 470), "Energy (MeV)");
    for (int c = 0; c < 3; ++c) {
        QPainterPath path;
        for (int i = 0; i <= 460; ++i) {
            const QPointF q(frame.left() + i, frame.top() + 170 + (60 + 30 * c) * std::sin(i / (40.0 + 10 * c) + c));
            if (i == 0) path.moveTo(q);
            else path.lineTo(q);
        }
        p.setPen(QPen(QColor::fromHsv(120 * c, 220, 200), 1.2));
        p.drawPath(path);
        p.setBrush(QColor::fromHsv(120 * c, 220, 200));
        for (int i = 10; i < 460; i += 23) p.drawEllipse(QPointF(frame.left() + i, frame.top() + 60 + 80 * c + 20 * std::cos(i / 30.0)), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
    }
    for (int i = 0; i < 40; ++i) p.drawText(QPointF(70, 520 + i * 7.5), "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor.");
}

template <class F>
double Best(F f, int runs = 7)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() * 1e-9);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) {
        std::fprintf(stderr, "pdftoppm is not installed (Debian package poppler-utils)\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/graph.pdf";
    WriteGraphPdf(pdf);

    QSize size;
    const double ours = Best([&] {
        std::string error;
        auto doc = TPdfDocument::Open(pdf.toStdString(), error);
        const QImage img = doc ? doc->Render(1, 300, error) : QImage();
        if (img.isNull()) std::fprintf(stderr, "%s\n", error.c_str());
        size = img.size();
    });
    // pdftoppm writes the page to its standard output, here the null device, so that it
    // is timed without writing a file.
    const double theirs = Best([&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(pdftoppm, {"-r", "300", "-f", "1", "-l", "1", pdf});
        p.waitForFinished(-1);
    });
    std::printf("PDF page (A4 graph) at 300 dpi, %d x %d pixels (best of 7 runs)\n", size.width(), size.height());
    std::printf("  tracely %7.1f ms  pdftoppm %7.1f ms  ratio %.2f (goal <= 1.5)\n", ours * 1e3, theirs * 1e3, ours / theirs);
    return 0;
}
