/*
 * Runs a point extraction from the command line and returns 0 on success or 1 on failure. The
 * options are parsed first, then settings and project are loaded, the points are searched in the
 * picture, added to the curve, drawn as crosses and saved. The search comes before the drawing
 * because both may use the same image. Changes stay in the session until SaveProject, so an
 * earlier failure saves none of them. Fail writes to stderr, while the final count goes to stdout.
 */
#include "curves/extract_mode.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <set>
#include <string_view>

#include "curves/extracted_points.h"
#include "curves/point_rows.h"
#include "model/project_file.h"
#include "model/session.h"
#include "model/settings.h"
#include "model/stderr_messages.h"

namespace tracely {

namespace {

// True when the whole text is one decimal number that fits an int: "12px" stops before the end and
// "+5" is not taken by from_chars, so both fail, while "-5" reads and is left to the caller's
// range check.
bool ReadInt(std::string_view s, int& v)
{
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
}

// Comma-separated whole numbers, exactly `count` of them.
bool ReadInts(std::string_view s, std::size_t count, std::vector<int>& out)
{
    out.clear();
    while (true) {
        const std::size_t comma = s.find(',');
        int v = 0;
        // A missing number between or after commas is an empty piece, which ReadInt refuses, so
        // "1,2," fails before the count is compared.
        if (!ReadInt(s.substr(0, comma), v)) return false;
        out.push_back(v);
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return out.size() == count;
}

// The cross of a clicked point, in the curve's colour with the arm length of the
// settings, on the displayed picture; pixels outside the picture are skipped.
void DrawCross(QImage& picture, TColor colour, int x, int y, int arm)
{
    // TColor carries red in its low byte and QRgb carries blue there, so the channels are taken
    // apart: 0x0000FF becomes pure red.
    const QRgb c = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    auto set = [&](int px, int py) {
        if (px >= 0 && py >= 0 && px < picture.width() && py < picture.height()) picture.setPixel(px, py, c);
    };
    set(x, y);
    // An arm of 3 gives 13 pixels, the centre and three in each of four directions; an arm of 0
    // gives the centre alone.
    for (int i = 1; i <= arm; ++i) {
        set(x - i, y);
        set(x + i, y);
        set(x, y - i);
        set(x, y + i);
    }
}

int Fail(const std::string& text)
{
    std::fprintf(stderr, "tracely: --extract: %s\n", text.c_str());
    return 1;
}

}  // namespace

// Both o and error must come in fresh: a project already set makes the first one read count as a
// second, and a text left in error makes the result false.
bool ParseExtractOptions(const std::vector<std::string>& args, TExtractOptions& o, std::string& error)
{
    std::set<std::string> seen;
    bool hasColour = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            if (!o.Project.empty()) {
                error = "more than one project file: " + a;
                return false;
            }
            o.Project = a;
            continue;
        }
        static const std::set<std::string> known = {"--curve", "--colour", "--tolerance", "--region",
                                                    "--mode",  "--step",   "--size"};
        if (!known.count(a)) {
            error = "unknown option " + a;
            return false;
        }
        if (!seen.insert(a).second) {
            error = a + " is given twice";
            return false;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        // The value is taken whatever it looks like: in "--curve --step" the second word is the
        // value of --curve and fails as a number.
        const std::string& v = args[++i];
        std::vector<int> n;
        if (a == "--curve") {
            if (!ReadInt(v, o.Curve) || o.Curve < 1) {
                error = "--curve needs a curve number from 1: " + v;
                return false;
            }
        } else if (a == "--colour") {
            if (!ParseHexColour(v, o.Params.Colour)) {
                error = "--colour needs six hexadecimal digits RRGGBB: " + v;
                return false;
            }
            hasColour = true;
        } else if (a == "--tolerance") {
            if (!ReadInt(v, o.Params.Tolerance) || o.Params.Tolerance < 0 || o.Params.Tolerance > 255) {
                error = "--tolerance needs a whole number from 0 to 255: " + v;
                return false;
            }
        } else if (a == "--region") {
            if (!ReadInts(v, 4, n) || n[0] < 0 || n[1] < 0 || n[2] < 0 || n[3] < 0) {
                error = "--region needs four pixel coordinates X1,Y1,X2,Y2: " + v;
                return false;
            }
            // Corners may come in any order: 30,40,10,20 gives 10,20 to 30,40, and as QRect counts
            // both corners in, the width is 21.
            o.Params.Region = QRect(QPoint(std::min(n[0], n[2]), std::min(n[1], n[3])),
                                    QPoint(std::max(n[0], n[2]), std::max(n[1], n[3])));
            o.HasRegion = true;
        } else if (a == "--mode") {
            if (v == "line") o.Params.Mode = TExtractMode::Line;
            else if (v == "markers") o.Params.Mode = TExtractMode::Markers;
            else {
                error = "--mode needs line or markers: " + v;
                return false;
            }
        } else if (a == "--step") {
            if (!ReadInt(v, o.Params.Step) || o.Params.Step < 1) {
                error = "--step needs a whole number of pixels, at least 1: " + v;
                return false;
            }
        } else if (a == "--size") {
            if (!ReadInts(v, 2, n) || n[0] < 1 || n[0] > n[1]) {
                error = "--size needs MIN,MAX with 1 <= MIN <= MAX: " + v;
                return false;
            }
            o.Params.MinSize = n[0];
            o.Params.MaxSize = n[1];
        }
    }
    // Curve 0 means not given, since --curve refuses values below 1; the first thing missing sets
    // the message.
    if (o.Project.empty()) error = "no project file";
    else if (o.Curve == 0) error = "--curve is missing";
    else if (!hasColour) error = "--colour is missing";
    return error.empty();
}

int RunExtractMode(int& argc, char** argv)
{
    TExtractOptions o;
    std::string error;
    if (!ParseExtractOptions(std::vector<std::string>(argv + 2, argv + argc), o, error)) return Fail(error);

    QCoreApplication app(argc, argv);
    StderrMessages messages;
    TDigitizerSession session(messages);
    try {
        LoadSettings(session);
        if (!LoadProject(session, o.Project)) return 1;
        TGrphWork& work = session.Work();
        // The parser checks the lower bound; the upper one is known only now that the work is
        // loaded.
        if (o.Curve > work.CurveCount)
            return Fail("there is no curve " + std::to_string(o.Curve) + " in " + o.Project + " (it has " +
                        std::to_string(work.CurveCount) + ")");
        const QImage& picture =
            session.Pictures.Unmarked.isNull() ? session.Pictures.Displayed : session.Pictures.Unmarked;
        if (picture.isNull()) return Fail("the project holds no picture");
        if (!o.HasRegion) {
            o.Params.Region = DefaultExtractRegion(work, o.Curve, picture);
            if (o.Params.Region.isNull()) o.Params.Region = picture.rect();
        }
        const TExtraction found = ExtractPoints(picture, o.Params);
        if (!found.Error.empty()) return Fail(found.Error);
        if (found.Points.empty()) return Fail("no point found in the region; left out: " + LeftOutSummary(found));

        const std::optional<TAddedPoints> added = AddExtractedPoints(work, o.Curve, found.Points, messages);
        if (!added) return 1;
        QImage& displayed = session.Pictures.Displayed;
        // The points are pixels of the searched picture, so on a displayed picture of another size
        // the crosses would land elsewhere; they are left out then, but the points are still
        // saved.
        if (displayed.size() == picture.size()) {
            // In indexed formats setPixel takes a palette index, so the image is brought to a
            // format that takes the colour itself.
            if (displayed.format() != QImage::Format_ARGB32) displayed = displayed.convertToFormat(QImage::Format_ARGB32);
            for (const TPnt& p : added->Points) {
                int x = 0, y = 0;
                if (ParseCell(CellText(p), x, y)) DrawCross(displayed, work.Curves[o.Curve].Color, x, y, session.Settings.PointSize);
            }
        }
        if (!SaveProject(session)) return 1;
        std::printf("%zu points added to curve %d", added->Points.size(), o.Curve);
        if (added->AlreadyThere > 0) std::printf(" (%d already in it)", added->AlreadyThere);
        std::printf("\n");
        std::fflush(stdout);
    } catch (const std::exception& e) {
        messages.ShowError(e.what());
        return 1;
    }
    return 0;
}

}  // namespace tracely
