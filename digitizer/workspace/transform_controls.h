#pragma once
// The values behind the controls of the rotation and skew dialogs: gauge positions to
// angles and factors, and the texts the dialogs show, in the C locale.
#include <string>
#include <string_view>

namespace tracely {

// Rotation gauge `Angle`: tenths of a degree; moving it to the right turns the picture
// clockwise, so the angle is the negated position.
inline constexpr int kAngleGaugeMin = -1800;
inline constexpr int kAngleGaugeMax = 1800;
inline constexpr const char* kInitialAngleText = "0.0 ";
float GaugeAngle(int position);
// The angle label while the gauge moves: fixed notation, one decimal.
std::string AngleText(float angle);

// Skew gauges `sbFx`, `sbFy`: hundredths.
inline constexpr int kSkewGaugeMin = -1000;
inline constexpr int kSkewGaugeMax = 1000;

// Fx and Fy of the skew dialog and the two ways of setting them.
class TSkewFactors {
public:
    long double Fx() const { return fx_; }
    long double Fy() const { return fy_; }

    // Both edit texts are read as numbers; only when both read completely do the
    // factors take them (returns true).
    bool ReadEdits(std::string_view fxText, std::string_view fyText);
    // The gauges' positions x 0.01.
    void ReadGauges(int fxPosition, int fyPosition);

    // Gauge positions for the factors: round(F x 100), within the gauge's range.
    int FxGauge() const { return GaugePosition(fx_); }
    int FyGauge() const { return GaugePosition(fy_); }
    static int GaugePosition(long double f);

    // The edits' texts at the start (two decimals, "0.00") and after a gauge move
    // (general notation, "0.1").
    static std::string FixedText(long double f);
    static std::string GeneralText(long double f);

private:
    long double fx_ = 0;
    long double fy_ = 0;
};

}  // namespace tracely
