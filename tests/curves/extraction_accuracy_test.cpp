// Accuracy of the extraction by colour on pictures with known truth: a curve's points lie
// close to its function and none comes from the crossing curve, the grid, the frame or
// the text; markers are found at their centres and the crossed ones are left out.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "curves/colour_extraction.h"
#include "extraction_pictures.h"

namespace tracely {
namespace {

// Farther than this from the truth a point is taken to come from something else.
constexpr double kForeign = 3.0;

struct TErrorFigures {
    double Median = 0, Worst = 0;
    double RoundedMedian = 0, RoundedWorst = 0;  // after rounding to whole pixels, as stored
    int Foreign = 0;
};

template <class DistanceFn>
TErrorFigures Figures(const std::vector<TExtractedPoint>& points, DistanceFn distance)
{
    TErrorFigures f;
    std::vector<double> e, r;
    for (const TExtractedPoint& p : points) {
        const double d = distance(QPointF(p.X, p.Y));
        if (d > kForeign) {
            ++f.Foreign;
            continue;
        }
        e.push_back(d);
        r.push_back(distance(QPointF(std::round(p.X), std::round(p.Y))));
    }
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    f.Median = median(e);
    f.RoundedMedian = median(r);
    f.Worst = e.empty() ? 0 : *std::max_element(e.begin(), e.end());
    f.RoundedWorst = r.empty() ? 0 : *std::max_element(r.begin(), r.end());
    return f;
}

void Print(const std::string& name, std::size_t n, const TErrorFigures& f)
{
    std::printf("[ figures  ] %-22s points %4zu  median %.3f  worst %.3f px  (rounded: median %.3f worst %.3f)  foreign %d\n",
                name.c_str(), n, f.Median, f.Worst, f.RoundedMedian, f.RoundedWorst, f.Foreign);
}

struct TLineCase {
    const char* Name;
    bool Jpeg;
    bool Blue;  // the curve drawn over the other one at the crossings
};
// Cases print their names in the test runner.
void PrintTo(const TLineCase& c, std::ostream* os) { *os << c.Name; }


class LineAccuracy : public ::testing::TestWithParam<TLineCase> {};

TEST_P(LineAccuracy, PointsLieOnTheCurveAndNoneComesFromTheCrossingCurveOrTheGrid)
{
    const TLineCase c = GetParam();
    const test::TGraphPicture g = test::MakeGraphPicture(c.Jpeg);
    TExtractParams p;
    p.Colour = c.Blue ? test::kBlue : test::kRed;
    p.Region = g.Frame;
    const TExtraction e = ExtractPoints(g.Image, p);
    ASSERT_EQ(e.Error, "");

    const auto& truth = c.Blue ? g.BlueTruth : g.RedTruth;
    const TErrorFigures f = Figures(e.Points, [&](QPointF q) { return test::DistanceTo(truth, q); });
    Print(c.Name, e.Points.size(), f);
    EXPECT_EQ(f.Foreign, 0);
    EXPECT_LE(f.Median, 0.5);
    EXPECT_LE(f.Worst, 1.5);
    EXPECT_LE(f.RoundedWorst, 1.5);
    EXPECT_GT(e.LeftOutCrossing, 0);

    // Gaps only where the curves cross or a grid line hides the curve: every other
    // column the curve spans holds a point.
    double (*const fn)(double) = c.Blue ? test::BlueCurve : test::RedCurve;
    auto hidden = [&](int x) {
        if (std::abs(fn(x + 1) - fn(x - 1)) > 1.6 && x % 80 == 60) return true;  // steep under a vertical line
        return std::abs(std::remainder(fn(x) - 40, 60.0)) < 1.0;             // along a horizontal line
    };
    auto nearCrossing = [&](int x) {
        if (hidden(x)) return true;
        for (int d = -10; d <= 10; ++d)
            if (std::abs(test::RedCurve(x + d) - test::BlueCurve(x + d)) < 1.0) return true;
        // The blue curve runs over two markers.
        for (const QPointF& m : g.CrossedMarkerCentres)
            if (c.Blue && std::abs(m.x() - x) <= 10) return true;
        return false;
    };
    int missing = 0;
    for (int x = 72; x <= 848; ++x) {
        if (nearCrossing(x)) continue;
        const bool found = std::any_of(e.Points.begin(), e.Points.end(), [x](const TExtractedPoint& q) { return q.X == x; });
        missing += found ? 0 : 1;
    }
    EXPECT_EQ(missing, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, LineAccuracy,
                         ::testing::Values(TLineCase{"RedLineOnPng", false, false}, TLineCase{"RedLineOnJpeg", true, false},
                                           TLineCase{"BlueLineOnJpeg", true, true}),
                         [](const ::testing::TestParamInfo<TLineCase>& i) { return std::string(i.param.Name); });

class MarkerAccuracy : public ::testing::TestWithParam<bool> {};

TEST_P(MarkerAccuracy, EveryClearMarkerIsFoundAtItsCentreAndCrossedOnesAreLeftOut)
{
    const test::TGraphPicture g = test::MakeGraphPicture(GetParam());
    TExtractParams p;
    p.Mode = TExtractMode::Markers;
    p.Colour = test::kGreen;
    p.Region = g.Frame;
    const TExtraction e = ExtractPoints(g.Image, p);
    ASSERT_EQ(e.Error, "");

    auto nearest = [](const std::vector<QPointF>& centres, QPointF q) {
        double best = 1e9;
        for (const QPointF& c : centres) best = std::min(best, std::hypot(c.x() - q.x(), c.y() - q.y()));
        return best;
    };
    const TErrorFigures f = Figures(e.Points, [&](QPointF q) { return nearest(g.MarkerCentres, q); });
    Print(GetParam() ? "MarkersOnJpeg" : "MarkersOnPng", e.Points.size(), f);
    EXPECT_EQ(e.Points.size(), g.MarkerCentres.size());
    EXPECT_EQ(f.Foreign, 0);
    EXPECT_LE(f.Median, 0.5);
    EXPECT_LE(f.Worst, 1.5);
    EXPECT_LE(f.RoundedWorst, 1.5);
    // A crossed marker may be cut in two by the curve over it: no half of it is taken.
    for (const TExtractedPoint& q : e.Points) EXPECT_GT(nearest(g.CrossedMarkerCentres, QPointF(q.X, q.Y)), 6.0);
    EXPECT_GE(e.LeftOutCrossing, static_cast<int>(g.CrossedMarkerCentres.size()));
}

INSTANTIATE_TEST_SUITE_P(Pictures, MarkerAccuracy, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Jpeg" : "Png"; });

}  // namespace
}  // namespace tracely
