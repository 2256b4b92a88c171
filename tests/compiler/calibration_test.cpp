// Calibration of a curve's axes and the conversion of pixel points.
#include <gtest/gtest.h>

#include <cmath>

#include "tabulor/calibration.h"

namespace {

using tabulor::AxisInput;
using tabulor::Calibration;
using tabulor::CalibrationStatus;
using tabulor::PixelPoint;

struct Axes {
    PixelPoint x[31]{}, y[31]{};
    double xt[30]{}, yt[30]{};
    int nx = 0, ny = 0;
    bool xLog = false, yLog = false;

    CalibrationStatus Fit(Calibration& cal, std::vector<std::string>& messages) const {
        return tabulor::Calibrate(AxisInput{x, nx, xt, xLog}, AxisInput{y, ny, yt, yLog}, " graph.N 1 curve 1",
                                  cal, messages);
    }
};

// X axis on row 500 from column 100 to 600; Y axis on column 100 from row 500 up to 100;
// the third tick of each axis one pixel off, as the digitizer writes it.
Axes Straight() {
    Axes a;
    PixelPoint x[] = {{}, {100, 500}, {600, 500}, {100, 500}, {350, 500}, {600, 501}};
    PixelPoint y[] = {{}, {100, 500}, {100, 100}, {100, 500}, {100, 300}, {101, 100}};
    std::copy(std::begin(x), std::end(x), a.x);
    std::copy(std::begin(y), std::end(y), a.y);
    a.nx = a.ny = 5;
    double xt[] = {1, 10, 100}, yt[] = {0, 1, 2};
    std::copy(std::begin(xt), std::end(xt), a.xt);
    std::copy(std::begin(yt), std::end(yt), a.yt);
    return a;
}

TEST(Calibrate, LogAxisWithEqualSpacingFitsAndConvertsHalfwayToSqrt10) {
    Axes a = Straight();
    a.xLog = true;
    a.x[5] = {600, 500};  // the X axis points exactly on one row
    Calibration cal;
    std::vector<std::string> messages;
    ASSERT_EQ(a.Fit(cal, messages), CalibrationStatus::Ok);
    EXPECT_NEAR(cal.SinA, 0, 1e-3);
    EXPECT_NEAR(tabulor::ToValue(cal, 225, 500).x, std::sqrt(10.0), 1e-2);
    EXPECT_NEAR(tabulor::ToValue(cal, 350, 500).x, 10, 2e-2);
    EXPECT_NEAR(tabulor::ToValue(cal, 101, 300).y, 1, 1e-2);
    EXPECT_GT(cal.ErrDigX, 0);  // a logarithmic error: relative, in natural logarithms
}

TEST(Calibrate, HorizontalAndVerticalAxesGiveTheIdentityDirection) {
    Axes a;
    PixelPoint x[] = {{}, {100, 500}, {600, 500}, {100, 500}, {600, 500}};
    PixelPoint y[] = {{}, {100, 500}, {100, 100}, {100, 500}, {100, 300}};
    std::copy(std::begin(x), std::end(x), a.x);
    std::copy(std::begin(y), std::end(y), a.y);
    a.nx = a.ny = 4;
    a.xt[0] = 0, a.xt[1] = 10, a.yt[0] = 0, a.yt[1] = 1;
    Calibration cal;
    std::vector<std::string> messages;
    ASSERT_EQ(a.Fit(cal, messages), CalibrationStatus::Ok);
    EXPECT_EQ(cal.SinA, 0);
    EXPECT_EQ(cal.CosA, 1);
    EXPECT_EQ(cal.OrgX, 100);
    EXPECT_EQ(cal.OrgY, 500);
    EXPECT_EQ(cal.ErrDigX, 0);
    EXPECT_EQ(cal.ErrDigY, 0);
    EXPECT_DOUBLE_EQ(tabulor::ToValue(cal, 350, 300).x, 5);
    EXPECT_DOUBLE_EQ(tabulor::ToValue(cal, 350, 300).y, 1);
}

TEST(Calibrate, ScatterAboveTenPixelsStopsBeforeAnyScale) {
    Axes a = Straight();
    a.x[3] = {100, 470};
    a.x[4] = {350, 530};
    a.xt[1] = -5;  // a scale that would fail too
    Calibration cal;
    std::vector<std::string> messages;
    EXPECT_EQ(a.Fit(cal, messages), CalibrationStatus::AxisScatter);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], " error axis >2");
}

TEST(Calibrate, NonlinearXScaleIsFoundBeforeTheYScaleIsLookedAt) {
    Axes a = Straight();
    a.xt[1] = 2;    // ticks 1, 2, 100 at equal spacing on a linear axis
    a.yt[1] = -1;   // and a Y scale that is not linear either
    Calibration cal;
    std::vector<std::string> messages;
    EXPECT_EQ(a.Fit(cal, messages), CalibrationStatus::Nonlinear);
    EXPECT_EQ(messages.front(), " nonlinear axis");
    EXPECT_EQ(cal.SlopeY, 1);  // untouched
}

// Axes drawn without any scatter leave the linearity test no tolerance: ticks exactly on a
// line must pass although their fit keeps residuals of rounding size, and a real residual
// must still end the run.
TEST(Calibrate, ExactAxesTellRoundingFromARealResidual) {
    const struct {
        double t1, t2, t3;
        bool log;
        CalibrationStatus status;
    } cases[] = {
        {0, 5, 10, false, CalibrationStatus::Ok},       {0, 0.1, 0.2, false, CalibrationStatus::Ok},
        {0.3, 0.6, 0.9, false, CalibrationStatus::Ok},  {1, 10, 100, true, CalibrationStatus::Ok},
        {2, 20, 200, true, CalibrationStatus::Ok},      {0.01, 0.1, 1, true, CalibrationStatus::Ok},
        {0, 0.1, 0.2001, false, CalibrationStatus::Nonlinear},
        {2, 20, 201, true, CalibrationStatus::Nonlinear},
    };
    for (const auto& c : cases) {
        Axes a;
        PixelPoint x[] = {{}, {100, 500}, {600, 500}, {100, 500}, {350, 500}, {600, 500}};
        PixelPoint y[] = {{}, {100, 500}, {100, 100}, {100, 500}, {100, 300}};
        std::copy(std::begin(x), std::end(x), a.x);
        std::copy(std::begin(y), std::end(y), a.y);
        a.nx = 5, a.ny = 4;
        a.xt[0] = c.t1, a.xt[1] = c.t2, a.xt[2] = c.t3, a.xLog = c.log;
        a.yt[0] = 0, a.yt[1] = 1;
        Calibration cal;
        std::vector<std::string> messages;
        EXPECT_EQ(a.Fit(cal, messages), c.status) << c.t1 << " " << c.t2 << " " << c.t3;
        if (c.status == CalibrationStatus::Ok) {
            const double mid = c.log ? std::sqrt(c.t1 * c.t2) : (c.t1 + c.t2) / 2;
            EXPECT_NEAR(tabulor::ToValue(cal, 225, 500).x, mid, 1e-9 * c.t3);
        }
    }
}

}  // namespace
