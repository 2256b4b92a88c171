// tracely_make_example OUTDIR: draws the example graph, a figure in the style of a
// journal (a framed plot with ticks and labels, two data sets with error bars), and
// digitizes it as a user would: every axis point, tick and data point is a click given
// to the digitizer's input modes, tick values are typed into its value dialog, and the
// work is saved as a project file. Writes OUTDIR/T0001.png, OUTDIR/T0001.prj and
// OUTDIR/T0001-drawn.txt, the values the figure was drawn from (curve, EN, its error,
// cross section, its error; one point a line).
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "curves/curve_editor.h"
#include "model/project_file.h"
#include "model/session.h"
#include "model/stderr_messages.h"
#include "workspace/input_modes.h"
#include "workspace/picture_marks.h"

namespace {

using namespace tracely;

// The figure: 900 x 640 pixels, the plot frame from (110, 60) to (850, 540), EN from
// 0 to 10 MeV across it and the cross section from 0 to 500 mb up it.
constexpr int kWidth = 900, kHeight = 640;
constexpr int kLeft = 110, kRight = 850, kTop = 60, kBottom = 540;
constexpr double kMaxEn = 10.0, kMaxCs = 500.0;

double PixelX(double en) { return kLeft + en * (kRight - kLeft) / kMaxEn; }
double PixelY(double cs) { return kBottom - cs * (kBottom - kTop) / kMaxCs; }
int Round(double v) { return static_cast<int>(std::lround(v)); }

struct DataPoint {
    double en, cs, dEn, dCs;  // dEn 0: no X error bar
};

// "This work": cross sections with their uncertainties; "Ref. [12]": an earlier set
// measured with a wider energy spread.
const std::vector<DataPoint> kThisWork = {{1, 118, 0, 9},  {2, 187, 0, 12}, {3, 290, 0, 18},
                                          {4, 378, 0, 22}, {5, 392, 0, 24}, {6, 322, 0, 20},
                                          {7, 224, 0, 15}, {8, 148, 0, 11}, {9, 104, 0, 8}};
const std::vector<DataPoint> kEarlier = {{1.5, 140, 0.3, 16}, {3.0, 262, 0.3, 27}, {4.5, 365, 0.3, 35},
                                         {6.0, 300, 0.3, 30}, {7.5, 170, 0.3, 18}, {9.0, 95, 0.3, 12}};

void DrawErrorBars(QPainter& p, const DataPoint& d)
{
    const double x = PixelX(d.en), y = PixelY(d.cs);
    const double cap = 4;
    p.drawLine(QPointF(x, PixelY(d.cs - d.dCs)), QPointF(x, PixelY(d.cs + d.dCs)));
    p.drawLine(QPointF(x - cap, PixelY(d.cs + d.dCs)), QPointF(x + cap, PixelY(d.cs + d.dCs)));
    p.drawLine(QPointF(x - cap, PixelY(d.cs - d.dCs)), QPointF(x + cap, PixelY(d.cs - d.dCs)));
    if (d.dEn > 0) {
        p.drawLine(QPointF(PixelX(d.en - d.dEn), y), QPointF(PixelX(d.en + d.dEn), y));
        p.drawLine(QPointF(PixelX(d.en - d.dEn), y - cap), QPointF(PixelX(d.en - d.dEn), y + cap));
        p.drawLine(QPointF(PixelX(d.en + d.dEn), y - cap), QPointF(PixelX(d.en + d.dEn), y + cap));
    }
}

QImage DrawFigure()
{
    QImage img(kWidth, kHeight, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(kLeft, kTop, kRight - kLeft, kBottom - kTop);

    QFont font("DejaVu Sans", 11);
    p.setFont(font);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int i = 0; i <= 20; ++i) {  // every 0.5 MeV, labelled every 2
        const int x = Round(PixelX(i * 0.5));
        const int len = i % 4 == 0 ? 9 : (i % 2 == 0 ? 6 : 3);
        p.drawLine(x, kBottom, x, kBottom - len);
        p.drawLine(x, kTop, x, kTop + len);
        if (i % 4 == 0) p.drawText(QRect(x - 30, kBottom + 8, 60, 20), Qt::AlignHCenter, QString::number(i / 2));
    }
    for (int i = 0; i <= 10; ++i) {  // every 50 mb, labelled every 100
        const int y = Round(PixelY(i * 50.0));
        const int len = i % 2 == 0 ? 9 : 5;
        p.drawLine(kLeft, y, kLeft + len, y);
        p.drawLine(kRight, y, kRight - len, y);
        if (i % 2 == 0) p.drawText(QRect(kLeft - 60, y - 10, 50, 20), Qt::AlignRight | Qt::AlignVCenter,
                                   QString::number(i * 50));
    }
    QFont titleFont("DejaVu Sans", 13);
    p.setFont(titleFont);
    p.drawText(QRect(kLeft, kBottom + 34, kRight - kLeft, 24), Qt::AlignHCenter, "Neutron energy (MeV)");
    p.save();
    p.translate(34, (kTop + kBottom) / 2.0);
    p.rotate(-90);
    p.drawText(QRect(-150, -12, 300, 24), Qt::AlignHCenter, "Cross section (mb)");
    p.restore();
    p.drawText(QRect(kLeft, 18, kRight - kLeft, 28), Qt::AlignHCenter, "Fig. 3. Excitation function of the (n,p) reaction");

    p.setRenderHint(QPainter::Antialiasing, true);
    for (const DataPoint& d : kEarlier) {
        DrawErrorBars(p, d);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(PixelX(d.en) - 4.5, PixelY(d.cs) - 4.5, 9, 9));
    }
    for (const DataPoint& d : kThisWork) {
        DrawErrorBars(p, d);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(PixelX(d.en), PixelY(d.cs)), 4.5, 4.5);
    }

    // Legend.
    p.setFont(font);
    const int lx = kRight - 200, ly = kTop + 24;
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(lx, ly), 4.5, 4.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(lx - 4.5, ly + 24 - 4.5, 9, 9));
    p.drawText(QPoint(lx + 16, ly + 5), "This work");
    p.drawText(QPoint(lx + 16, ly + 29), "Ref. [12]");
    return img;
}

