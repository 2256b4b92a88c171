#include "curves/colour_extraction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numeric>

#include "axes/number_text.h"
#include "curves/point_rows.h"
#include "model/work.h"

namespace tracely {

namespace {

// How far around a run or blob another colour counts as touching it: the antialiased
// fringe between two curves is up to two pixels wide.
constexpr int kTouchMargin = 2;
// Pixels beyond each end of a column run that may hold its antialiased fringe.
constexpr int kFringe = 2;
// Farther than this from the background in some channel a pixel is drawn, not paper.
constexpr int kBackgroundNoise = 40;
// How far (in pixels) a run may lie from where the trace leads and still continue it:
// a base, and a growth per column since the last point taken.
constexpr double kJumpBase = 3.0;
constexpr double kJumpPerColumn = 2.0;

const std::uint32_t* Row(const QImage& img, int y) { return reinterpret_cast<const std::uint32_t*>(img.constScanLine(y)); }

// One byte per pixel of a row: 1 where it has the curve's colour (TColourClasses::
// Matches). Written so that the compiler vectorises it; this is the one pass every
// mode makes over the region.
int MatchRow(const std::uint32_t* px, int n, const TColourClasses& classes, std::uint8_t* mask)
{
    const TRgb c = classes.Curve();
    const int tol = classes.Tolerance();
    const unsigned t2 = 2u * static_cast<unsigned>(tol);
    const unsigned r0 = static_cast<unsigned>(tol - c.R), g0 = static_cast<unsigned>(tol - c.G),
                   b0 = static_cast<unsigned>(tol - c.B);
    const int wr = classes.WR, wg = classes.WG, wb = classes.WB, th = classes.Threshold;
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = px[i];
        const int r = static_cast<int>((p >> 16) & 0xFFu), g = static_cast<int>((p >> 8) & 0xFFu),
                  b = static_cast<int>(p & 0xFFu);
        const unsigned m = static_cast<unsigned>(static_cast<unsigned>(r) + r0 <= t2) &
                           static_cast<unsigned>(static_cast<unsigned>(g) + g0 <= t2) &
                           static_cast<unsigned>(static_cast<unsigned>(b) + b0 <= t2) &
                           static_cast<unsigned>(wr * r + wg * g + wb * b >= th);
        mask[i] = static_cast<std::uint8_t>(m);
        count += static_cast<int>(m);
    }
    return count;
}

std::uint64_t Load8(const std::uint8_t* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The region's commonest colour, from a grid of at most about 65536 samples binned by
// the upper four bits of each channel; the mean of the samples in the fullest bin.
TRgb EstimateBackground(const QImage& img, const QRect& r)
{
    const double area = static_cast<double>(r.width()) * r.height();
    const int stride = std::max(1, static_cast<int>(std::sqrt(area / 65536.0)));
    std::vector<int> hist(4096, 0);
    auto bin = [](std::uint32_t p) { return static_cast<int>(((p >> 12) & 0xF00u) | ((p >> 8) & 0xF0u) | ((p >> 4) & 0xFu)); };
    for (int y = r.top(); y <= r.bottom(); y += stride) {
        const std::uint32_t* row = Row(img, y);
        for (int x = r.left(); x <= r.right(); x += stride) ++hist[static_cast<std::size_t>(bin(row[x]))];
    }
    const int best = static_cast<int>(std::max_element(hist.begin(), hist.end()) - hist.begin());
    long long sr = 0, sg = 0, sb = 0, n = 0;
    for (int y = r.top(); y <= r.bottom(); y += stride) {
        const std::uint32_t* row = Row(img, y);
        for (int x = r.left(); x <= r.right(); x += stride) {
            if (bin(row[x]) != best) continue;
            const TRgb c = RgbOfPixel(row[x]);
            sr += c.R;
            sg += c.G;
            sb += c.B;
            ++n;
        }
    }
    if (n == 0) return {255, 255, 255};
    return {static_cast<int>((sr + n / 2) / n), static_cast<int>((sg + n / 2) / n), static_cast<int>((sb + n / 2) / n)};
}

// Whether another colour lies within the margin of the rectangle x0..x1, y0..y1.
bool TouchedByOther(const QImage& img, const TColourClasses& classes, int x0, int x1, int y0, int y1)
{
    const int left = std::max(0, x0 - kTouchMargin), right = std::min(img.width() - 1, x1 + kTouchMargin);
    const int top = std::max(0, y0 - kTouchMargin), bottom = std::min(img.height() - 1, y1 + kTouchMargin);
    for (int y = top; y <= bottom; ++y) {
        const std::uint32_t* row = Row(img, y);
        for (int x = left; x <= right; ++x)
            if (classes.IsOtherColour(RgbOfPixel(row[x]))) return true;
    }
    return false;
}

// Drawn but not another colour, and not the background: a grey or black grid or axis
// line, or text. Such a line drawn over the curve cuts its runs and blobs.
bool GridLike(const TColourClasses& classes, TRgb p)
{
    const TRgb b = classes.Background();
    const int d = std::max({std::abs(p.R - b.R), std::abs(p.G - b.G), std::abs(p.B - b.B)});
    return d > kBackgroundNoise && !classes.Matches(p) && !classes.IsOtherColour(p);
}

// The match bytes of the region: 1 for a pixel of the curve's colour, 2 for a pixel of
// a grid or axis line that bridges a gap of at most two pixels between such pixels
// along a row or a column (the curve runs on under the line), 0 for anything else.
// Made in two passes over the region's rows: the matches, then the bridges.
class TMatchMask {
public:
    TMatchMask(const QImage& img, const QRect& r, const TColourClasses& classes)
        : r_(r), w_(r.width()), stride_(static_cast<std::size_t>(r.width()) + 8),
          bytes_(stride_ * static_cast<std::size_t>(r.height()) + 8, 0)
    {
        for (int y = r.top(); y <= r.bottom(); ++y) Matching += MatchRow(Row(img, y) + r.left(), w_, classes, rowAt(y));
        if (Matching > 0) bridge(img, classes);
    }

    long long Matching = 0;
    const std::uint8_t* RowOf(int y) const { return bytes_.data() + stride_ * static_cast<std::size_t>(y - r_.top()); }
    // Whether picture pixel (x, y) inside the region bridges a gap.
    bool Bridged(int x, int y) const { return r_.contains(x, y) && RowOf(y)[x - r_.left()] == 2; }

private:
    std::uint8_t* rowAt(int y) { return bytes_.data() + stride_ * static_cast<std::size_t>(y - r_.top()); }

    void bridge(const QImage& img, const TColourClasses& classes)
    {
        auto gridAt = [&](int i, int y) { return GridLike(classes, RgbOfPixel(Row(img, y)[r_.left() + i])); };
        for (int y = r_.top(); y <= r_.bottom(); ++y) {
            std::uint8_t* m = rowAt(y);
            // Along the row: 1, then one or two grid pixels, then 1.
            for (int i = 0; i + 2 < w_; ++i) {
                if (i + 8 <= w_ && Load8(m + i) == 0) {
                    i += 7;
                    continue;
                }
                if (!m[i] || m[i + 1]) continue;
                const int gap = m[i + 2] ? 1 : (i + 3 < w_ && !m[i + 2] && m[i + 3]) ? 2 : 0;
                if (gap == 0) continue;
                bool grid = true;
                for (int k = 1; k <= gap; ++k) grid = grid && gridAt(i + k, y);
                if (grid)
                    for (int k = 1; k <= gap; ++k) m[i + k] = 2;
            }
        }
        // Down the columns the same across one or two rows, and across one pixel along
        // the diagonals (a steep curve under a vertical line).
        for (int y = r_.top() + 1; y + 1 <= r_.bottom(); ++y) {
            const std::uint8_t* above = rowAt(y - 1);
            std::uint8_t* m = rowAt(y);
            const std::uint8_t* below = rowAt(y + 1);
            const std::uint8_t* below2 = y + 2 <= r_.bottom() ? rowAt(y + 2) : nullptr;
            for (int i = 0; i < w_; ++i) {
                if (i + 8 <= w_ && Load8(above + i) == 0) {
                    i += 7;
                    continue;
                }
                if (m[i]) continue;
                if (above[i]) {
                    const int gap = below[i] ? 1 : (below2 && !below[i] && below2[i]) ? 2 : 0;
                    if (gap > 0 && gridAt(i, y) && (gap == 1 || gridAt(i, y + 1))) {
                        m[i] = 2;
                        if (gap == 2) rowAt(y + 1)[i] = 2;
                        continue;
                    }
                }
                const bool diagonal = i > 0 && i + 1 < w_ &&
                                      ((above[i - 1] && below[i + 1]) || (above[i + 1] && below[i - 1]));
                if (diagonal && gridAt(i, y)) m[i] = 2;
            }
        }
    }

    QRect r_;
    int w_;
    std::size_t stride_;
    std::vector<std::uint8_t> bytes_;
};

// ---- Line -------------------------------------------------------------------------

struct TRun {
    int Y0, Y1;
};

class TLineTracer {
public:
    TLineTracer(const QImage& img, const TExtractParams& p, const TColourClasses& classes, const TMatchMask& mask,
                TExtraction& out)
        : img_(img), p_(p), classes_(classes), mask_(mask), out_(out), r_(p.Region)
    {
    }

    void Run()
    {
        collectRuns();
        std::vector<int> cols;
        if (p_.Columns.empty()) {
            for (int x = r_.left(); x <= r_.right(); x += p_.Step) cols.push_back(x);
        } else {
            for (int x : p_.Columns)
                if (x >= r_.left() && x <= r_.right() && (cols.empty() || x > cols.back())) cols.push_back(x);
        }

        // The trace starts where the curve is unambiguous: the first column with a single
        // usable run; failing that, the first column with any, at its longest run.
        int seed = -1;
        double seedY = 0;
        for (std::size_t k = 0; k < cols.size() && seed < 0; ++k) {
            std::vector<TRun> c = usable(cols[k]);
            if (c.size() == 1 && !touched(cols[k], c[0])) {
                seed = static_cast<int>(k);
                seedY = 0.5 * (c[0].Y0 + c[0].Y1);
            }
        }
        for (std::size_t k = 0; k < cols.size() && seed < 0; ++k) {
            std::vector<TRun> c = usable(cols[k]);
            if (c.empty()) continue;
            auto longest = std::max_element(c.begin(), c.end(), [](const TRun& a, const TRun& b) { return a.Y1 - a.Y0 < b.Y1 - b.Y0; });
            seed = static_cast<int>(k);
            seedY = 0.5 * (longest->Y0 + longest->Y1);
        }
        for (std::size_t k = 0; k < cols.size(); ++k) out_.LeftOutEdge += edgeRuns(cols[k]);
        if (seed < 0) return;

        std::vector<TExtractedPoint> back;
        TTrace forward{seedY, cols[static_cast<std::size_t>(seed)]};
        for (int k = seed; k < static_cast<int>(cols.size()); ++k) step(cols[static_cast<std::size_t>(k)], forward, out_.Points);
        TTrace backward{seedY, cols[static_cast<std::size_t>(seed)]};
        for (int k = seed - 1; k >= 0; --k) step(cols[static_cast<std::size_t>(k)], backward, back);
        out_.Points.insert(out_.Points.begin(), back.rbegin(), back.rend());
    }

private:
    // One pass over the region's rows: the runs of every column, found by comparing each
    // row's match bytes with the row above, eight at a time.
    void collectRuns()
    {
        const int w = r_.width();
        runs_.assign(static_cast<std::size_t>(w), {});
        std::vector<std::uint8_t> none(static_cast<std::size_t>(w) + 8, 0);
        std::vector<int> start(static_cast<std::size_t>(w), 0);
        const std::uint8_t* prev = none.data();
        auto on = [](std::uint8_t b) { return b != 0; };
        for (int y = r_.top(); y <= r_.bottom(); ++y) {
            const std::uint8_t* cur = mask_.RowOf(y);
            for (int i = 0; i < w; i += 8) {
                if (Load8(cur + i) == Load8(prev + i)) continue;
                for (int j = i; j < std::min(w, i + 8); ++j) {
                    if (on(cur[j]) == on(prev[j])) continue;
                    if (on(cur[j])) start[static_cast<std::size_t>(j)] = y;
                    else runs_[static_cast<std::size_t>(j)].push_back({start[static_cast<std::size_t>(j)], y - 1});
                }
            }
            prev = cur;
        }
        for (int j = 0; j < w; ++j)
            if (prev[j]) runs_[static_cast<std::size_t>(j)].push_back({start[static_cast<std::size_t>(j)], r_.bottom()});
    }

    bool atEdge(const TRun& r) const { return r.Y0 <= r_.top() || r.Y1 >= r_.bottom(); }

    std::vector<TRun> usable(int x) const
    {
        std::vector<TRun> c;
        for (const TRun& r : runs_[static_cast<std::size_t>(x - r_.left())])
            if (!atEdge(r)) c.push_back(r);
        return c;
    }
    int edgeRuns(int x) const
    {
        const auto& rs = runs_[static_cast<std::size_t>(x - r_.left())];
        return static_cast<int>(std::count_if(rs.begin(), rs.end(), [&](const TRun& r) { return atEdge(r); }));
    }

    bool touched(int x, const TRun& r) const { return TouchedByOther(img_, classes_, x, x, r.Y0, r.Y1); }

    // Coverage-weighted centre of the run and of its fringe in the column.
    double centre(int x, const TRun& r) const
    {
        double sw = 0, swy = 0;
        auto add = [&](int y) {
            // A bridged pixel hides the curve under a grid line: it counts as covered.
            const double w = mask_.Bridged(x, y) ? 1.0 : classes_.Coverage(RgbOfPixel(Row(img_, y)[x]));
            sw += w;
            swy += w * y;
        };
        for (int y = r.Y0; y <= r.Y1; ++y) add(y);
        for (int d = 1; d <= kFringe; ++d) {
            if (r.Y0 - d >= 0) add(r.Y0 - d);
            if (r.Y1 + d < img_.height()) add(r.Y1 + d);
        }
        return sw > 0 ? swy / sw : 0.5 * (r.Y0 + r.Y1);
    }

    // Where the trace stands: the last point taken and the slope that led to it.
    struct TTrace {
        double Y;
        int X;
        double Slope = 0;
        bool HasSlope = false;
    };

    // The next column: of its runs the one nearest where the trace leads, taken when it
    // lies close enough to continue the curve (the allowance grows with the columns
    // since the last point, so that a trace crosses a gap but does not jump to another
    // stroke beside it).
    void step(int x, TTrace& t, std::vector<TExtractedPoint>& to)
    {
        const std::vector<TRun> c = usable(x);
        if (c.empty()) return;
        const int dx = std::abs(x - t.X);
        const double predicted = t.Y + (t.HasSlope ? t.Slope * (x - t.X) : 0.0);
        const TRun* best = nullptr;
        double bestD = 0, bestC = 0;
        for (const TRun& r : c) {
            const double d = predicted < r.Y0 ? r.Y0 - predicted : predicted > r.Y1 ? predicted - r.Y1 : 0.0;
            const double centreD = std::abs(0.5 * (r.Y0 + r.Y1) - predicted);
            if (!best || d < bestD || (d == bestD && centreD < bestC)) {
                best = &r;
                bestD = d;
                bestC = centreD;
            }
        }
        if (bestD > kJumpBase + kJumpPerColumn * dx) return;
        if (touched(x, *best)) {
            ++out_.LeftOutCrossing;
            return;
        }
        const double y = centre(x, *best);
        to.push_back({static_cast<double>(x), y});
        if (dx > 0 && x != t.X) {
            t.Slope = (y - t.Y) / (x - t.X);
            t.HasSlope = true;
        }
        t.Y = y;
        t.X = x;
    }

    const QImage& img_;
    const TExtractParams& p_;
    const TColourClasses& classes_;
    const TMatchMask& mask_;
    TExtraction& out_;
    const QRect r_;
    std::vector<std::vector<TRun>> runs_;  // per column of the region, top to bottom
};

// ---- Markers ------------------------------------------------------------------------

struct TRowRun {
    int Y, X0, X1;
    int Label;
};

int FindRoot(std::vector<int>& parent, int i)
{
    int root = i;
    while (parent[static_cast<std::size_t>(root)] != root) root = parent[static_cast<std::size_t>(root)];
    while (parent[static_cast<std::size_t>(i)] != root) {
        const int next = parent[static_cast<std::size_t>(i)];
        parent[static_cast<std::size_t>(i)] = root;
        i = next;
    }
    return root;
}

void FindMarkers(const QImage& img, const TExtractParams& p, const TColourClasses& classes, const TMatchMask& matches,
                 TExtraction& out)
{
    const QRect r = p.Region;
    const int w = r.width();
    std::vector<TRowRun> runs;
    std::vector<int> parent;
    std::size_t prevBegin = 0, prevEnd = 0;
    // One pass over the rows: runs of matching pixels, each joined with the runs of the
    // row above that it touches (eight-connected).
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const std::uint8_t* mask = matches.RowOf(y);
        const std::size_t rowBegin = runs.size();
        std::size_t above = prevBegin;
        for (int i = 0; i < w;) {
            if (i + 8 <= w && Load8(mask + i) == 0) {
                i += 8;
                continue;
            }
            if (!mask[static_cast<std::size_t>(i)]) {
                ++i;
                continue;
            }
            int j = i;
            while (j + 1 < w && mask[static_cast<std::size_t>(j) + 1]) ++j;
            const int label = static_cast<int>(parent.size());
            parent.push_back(label);
            const int x0 = r.left() + i, x1 = r.left() + j;
            while (above < prevEnd && runs[above].X1 < x0 - 1) ++above;
            for (std::size_t k = above; k < prevEnd && runs[k].X0 <= x1 + 1; ++k) {
                const int a = FindRoot(parent, label), b = FindRoot(parent, runs[k].Label);
                if (a != b) parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
            }
            runs.push_back({y, x0, x1, label});
            i = j + 1;
        }
        prevBegin = rowBegin;
        prevEnd = runs.size();
    }
    struct TBlob {
        long long Area = 0;
        double SumX = 0, SumY = 0;
        bool Edge = false;
        std::vector<std::size_t> Runs;
    };
    std::vector<int> blobOf(parent.size(), -1);
    std::vector<TBlob> blobs;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const TRowRun& run = runs[k];
        const int root = FindRoot(parent, run.Label);
        int& b = blobOf[static_cast<std::size_t>(root)];
        if (b < 0) {
            b = static_cast<int>(blobs.size());
            blobs.emplace_back();
        }
        TBlob& blob = blobs[static_cast<std::size_t>(b)];
        const int n = run.X1 - run.X0 + 1;
        blob.Area += n;
        blob.SumX += 0.5 * (run.X0 + run.X1) * n;
        blob.SumY += static_cast<double>(run.Y) * n;
        blob.Edge = blob.Edge || run.X0 <= r.left() || run.X1 >= r.right() || run.Y <= r.top() || run.Y >= r.bottom();
        blob.Runs.push_back(k);
    }
    for (const TBlob& blob : blobs) {
        if (blob.Edge) {
            ++out.LeftOutEdge;
            continue;
        }
        if (blob.Area < p.MinSize || blob.Area > p.MaxSize) {
            ++out.LeftOutSize;
            continue;
        }
        const bool crossing = std::any_of(blob.Runs.begin(), blob.Runs.end(), [&](std::size_t k) {
            return TouchedByOther(img, classes, runs[k].X0, runs[k].X1, runs[k].Y, runs[k].Y);
        });
        if (crossing) {
            ++out.LeftOutCrossing;
            continue;
        }
        out.Points.push_back({blob.SumX / static_cast<double>(blob.Area), blob.SumY / static_cast<double>(blob.Area)});
    }
    std::sort(out.Points.begin(), out.Points.end(), [](const TExtractedPoint& a, const TExtractedPoint& b) {
        return a.X != b.X ? a.X < b.X : a.Y < b.Y;
    });
}

