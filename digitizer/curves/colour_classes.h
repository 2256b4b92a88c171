#pragma once
// How the extraction by colour tells the pixels of a picture apart. Three classes matter:
//
// - the curve's colour: every channel within the tolerance of the picked colour, and
//   more of the curve than of the background in it (judged by hue for a coloured curve,
//   so that a grey of the grid or of antialiased text inside the tolerance box of a dark
//   or muted colour is not taken; by brightness for a grey or black one);
// - explained colours: the background, neutral greys and black (grid lines, axis lines,
//   text), and every blend of the curve's colour with them (the antialiased fringe of
//   the curve, where it meets a grid line);
// - another colour: anything else, such as the core of a curve or mark of another hue.
//
// Blends are judged in the chroma plane (the colour with its grey part removed): a
// neutral colour lies at the origin, so a blend of the curve's colour with any grey lies
// on the segment from the origin to the curve's chroma, and with the background on the
// segment to the background's chroma. A pixel whose chroma is close to the triangle of
// the origin, the curve and the background is explained; farther, it is another colour.
#include <cstdint>

namespace tracely {

struct TRgb {
    int R = 0;
    int G = 0;
    int B = 0;
    bool operator==(const TRgb&) const = default;
};

// A 32-bit pixel of QImage::Format_ARGB32 / RGB32 (0xAARRGGBB).
inline TRgb RgbOfPixel(std::uint32_t px)
{
    return {static_cast<int>((px >> 16) & 0xFF), static_cast<int>((px >> 8) & 0xFF), static_cast<int>(px & 0xFF)};
}

// Chroma farther than this from the explained triangle makes another colour. Pure hues
// lie about 208 from the origin; a blend with a quarter of another hue on white and
// the chroma noise of JPEG around saturated lines stay below this.
inline constexpr double kOtherColourDistance = 48.0;

class TColourClasses {
public:
    TColourClasses(TRgb curve, int tolerance, TRgb background);

    TRgb Curve() const { return curve_; }
    TRgb Background() const { return background_; }

    bool Matches(TRgb p) const { return InBox(p) && WR * p.R + WG * p.G + WB * p.B >= Threshold; }
    // Every channel within the tolerance of the curve's.
    bool InBox(TRgb p) const { return Near(p.R, curve_.R) && Near(p.G, curve_.G) && Near(p.B, curve_.B); }

    // The test of Matches as integers, for the pass over every pixel: each channel
    // within Tolerance of the curve's, and WR*r + WG*g + WB*b >= Threshold.
    int Tolerance() const { return tolerance_; }
    int WR = 0, WG = 0, WB = 0;
    int Threshold = 0;
    // Neither the curve's colour nor a blend of it, the background and the greys.
    bool IsOtherColour(TRgb p) const;
    // How much of the pixel the curve covers, 0..1, from the blend of the curve's colour
    // with the background: in the chroma plane for a coloured curve, so that a grey
    // neighbour counts as uncovered; by brightness for a grey or black curve.
    double Coverage(TRgb p) const;

private:
    bool Near(int v, int c) const { return static_cast<unsigned>(v - c + tolerance_) <= 2u * static_cast<unsigned>(tolerance_); }

    TRgb curve_;
    int tolerance_;
    TRgb background_;
    // Chroma-plane coordinates of the curve and the background.
    double cu_, cv_, bu_, bv_;
    bool chromatic_;  // the curve's chroma is far enough from the background's to weigh by it
};

}  // namespace tracely
