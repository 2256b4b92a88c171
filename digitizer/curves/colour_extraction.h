#pragma once
// Points of a curve found by its colour in the picture, without any widget.
//
// "Line": for each step along X, the centre of the run of curve-coloured pixels in that
// column; with several runs, the one nearest the previous point; a column without a run
// stays a gap. "Markers": the centres of the connected blobs of curve-coloured pixels
// whose area lies in a range.
//
// A run or blob that another colour touches (see colour_classes.h) is left out, so a
// crossing curve or mark never shifts a point; one that reaches the edge of the region
// is left out as well, since its centre is unknown there (this also drops axis lines
// and frames drawn on the edge of the axes' box). Centres are sub-pixel: a column's
// centre weighs the run and its antialiased fringe by how much the curve covers each
// pixel. Coordinates are picture pixels, pixel (i, j) at (i, j).
#include <QImage>
#include <QRect>
#include <string>
#include <vector>

#include "curves/colour_classes.h"

namespace tracely {

class TGrphWork;

enum class TExtractMode { Line, Markers };

// The tolerance that suits antialiased lines: a pixel of a one-pixel line split over two
// rows still matches in its stronger row.
inline constexpr int kDefaultExtractTolerance = 100;
inline constexpr int kDefaultMinBlobSize = 4;
inline constexpr int kDefaultMaxBlobSize = 2000;

struct TExtractParams {
    TExtractMode Mode = TExtractMode::Line;
    TRgb Colour;
    int Tolerance = kDefaultExtractTolerance;  // 0..255 in each of red, green and blue
    QRect Region;                              // picture pixels, edges included
    int Step = 1;                              // Line: columns between points, >= 1
    // Line: when not empty, the columns to take (inside the region) instead of those of
    // Step, as AxisStepColumns gives them for a step in X-axis units.
    std::vector<int> Columns;
    int MinSize = kDefaultMinBlobSize;         // Markers: blob area in pixels
    int MaxSize = kDefaultMaxBlobSize;
};

struct TExtractedPoint {
    double X = 0;
    double Y = 0;
    bool operator==(const TExtractedPoint&) const = default;
};

struct TExtraction {
    std::vector<TExtractedPoint> Points;  // ascending X (then Y)
    // Why nothing could be extracted, for an "ERROR" box; empty on success.
    std::string Error;
    // What was seen, for the summary shown to the user.
    long long MatchingPixels = 0;
    int LeftOutCrossing = 0;  // runs or blobs touched by another colour
    int LeftOutEdge = 0;      // reaching the edge of the region
    int LeftOutSize = 0;      // blobs outside the size range
    TRgb Background;          // the region's commonest colour
};

// "a touched by another colour, b reaching the edge of the region, c outside the size
// range": what an extraction left out, for the user.
std::string LeftOutSummary(const TExtraction& e);

// Checks the parameters against the picture; the message for the first fault, or empty.
std::string CheckExtractParams(const QImage& picture, const TExtractParams& params);

// Runs the extraction. Fails (Error set, no points) on bad parameters, a colour that is
// the region's background, or no matching pixel in the region.
TExtraction ExtractPoints(const QImage& picture, const TExtractParams& params);

// The box of the basic points of curve n's X and Y axes (those it has), clipped to the
// picture; a null rectangle when the curve has no axis with a basic point.
QRect DefaultExtractRegion(const TGrphWork& work, int curveNo, const QImage& picture);

// The columns of the region at which curve n's X axis reads a whole multiple of `step`:
// the axis is read by a least-squares line through its ticks (value against pixel X,
// the logarithm of the value on a logarithmic X scale, where the step is in decades).
// Empty with `error` set when the curve has no X axis with two readable ticks at
// different columns, the step is not positive or finer than a pixel, or no multiple
// falls in the region.
std::vector<int> AxisStepColumns(const TGrphWork& work, int curveNo, double step, const QRect& region,
                                 std::string& error);

// "RRGGBB" (upper case) of a colour, and back (a leading "#" is allowed).
std::string HexColour(TRgb c);
bool ParseHexColour(const std::string& text, TRgb& c);

}  // namespace tracely