std::string RegionText(const QRect& r)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%d", r.left(), r.top(), r.right(), r.bottom());
    return buf;
}

}  // namespace

std::string LeftOutSummary(const TExtraction& e)
{
    return std::to_string(e.LeftOutCrossing) + " touched by another colour, " + std::to_string(e.LeftOutEdge) +
           " reaching the edge of the region, " + std::to_string(e.LeftOutSize) + " outside the size range";
}

std::string CheckExtractParams(const QImage& picture, const TExtractParams& p)
{
    if (picture.isNull()) return "There is no picture to extract points from";
    if (p.Tolerance < 0 || p.Tolerance > 255) return "The tolerance must lie between 0 and 255";
    const QRect whole(0, 0, picture.width(), picture.height());
    if (!p.Region.isValid() || !whole.contains(p.Region)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, " (%d x %d pixels)", picture.width(), picture.height());
        return "The region " + RegionText(p.Region) + " lies outside the picture" + buf;
    }
    if (p.Mode == TExtractMode::Line && p.Step < 1) return "The step must be at least 1 pixel";
    if (p.Mode == TExtractMode::Markers && (p.MinSize < 1 || p.MinSize > p.MaxSize))
        return "The blob size range must satisfy 1 <= MIN <= MAX";
    return {};
}

