#include "workspace/picture_marks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tracely {

QRgb RgbOfColor(TColor color)
{
    const auto c = static_cast<std::uint32_t>(color);
    return qRgb(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu), static_cast<int>((c >> 16) & 0xFFu));
}

namespace {

bool Is32Bit(QImage::Format f)
{
    return f == QImage::Format_ARGB32 || f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// a / n rounded to the nearest integer, halves away from zero (n > 0).
std::int64_t RoundedQuotient(std::int64_t a, std::int64_t n)
{
    return a >= 0 ? (2 * a + n) / (2 * n) : -((-2 * a + n) / (2 * n));
}

}  // namespace

// One run of pixel work on the displayed picture: every pixel goes through set() or
// restore(), which skip pixels outside the picture and collect the changed area.
class TPictureMarks::TPixelRun {
public:
    explicit TPixelRun(TWorkPictures& p)
        : shown_(p.Displayed), clean_(p.Unmarked), w_(p.Displayed.width()), h_(p.Displayed.height())
    {
        fast_ = Is32Bit(shown_.format());
        fastCopy_ = fast_ && clean_.format() == shown_.format();
    }

    int Width() const { return w_; }
    int Height() const { return h_; }

    // The rows [ya, yb] and columns [xa, xb] clipped to the picture; false when empty.
    bool Clip(std::int64_t& xa, std::int64_t& xb, std::int64_t& ya, std::int64_t& yb) const
    {
        xa = std::max<std::int64_t>(xa, 0);
        ya = std::max<std::int64_t>(ya, 0);
        xb = std::min<std::int64_t>(xb, w_ - 1);
        yb = std::min<std::int64_t>(yb, h_ - 1);
        return xa <= xb && ya <= yb;
    }

    void FillRect(QRgb rgb, std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb)
    {
        if (!Clip(xa, xb, ya, yb)) return;
        for (auto y = ya; y <= yb; ++y) {
            if (fast_) {
                QRgb* line = reinterpret_cast<QRgb*>(shown_.scanLine(static_cast<int>(y)));
                std::fill(line + xa, line + xb + 1, rgb);
            } else {
                for (auto x = xa; x <= xb; ++x) shown_.setPixel(static_cast<int>(x), static_cast<int>(y), rgb);
            }
        }
        Touch(xa, xb, ya, yb);
    }

    // Copies the area back from the unmarked picture, where that picture has pixels.
    void RestoreRect(std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb)
    {
        xb = std::min<std::int64_t>(xb, clean_.width() - 1);
        yb = std::min<std::int64_t>(yb, clean_.height() - 1);
        if (!Clip(xa, xb, ya, yb)) return;
        for (auto y = ya; y <= yb; ++y) {
            if (fastCopy_) {
                const QRgb* from = reinterpret_cast<const QRgb*>(clean_.constScanLine(static_cast<int>(y)));
                QRgb* to = reinterpret_cast<QRgb*>(shown_.scanLine(static_cast<int>(y)));
                std::copy(from + xa, from + xb + 1, to + xa);
            } else {
                for (auto x = xa; x <= xb; ++x)
                    shown_.setPixel(static_cast<int>(x), static_cast<int>(y),
                                    clean_.pixel(static_cast<int>(x), static_cast<int>(y)));
            }
        }
        Touch(xa, xb, ya, yb);
    }

    void Set(QRgb rgb, std::int64_t x, std::int64_t y) { FillRect(rgb, x, x, y, y); }
    void Restore(std::int64_t x, std::int64_t y) { RestoreRect(x, x, y, y); }

    QRect Changed() const { return changed_; }

private:
    void Touch(std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb)
    {
        changed_ |= QRect(QPoint(static_cast<int>(xa), static_cast<int>(ya)),
                          QPoint(static_cast<int>(xb), static_cast<int>(yb)));
    }

