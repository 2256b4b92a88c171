// The compiler's fixed-size tables: what pass 1 learns about graphs, curves and flags,
// kept for pass 2. All tables are 1-based; entry 0 is never used for data.
#pragma once

#include <array>
#include <string>

#include "tabulor/kept_points.h"

namespace tabulor {

inline constexpr int kAxisTableSize = 30;   // two basic points and up to 28 scale points
inline constexpr int kMaxScalePoints = kAxisTableSize - 2;
inline constexpr int kMaxGraphs = 25;
inline constexpr int kMaxCurves = 100;
inline constexpr int kMaxFlagTexts = 100;
inline constexpr int kHeadLength = 11;      // headings and units
inline constexpr int kNameLength = 80;      // curve names, flag texts, typed file names
inline constexpr int kMaxCurvePoints = 32767;

struct GraphInfo {
    int varCount = 0;    // additional variables: 0, 1 or 2
    bool xErr = false;   // some point of the graph has an x error
    bool yErr = false;   // some point of the graph has a y error
    // Flag numbers run over the graph: its FLG records are numbered 1, 2, ... in the
    // order they are read (neither a new curve nor CLF restarts the count), so every
    // flag number has its own text. flagMax is the highest number used.
    int flagMax = 0;
    int curves = 0;
    // flagText[f]: number of the flag text of flag f in this graph (0 none).
    std::array<int, kMaxFlagTexts + 1> flagText{};
};

struct CurveInfo {
    bool xLog = false;
    bool yLog = false;
    std::string name;  // blank-padded to 80
    int points = 0;
    // Digitizing errors of the calibration record, for the COMMON section.
    double errDigX = 0, errDigY = 0;
    // Value fields of the additional variables, the same for every point of the curve.
    FieldCode var1 = kZeroField, var2 = kZeroField;
};

struct WorkTables {
    // Four columns per graph from its column base: X, Y, variable 1, variable 2; each
    // entry blank-padded to 11 characters.
    std::array<std::string, 4 * kMaxGraphs + 1> head;
    std::array<std::string, 4 * kMaxGraphs + 1> unit;
    std::array<GraphInfo, kMaxGraphs + 1> graphs;
    int graphCount = 0;
    // One spare slot in front: a moved axis takes the scale words of the curve before.
    std::array<CurveInfo, kMaxCurves + 1> curves;
    int curveCount = 0;
    std::array<std::string, kMaxFlagTexts + 1> flagText;  // blank-padded to 80
    int flagTextCount = 0;
    long long totalPoints = 0;
    KeptPoints points;  // every point of the work, in order
};

}  // namespace tabulor