TExtraction ExtractPoints(const QImage& picture, const TExtractParams& params)
{
    TExtraction out;
    out.Error = CheckExtractParams(picture, params);
    if (!out.Error.empty()) return out;
    QImage converted;
    const QImage* img = &picture;
    if (picture.format() != QImage::Format_ARGB32 && picture.format() != QImage::Format_RGB32 &&
        picture.format() != QImage::Format_ARGB32_Premultiplied) {
        converted = picture.convertToFormat(QImage::Format_ARGB32);
        img = &converted;
    }
    out.Background = EstimateBackground(*img, params.Region);
    const TColourClasses classes(params.Colour, params.Tolerance, out.Background);
    if (classes.InBox(out.Background)) {
        out.Error = "The colour " + HexColour(params.Colour) + " is within the tolerance of the background " +
                    HexColour(out.Background) + " of the region";
        return out;
    }
    const TMatchMask mask(*img, params.Region, classes);
    out.MatchingPixels = mask.Matching;
    if (out.MatchingPixels > 0) {
        if (params.Mode == TExtractMode::Line) TLineTracer(*img, params, classes, mask, out).Run();
        else FindMarkers(*img, params, classes, mask, out);
    }
    if (out.MatchingPixels == 0) {
        char buf[48];
        std::snprintf(buf, sizeof buf, " within the tolerance %d", params.Tolerance);
        out.Error = "No pixel of the colour " + HexColour(params.Colour) + buf + " in the region " + RegionText(params.Region);
    }
    return out;
}