    QImage& shown_;
    const QImage& clean_;
    int w_, h_;
    bool fast_ = false;
    bool fastCopy_ = false;
    QRect changed_;
};

void TPictureMarks::Finish(const TPixelRun& run)
{
    if (!run.Changed().isEmpty() && Changed) Changed(run.Changed());
}

// The pixels of a mark shape: a cross, an upward or a rightward stroke. `restore`
// copies them back from the unmarked picture, else they are set to `rgb`.
void TPictureMarks::Mark(TMarkShape shape, bool restore, QRgb rgb, int x, int y)
{
    TPixelRun run(pictures_);
    const std::int64_t arm = std::max(armLength_, 0);
    const std::int64_t X = x, Y = y;
    auto rect = [&](std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb) {
        if (restore) run.RestoreRect(xa, xb, ya, yb);
        else run.FillRect(rgb, xa, xb, ya, yb);
    };
    switch (shape) {
    case TMarkShape::Cross:
        rect(X - arm, X + arm, Y, Y);
        rect(X, X, Y - arm, Y + arm);
        break;
    case TMarkShape::VMark: rect(X, X, Y - arm, Y); break;
    case TMarkShape::HMark: rect(X, X + arm, Y, Y); break;
    default: break;
    }
    Finish(run);
}

void TPictureMarks::DrawCross(TColor color, int x, int y) { Mark(TMarkShape::Cross, false, RgbOfColor(color), x, y); }
void TPictureMarks::DrawVMark(TColor color, int x, int y) { Mark(TMarkShape::VMark, false, RgbOfColor(color), x, y); }
void TPictureMarks::DrawHMark(TColor color, int x, int y) { Mark(TMarkShape::HMark, false, RgbOfColor(color), x, y); }
void TPictureMarks::EraseCross(int x, int y) { Mark(TMarkShape::Cross, true, 0, x, y); }
void TPictureMarks::EraseVMark(int x, int y) { Mark(TMarkShape::VMark, true, 0, x, y); }
void TPictureMarks::EraseHMark(int x, int y) { Mark(TMarkShape::HMark, true, 0, x, y); }

// The line takes one pixel per step along its longer direction, the other coordinate
// rounded to the nearest pixel; only the steps that fall inside the picture are walked,
// so a far-away end point costs nothing.
void TPictureMarks::DrawLine(int x1, int y1, int x2, int y2)
{
    TPixelRun run(pictures_);
    const QRgb rgb = RgbOfColor(drawingColor_);
    const std::int64_t dx = std::int64_t(x2) - x1, dy = std::int64_t(y2) - y1;
    const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    if (n == 0) {
        run.Set(rgb, x1, y1);
        Finish(run);
        return;
    }
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t start = xMajor ? x1 : y1;
    const std::int64_t step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t limit = (xMajor ? run.Width() : run.Height()) - 1;
    // Steps t whose major coordinate start + step * t lies in [0, limit].
    std::int64_t tLow = 0, tHigh = n;
    if (step > 0) {
        tLow = std::max(tLow, -start);
        tHigh = std::min(tHigh, limit - start);
    } else {
        tLow = std::max(tLow, start - limit);
        tHigh = std::min(tHigh, start);
    }
    for (std::int64_t t = tLow; t <= tHigh; ++t)
        run.Set(rgb, x1 + RoundedQuotient(t * dx, n), y1 + RoundedQuotient(t * dy, n));
    Finish(run);
}

// The line between the basic points of an X axis: the start point and, for every column
// between the two points, the rows between them. Points entered right to left or with
// the end above the start are erased alike.
void TPictureMarks::EraseSpanX(int x1, int y1, int y2, int x2)
{
    TPixelRun run(pictures_);
    run.Restore(x1, y1);
    const std::int64_t xa = std::min(x1, x2), xb = std::max(x1, x2);
    if (xb > xa + 1) run.RestoreRect(xa + 1, xb - 1, std::min(y1, y2), std::max(y1, y2));
    Finish(run);
}

// The same for a Y axis: both points and, for every row between them, the columns
// between them.
void TPictureMarks::EraseSpanY(int x1, int y1, int y2, int x2)
{
    TPixelRun run(pictures_);
    run.Restore(x1, y1);
    run.Restore(x2, y2);
    const std::int64_t ya = std::min(y1, y2), yb = std::max(y1, y2);
    if (yb > ya + 1) run.RestoreRect(std::min(x1, x2), std::max(x1, x2), ya + 1, yb - 1);
    Finish(run);
}

void TPictureMarks::Apply(const std::vector<TMarkRequest>& marks)
{
    for (const TMarkRequest& m : marks) {
        const bool draw = m.Op == TMarkOp::Draw;
        switch (m.Shape) {
        case TMarkShape::Cross: draw ? DrawCross(m.Color, m.X, m.Y) : EraseCross(m.X, m.Y); break;
        case TMarkShape::VMark: draw ? DrawVMark(m.Color, m.X, m.Y) : EraseVMark(m.X, m.Y); break;
        case TMarkShape::HMark: draw ? DrawHMark(m.Color, m.X, m.Y) : EraseHMark(m.X, m.Y); break;
        case TMarkShape::Line:
            if (draw) {
                SetDrawingColor(m.Color);
                DrawLine(m.X, m.Y, m.X2, m.Y2);
            }
            break;
        case TMarkShape::SpanX:
            if (!draw) EraseSpanX(m.X, m.Y, m.Y2, m.X2);
            break;
        case TMarkShape::SpanY:
            if (!draw) EraseSpanY(m.X, m.Y, m.Y2, m.X2);
            break;
        }
    }
}

}  // namespace tracely