// The value dialog of the digitizer, answered with the values printed at the ticks.
struct TypedValues : IValueDialog {
    std::deque<std::string> values;
    std::string AskValue(const std::string&, const std::string&) override
    {
        std::string v = values.front();
        values.pop_front();
        return v;
    }
};

std::string Number(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

class Digitizer {
public:
    Digitizer(TDigitizerSession& s) : session_(s), modes_(s, dialog_), marks_(s.Pictures) {}

    void Click(double x, double y) { marks_.Apply(modes_.Click(Round(x), Round(y)).Marks); }
    void Press(bool isX, TAxisMode mode, TAxDiscr& axis) { marks_.Apply(modes_.PressAxisButton(isX, mode, axis).Marks); }
    void Press(TCurveMode mode) { marks_.Apply(modes_.PressCurveButton(mode).Marks); }

    // Clicks the two ends of an axis line and then its ticks, typing each tick's value.
    void Axis(bool isX, TAxDiscr& axis, QPointF start, QPointF end, const std::vector<std::pair<QPointF, double>>& ticks)
    {
        Press(isX, TAxisMode::Basic, axis);
        Click(start.x(), start.y());
        Click(end.x(), end.y());
        Press(isX, TAxisMode::Ticks, axis);
        for (const auto& [at, value] : ticks) {
            dialog_.values.push_back(Number(value));
            Click(at.x(), at.y());
        }
        Press(isX, TAxisMode::Ticks, axis);  // tick input ends
    }

    // Clicks every point of a data set and the upper end of its Y error bar (and the
    // right end of its X error bar) into curve n.
    void Curve(int n, const std::string& name, const std::vector<DataPoint>& points)
    {
        editor_.Load(session_.Work(), n);
        editor_.Name = name;
        editor_.XAxisIndex = 1;
        editor_.YAxisIndex = 1;
        modes_.AttachCurveEditor(&editor_);
        Press(TCurveMode::Point);
        for (const DataPoint& d : points) {
            Click(PixelX(d.en), PixelY(d.cs));
            if (d.dEn > 0) {
                Press(TCurveMode::ErrX);
                Click(PixelX(d.en + d.dEn), PixelY(d.cs));
            }
            Press(TCurveMode::ErrY);
            Click(PixelX(d.en), PixelY(d.cs + d.dCs));
        }
        marks_.Apply(modes_.StoreCurveEditor().Marks);
        modes_.AttachCurveEditor(nullptr);
    }

private:
    TDigitizerSession& session_;
    TypedValues dialog_;
    TInputModes modes_;
    TPictureMarks marks_;
    TCurveEditor editor_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tracely_make_example OUTDIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string out = std::string(argv[1]) + "/";

    const QImage figure = DrawFigure();
    if (!figure.save(QString::fromStdString(out + "T0001.png"))) {
        std::fprintf(stderr, "tracely_make_example: cannot write %sT0001.png\n", out.c_str());
        return 1;
    }

    StderrMessages messages;
    TDigitizerSession session(messages);
    session.ResetWork("T0001.png", 0);
    session.Pictures.Displayed = figure;
    session.Pictures.Unmarked = figure;
    TGrphWork& w = session.Work();
    w.EntryNo = "T0001";
    w.XVar = {"EN", "MEV", 0};
    w.YVar = {"DATA", "MB", 0};
    w.XAxisCount = 1;
    w.XAxes[1].InitAsNew(1);
    w.YAxisCount = 1;
    w.YAxes[1].InitAsNew(1);
    w.CurveCount = 2;

    Digitizer digitizer(session);
    std::vector<std::pair<QPointF, double>> xTicks, yTicks;
    for (int en = 0; en <= 10; en += 2) xTicks.push_back({QPointF(PixelX(en), kBottom), en});
    for (int cs = 0; cs <= 500; cs += 100) yTicks.push_back({QPointF(kLeft, PixelY(cs)), cs});
    digitizer.Axis(true, w.XAxes[1], QPointF(kLeft, kBottom), QPointF(kRight, kBottom), xTicks);
    digitizer.Axis(false, w.YAxes[1], QPointF(kLeft, kBottom), QPointF(kLeft, kTop), yTicks);
    digitizer.Curve(1, "This work", kThisWork);
    digitizer.Curve(2, "Ref. [12]", kEarlier);

    if (std::FILE* drawn = std::fopen((out + "T0001-drawn.txt").c_str(), "w")) {
        for (int c = 1; c <= 2; ++c)
            for (const DataPoint& d : c == 1 ? kThisWork : kEarlier)
                std::fprintf(drawn, "%d %g %g %g %g\n", c, d.en, d.dEn, d.cs, d.dCs);
        std::fclose(drawn);
    }

    session.ProjectFileName = out + "T0001.prj";
    return SaveProject(session) ? 0 : 1;
}
