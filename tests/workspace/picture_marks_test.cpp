// The marks on the displayed picture: exactly the pixels of each shape in opaque colour,
// nothing outside the picture, erasing copies the unmarked pixels back, and the area
// reported for the repaint covers what changed.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "model/session.h"
#include "workspace/picture_marks.h"

namespace tracely {
namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr TColor kRed = 0x0000FF;   // 0x00BBGGRR
constexpr QRgb kRedRgb = 0xFFFF0000u;

struct MarksTest : ::testing::Test {
    TWorkPictures pictures;
    TPictureMarks marks{pictures};
    QRect changed;

    void SetUp() override
    {
        // A clean picture with a different grey in every pixel, partly transparent, so
        // that a restored pixel is told from a drawn one and from a wrong neighbour.
        QImage clean(12, 10, QImage::Format_ARGB32);
        for (int y = 0; y < clean.height(); ++y)
            for (int x = 0; x < clean.width(); ++x) clean.setPixel(x, y, qRgba(x * 20, y * 20, 7, 200));
        pictures.Unmarked = clean;
        pictures.Displayed = clean.copy();
        marks.SetArmLength(2);
        marks.Changed = [this](const QRect& r) { changed |= r; };
    }

    // The pixels where the displayed picture differs from the clean one.
    Pixels Marked() const
    {
        Pixels p;
        for (int y = 0; y < pictures.Displayed.height(); ++y)
            for (int x = 0; x < pictures.Displayed.width(); ++x)
                if (pictures.Displayed.pixel(x, y) != pictures.Unmarked.pixel(x, y)) p.insert({x, y});
        return p;
    }
    // Every marked pixel has exactly the colour.
    bool AllOf(const Pixels& p, QRgb rgb) const
    {
        for (auto [x, y] : p)
            if (pictures.Displayed.pixel(x, y) != rgb) return false;
        return true;
    }
};

TEST_F(MarksTest, ShapesSetExactlyTheirPixelsInOpaqueColour)
{
    struct Case {
        const char* name;
        void (TPictureMarks::*draw)(TColor, int, int);
        Pixels expected;
    };
    const Case cases[] = {
        {"cross", &TPictureMarks::DrawCross, {{5, 4}, {3, 4}, {4, 4}, {6, 4}, {7, 4}, {5, 2}, {5, 3}, {5, 5}, {5, 6}}},
        {"vertical stroke upwards", &TPictureMarks::DrawVMark, {{5, 4}, {5, 3}, {5, 2}}},
        {"horizontal stroke to the right", &TPictureMarks::DrawHMark, {{5, 4}, {6, 4}, {7, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        (marks.*c.draw)(kRed, 5, 4);
        EXPECT_EQ(Marked(), c.expected);
        EXPECT_TRUE(AllOf(c.expected, kRedRgb));
    }
}

TEST_F(MarksTest, MarkOnePixelFromTheRightEdgeLosesTheArmPixelsOutside)
{
    marks.DrawCross(kRed, 10, 4);  // width 12: column 11 is the last
    EXPECT_EQ(Marked(), (Pixels{{8, 4}, {9, 4}, {10, 4}, {11, 4}, {10, 2}, {10, 3}, {10, 5}, {10, 6}}));
    EXPECT_EQ(changed, QRect(QPoint(8, 2), QPoint(11, 6)));
    EXPECT_EQ(pictures.Displayed.size(), QSize(12, 10));
}

TEST_F(MarksTest, ErasingRestoresTheCleanPixelsAndTouchesNothingOutside)
{
    marks.DrawCross(kRed, 11, 0);  // the top-right corner pixel
    marks.DrawHMark(kRed, 11, 9);
    marks.DrawVMark(kRed, 0, 0);
    changed = QRect();
    marks.EraseCross(11, 0);
    marks.EraseHMark(11, 9);
    marks.EraseVMark(0, 0);
    EXPECT_TRUE(Marked().empty());
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(QRect(0, 0, 12, 10).contains(changed));

    // Far outside: nothing changes and no repaint is asked for.
    changed = QRect();
    marks.DrawCross(kRed, -50, 400);
    marks.EraseCross(5000, -7);
    EXPECT_TRUE(Marked().empty());
    EXPECT_TRUE(changed.isEmpty());
}

TEST_F(MarksTest, LineIncludesBothEndsWithOnePixelPerStepOfItsLongerDirection)
{
    marks.SetDrawingColor(kRed);
    marks.DrawLine(1, 1, 9, 4);
    const Pixels p = Marked();
    EXPECT_TRUE(p.count({1, 1}) && p.count({9, 4}));
    EXPECT_EQ(p.size(), 9u);  // columns 1..9, one pixel each
    for (int x = 1; x <= 9; ++x) {
        int inColumn = 0;
        for (auto [px, py] : p) inColumn += px == x;
        EXPECT_EQ(inColumn, 1) << "column " << x;
    }
    EXPECT_TRUE(AllOf(p, kRedRgb));
    EXPECT_EQ(changed, QRect(QPoint(1, 1), QPoint(9, 4)));
}

TEST_F(MarksTest, LineToAFarAwayPointDrawsOnlyItsPartInsideThePicture)
{
    marks.SetDrawingColor(kRed);
    marks.DrawLine(2, 5, 2000000000, 5);  // walked only over the picture's columns
    Pixels expected;
    for (int x = 2; x < 12; ++x) expected.insert({x, 5});
    EXPECT_EQ(Marked(), expected);
}

TEST_F(MarksTest, AxisSpansEraseTheLineBetweenTheBasicPointsInEitherDirection)
{
    struct Case {
        const char* name;
        bool isX;
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"X axis left to right, end lower", true, 1, 3, 10, 5},
        {"X axis right to left", true, 10, 3, 1, 5},
        {"X axis with the end higher", true, 1, 6, 10, 2},
        {"Y axis bottom to top", false, 4, 9, 6, 0},
        {"Y axis leaning left as it rises", false, 6, 9, 4, 0},
        {"Y axis top to bottom", false, 4, 0, 6, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        marks.SetDrawingColor(kRed);
        marks.DrawLine(c.x1, c.y1, c.x2, c.y2);
        c.isX ? marks.EraseSpanX(c.x1, c.y1, c.y2, c.x2) : marks.EraseSpanY(c.x1, c.y1, c.y2, c.x2);
        // The end point of an X axis goes with the cross erased there.
        Pixels left = Marked();
        left.erase({c.x2, c.y2});
        EXPECT_TRUE(left.empty()) << left.size() << " line pixels left";
    }
}

TEST_F(MarksTest, SpanXRestoresTheColumnsBetweenAndNotTheEndColumns)
{
    pictures.Displayed.fill(Qt::black);
    marks.EraseSpanX(2, 3, 5, 6);
    Pixels restored;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            if (pictures.Displayed.pixel(x, y) == pictures.Unmarked.pixel(x, y)) restored.insert({x, y});
    Pixels expected{{2, 3}};
    for (int x = 3; x <= 5; ++x)
        for (int y = 3; y <= 5; ++y) expected.insert({x, y});
    EXPECT_EQ(restored, expected);
}

TEST_F(MarksTest, ApplyCarriesOutTheRequestsInOrderWithTheLineInItsOwnColour)
{
    const TColor blue = 0xFF0000;
    marks.Apply({
        {TMarkOp::Draw, TMarkShape::Cross, kRed, 3, 3, 0, 0},
        {TMarkOp::Draw, TMarkShape::Line, blue, 0, 8, 11, 8},
        {TMarkOp::Erase, TMarkShape::Cross, 0, 3, 3, 0, 0},
    });
    Pixels line;
    for (int x = 0; x < 12; ++x) line.insert({x, 8});
    EXPECT_EQ(Marked(), line);
    EXPECT_TRUE(AllOf(line, 0xFF0000FFu));
    EXPECT_EQ(marks.DrawingColor(), blue);
}

}  // namespace
}  // namespace tracely