QRect DefaultExtractRegion(const TGrphWork& work, int curveNo, const QImage& picture)
{
    if (curveNo < 1 || curveNo > work.CurveCount || picture.isNull()) return {};
    const TCurve& c = work.Curves[curveNo];
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool any = false;
    auto take = [&](const TPnt& p) {
        int x = 0, y = 0;
        if (!ParseCell(CellText(p), x, y)) return;
        if (!any) {
            x0 = x1 = x;
            y0 = y1 = y;
            any = true;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    };
    if (c.XAxis >= 1 && c.XAxis <= work.XAxisCount) {
        take(work.XAxes[c.XAxis].BasicStart);
        take(work.XAxes[c.XAxis].BasicEnd);
    }
    if (c.YAxis >= 1 && c.YAxis <= work.YAxisCount) {
        take(work.YAxes[c.YAxis].BasicStart);
        take(work.YAxes[c.YAxis].BasicEnd);
    }
    if (!any) return {};
    return QRect(QPoint(x0, y0), QPoint(x1, y1)).intersected(QRect(0, 0, picture.width(), picture.height()));
}

std::vector<int> AxisStepColumns(const TGrphWork& work, int curveNo, double step, const QRect& region,
                                 std::string& error)
{
    error.clear();
    const TCurve* c = curveNo >= 1 && curveNo <= work.CurveCount ? &work.Curves[curveNo] : nullptr;
    if (!c || c->XAxis < 1 || c->XAxis > work.XAxisCount) {
        error = "The curve has no X axis to take the step from";
        return {};
    }
    const TAxDiscr& axis = work.XAxes[c->XAxis];
    const bool log = work.XVar.Scale == 1;
    double n = 0, sx = 0, sv = 0, sxx = 0, sxv = 0;
    for (const TAxPnt& t : axis.TickRows()) {
        int x = 0;
        double v = 0;
        if (!ParseCoord(t.X, x) || !ParseNumber(t.Value, v) || (log && v <= 0)) continue;
        if (log) v = std::log10(v);
        n += 1;
        sx += x;
        sv += v;
        sxx += static_cast<double>(x) * x;
        sxv += x * v;
    }
    const double den = n * sxx - sx * sx;
    if (n < 2 || std::abs(den) < 1e-9) {
        error = "The X axis of the curve needs two ticks at different columns to take the step from";
        return {};
    }
    const double slope = (n * sxv - sx * sv) / den;  // value per pixel
    const double at0 = (sv - slope * sx) / n;
    if (!(step > 0) || std::abs(slope) < 1e-300 || step / std::abs(slope) < 1.0) {
        error = "The step in X-axis units must be positive and at least one pixel wide";
        return {};
    }
    const double v1 = at0 + slope * region.left(), v2 = at0 + slope * region.right();
    const double k1 = std::ceil(std::min(v1, v2) / step), k2 = std::floor(std::max(v1, v2) / step);
    std::vector<int> cols;
    for (double k = k1; k <= k2; k += 1) {
        const int x = static_cast<int>(std::lround((k * step - at0) / slope));
        if (x >= region.left() && x <= region.right()) cols.push_back(x);
    }
    std::sort(cols.begin(), cols.end());
    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    if (cols.empty()) error = "No whole multiple of the step in X-axis units lies in the region";
    return cols;
}

std::string HexColour(TRgb c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.R & 0xFF, c.G & 0xFF, c.B & 0xFF);
    return buf;
}

bool ParseHexColour(const std::string& text, TRgb& c)
{
    std::string t = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (t.size() != 6) return false;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        int n = 0;
        for (int k = 0; k < 2; ++k) {
            const char ch = t[static_cast<std::size_t>(2 * i + k)];
            int d;
            if (ch >= '0' && ch <= '9') d = ch - '0';
            else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
            else return false;
            n = n * 16 + d;
        }
        v[i] = n;
    }
    c = {v[0], v[1], v[2]};
    return true;
}

}  // namespace tracely
