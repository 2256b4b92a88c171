/*
 * Reads the digitized work from two inputs in step: the SRC records give keys and pixel points,
 * the AXS input gives headings, scale values, curve names and variables. Run walks the graphs,
 * Graph the axis blocks and curves of one graph, and Curve calibrates the axes and has the points
 * processed. The AXS input is read purely by position, so its reads have to stay in their order
 * relative to the SRC blocks. Results go into WorkTables, whose graph and curve limits are checked
 * before an entry is written.
 */
#include "tabulor/pass1.h"

#include <cmath>
#include <vector>

#include "tabulor/calibration.h"
#include "tabulor/headings.h"
#include "tabulor/points.h"
#include "tabulor/value_field.h"

namespace tabulor {

namespace {

// The current SRC record is a look-ahead: each block method starts on its own key and returns with
// the first record after the block current.
class Reader {
public:
    Reader(SrcReader& src, AxsReader& axs, DgnWriter& dgn, Console& console, WorkTables& t)
        : src_(src), axs_(axs), dgn_(dgn), con_(console), t_(t) {}

    void Run() {
        src_.Next();
        if (!Is(kBegw)) con_.Fail(" did not find key BEGW", false);
        columnBase_ = 1;
        graphNo_ = 1;
        curveNo_ = 1;
        t_.flagTextCount = 0;
        src_.Next();
        while (!Is(kEndw)) {
            if (!Is(kBegg)) con_.Fail(" did not find key ENDW or BEGG N" + Int(graphNo_));
            Graph();
        }
        t_.graphCount = graphNo_ - 1;
        t_.curveCount = curveNo_ - 1;
    }

private:
    bool Is(const Key& k) const { return src_.Current().Is(k); }
    const Record& Cur() const { return src_.Current(); }
    std::string G() const { return " graph.N" + Int(graphNo_); }
    std::string Where() const { return G() + " curve" + Int(curveInGraph_); }

    std::string ReadHead(const char* record) {
        std::string text = axs_.ReadText();
        RequireExforText(text, record, G(), con_);
        // Trailing blanks do not count towards the limit, and Head11 strips them before padding.
        if (TrimRight(text).size() > static_cast<std::size_t>(kHeadLength)) {
            con_.Fail(" heading or unit longer than 11 characters" + G());
        }
        return text;
    }
    static std::string Head11(const std::string& text) { return PadTo(TrimRight(text), kHeadLength); }

    void Graph() {
        if (graphNo_ > kMaxGraphs) con_.Fail(" more than 25 graphs");
        curveInGraph_ = 1;
        GraphInfo& g = t_.graphs[graphNo_];
        g = GraphInfo{};
        xAxisDefs_ = yAxisDefs_ = 0;
        const int c = columnBase_;
        for (int i = 0; i < 4; ++i) t_.head[c + i] = t_.unit[c + i] = std::string(kHeadLength, ' ');
        static const char* const kVarHeading[] = {"", "heading of variable 1", "heading of variable 2"};
        static const char* const kVarUnit[] = {"", "unit of variable 1", "unit of variable 2"};
        for (int v = 1; v <= 2; ++v) {
            std::string h = ReadHead(kVarHeading[v]);
            t_.head[c + 1 + v] = Head11(h);
            con_.Line(" " + h);
            // record_ outlives a graph, so both values are zeroed; a graph without the variable
            // would otherwise carry on the last value of an earlier one.
            record_.Var1 = v == 1 ? 0 : record_.Var1;
            record_.Var2 = v == 2 ? 0 : record_.Var2;
            // A heading starting with -999 marks an absent variable, and no unit is then read for
            // it.
            if (h.compare(0, 4, "-999") != 0) {
                g.varCount = v;
                t_.unit[c + 1 + v] = Head11(ReadHead(kVarUnit[v]));
            }
        }
        t_.head[c] = Head11(ReadHead("X heading"));
        t_.unit[c] = Head11(ReadHead("X unit"));
        t_.head[c + 1] = Head11(ReadHead("Y heading"));
        t_.unit[c + 1] = Head11(ReadHead("Y unit"));
        // Moves on to the next graph's four columns; the local c still points at this one's.
        columnBase_ += 4;
        src_.Next();

        for (;;) {
            if (Is(kEndg)) {
                g.curves = curveInGraph_ - 1;
                CheckGraph(g, c);
                src_.Next();
                ++graphNo_;
                con_.Line(" ngr" + Int(graphNo_));
                return;
            }
            if (!Is(kBegc) && !Cur().Starts3("LNX") && !Cur().Starts3("LNY")) {
                con_.Fail(" illegal sequence of keys N graph." + Int(graphNo_) + Cur().KeyText());
            }
            if (Cur().Starts3("LNX")) {
                AxisX();
            } else if (Cur().Starts3("LNY")) {
                AxisY();
            }
            // Not an else branch: an axis block may leave BEGC current, and the curve is then read
            // in the same turn.
            if (Is(kBegc)) Curve();
        }
    }

    // Pass 2 must be able to write the graph: it has curves, and its built headings fit.
    void CheckGraph(const GraphInfo& g, int c) {
        if (g.curves == 0) con_.Fail(" did not find BEGC" + G());
        std::string built;
        auto fail = [&] { con_.Fail(" heading " + built + " does not fit 11 characters" + G()); };
        // Pass 2 dereferences the results of these same calls untested, so each heading it will
        // build is tried here, after the curves are read, when the error flags of the graph are
        // final.
        if (!DigitizingErrorHeading(t_.head[c], built)) fail();
        if (g.xErr && !ErrorHeading(t_.head[c], built)) fail();
        if (g.yErr && !ErrorHeading(t_.head[c + 1], built)) fail();
    }

    // Also called by the axis methods, as they store the scale type in the curve's entry before
    // Curve is reached.
    void RequireCurveSlot() {
        if (curveNo_ > kMaxCurves) con_.Fail(" more than 100 curves");
    }

    // Points of an LNX or LNY block into table entries 1, 2, ...
    void ReadBasicPoints(PixelPoint* table, const char* block) {
        // Entry 0 stays unused; the number read is not returned, because the callers use entries 1
        // and 2 as the axis and put scale points from entry 3 on.
        int n = 0;
        src_.Next();
        while (Cur().IsPoint()) {
            if (n == kAxisTableSize) con_.Fail(std::string(" more than 30 points in ") + block + Where());
            table[++n] = {double(Cur().n1), double(Cur().n2)};
            src_.Next();
        }
    }

    bool ScaleType(const char* block, bool withCurve) {
        if (Is(kLin)) return false;
        if (Is(kLog)) return true;
        con_.Fail(std::string(" did not find type of ") + block + (withCurve ? Where() : G()));
    }

    std::string PointList(const PixelPoint* table, int count) const {
        std::string line;
        for (int m = 1; m <= count; ++m) line += Num(table[m].x) + Num(table[m].y);
        return line;
    }

    std::string TickTrace(const double* ticks, int n) const {
        std::string line = Int(graphNo_);
        for (int i = 0; i < n; ++i) line += Num(ticks[i]);
        return line;
    }

    void AxisX() {
        RequireCurveSlot();
        ReadBasicPoints(x_, "LNX");
        if (!Is(kEnd)) con_.Fail(" did not find END of LNX" + Where());
        src_.Next();
        if (curveInGraph_ == 1 && !Is(kScx)) con_.Fail(" did not find SCX" + G());
        if (Is(kScx)) {
            src_.Next();
            t_.curves[curveNo_].xLog = ScaleType("SCX", true);
            src_.Next();
            xCount_ = 2;
            // Kept as given with SCX, so that later moves start from the original axis and do not
            // add up.
            savedX_[1] = x_[1];
            savedX_[2] = x_[2];
            while (Cur().IsPoint()) {
                if (xCount_ == kAxisTableSize) con_.Fail(" more than 28 scale points in SCX" + Where());
                ++xCount_;
                x_[xCount_] = savedX_[xCount_] = {double(Cur().n1), double(Cur().n2)};
                src_.Next();
            }
            if (!Is(kEnd)) con_.Fail(" did not find END of SCX" + Where());
            ++xAxisDefs_;
            src_.Next();
            // One value for each scale point: five points fill entries 3 to 7 and take five
            // numbers.
            axs_.ReadNumbers(xCount_ - 2, xTicks_);
            con_.Line(TickTrace(xTicks_, xCount_ - 2));
        } else {
            // A moved X axis: only its first new basic point counts; length and direction stay.
            const double dx = savedX_[1].x - x_[1].x, dy = savedX_[1].y - x_[1].y;
            // With the saved origin at 100 and the new one at 300, dx is -200 and a scale point at
            // 180 moves to 380.
            for (int m = 2; m <= xCount_; ++m) {
                x_[m] = {savedX_[m].x - dx, savedX_[m].y - dy};
                con_.Line(" axs x" + Num(x_[m].x) + Num(x_[m].y));
            }
            ++xAxisDefs_;
            // The check for SCX above means a curve of this graph precedes, whose scale type is
            // carried over.
            t_.curves[curveNo_].xLog = t_.curves[curveNo_ - 1].xLog;
        }
    }

    void AxisY() {
        RequireCurveSlot();
        ReadBasicPoints(y_, "LNY");
        con_.Line(" ipr_xlin=" + Int(xAxisDefs_) + "  ipr_ylin=" + Int(yAxisDefs_));
        // The counts tell the cases apart: after one full pair both are 1, so a lone LNY finds
        // them equal, while an LNX before it makes 2 against 1.
        if (xAxisDefs_ == yAxisDefs_) {
            // A Y axis without an X axis of its own: the X axis follows the new origin.
            const double dx = savedX_[1].x - y_[1].x, dy = savedX_[1].y - y_[1].y;
            con_.Line(" ddx" + Num(dx) + Num(dy));
            for (int m = 2; m <= xCount_; ++m) {
                x_[m] = {savedX_[m].x - dx, savedX_[m].y - dy};
                con_.Line(Num(x_[m].x) + Num(x_[m].y));
            }
            x_[1] = y_[1];
            // Counts the moved axis as a definition, so the next lone LNY again finds equal
            // counts.
            ++xAxisDefs_;
            t_.curves[curveNo_].xLog = t_.curves[curveNo_ - 1].xLog;
        }
        if (!Is(kEnd)) con_.Fail(" did not find END of LNY" + Where());
        src_.Next();
        if (!Is(kScy)) con_.Fail(" did not find  SCY" + G());
        src_.Next();
        t_.curves[curveNo_].yLog = ScaleType("SCY", false);
        src_.Next();
        yCount_ = 2;
        while (Cur().IsPoint()) {
            if (yCount_ == kAxisTableSize) con_.Fail(" more than 28 scale points in SCY" + Where());
            ++yCount_;
            y_[yCount_] = {double(Cur().n1), double(Cur().n2)};
            src_.Next();
        }
        if (!Is(kEnd)) con_.Fail(" did not find END of SCY" + Where());
        ++yAxisDefs_;
        // Scale points clicked on a right-hand Y axis are moved onto the left one.
        const double ry = savedX_[2].y - savedX_[1].y;
        const double rx = savedX_[2].x - savedX_[1].x;
        const double ax = x_[2].x - x_[1].x;
        MoveRightHandPoints(y_, yCount_, rx, ry, ax, [&](int, double d) {
            con_.Line(" ddr" + Num(d) + Num(std::fabs(y_[1].x - y_[2].x)) + Num(ry));
        });
        con_.Line(PointList(y_, yCount_));
        con_.Line(PointList(x_, xCount_));
        axs_.ReadNumbers(yCount_ - 2, yTicks_);
        con_.Line(TickTrace(yTicks_, yCount_ - 2));
        src_.Next();
    }

    void Curve() {
        if (yAxisDefs_ == 0 || xAxisDefs_ == 0) con_.Fail(" did not find  SCX or SCY" + G());
        RequireCurveSlot();
        CurveInfo& curve = t_.curves[curveNo_];
        // Flag and action do not carry over from the curve before.
        record_.FlagNo = record_.Action = 0;
        // A curve without axis blocks of its own reuses the points in x_ and y_; only the scale
        // type is stored per curve and has to be copied. Raising the count keeps it in step with
        // the curve number: for curve 2 it goes from 1 to 2.
        if (xAxisDefs_ < curveInGraph_) {
            curve.xLog = t_.curves[curveNo_ - 1].xLog;
            ++xAxisDefs_;
        }
        if (yAxisDefs_ < curveInGraph_) {
            curve.yLog = t_.curves[curveNo_ - 1].yLog;
            ++yAxisDefs_;
        }
        Calibration cal;
        std::vector<std::string> messages;
        const AxisInput xa{x_, xCount_, xTicks_, curve.xLog};
        const AxisInput ya{y_, yCount_, yTicks_, curve.yLog};
        if (Calibrate(xa, ya, Where(), cal, messages) != CalibrationStatus::Ok) {
            for (std::size_t i = 0; i + 1 < messages.size(); ++i) con_.Line(messages[i]);
            con_.Fail(messages.back());
        }
        // Scaled as the COMMON block shows it, so that an error out of range there stops the run
        // here.
        const double ex = std::fabs(cal.ErrDigX) * (cal.xLog ? 100 : 1);
        const double ey = std::fabs(cal.ErrDigY) * (cal.yLog ? 100 : 1);
        if (!InFieldRange(ex) || !InFieldRange(ey)) con_.Fail(" value out of range" + Where());
        const double calRecord[6] = {cal.SinA, cal.CosA, cal.ErrDigX, cal.ErrDigY, cal.OrgX, cal.OrgY};
        dgn_.Write(calRecord, 6);
        // Kept as the DGN record reads back, so pass 2 works from the same figures as that file.
        curve.errDigX = ReadBack(cal.ErrDigX);
        curve.errDigY = ReadBack(cal.ErrDigY);

        std::string name = axs_.ReadText();
        if (TrimRight(name).size() > static_cast<std::size_t>(kNameLength)) {
            con_.Fail(" curve name longer than 80 characters" + Where());
        }
        RequireExforText(name, "curve name", Where(), con_);
        curve.name = PadTo(TrimRight(name), kNameLength);
        const GraphInfo& g = t_.graphs[graphNo_];
        con_.Line(" " + name + "ipr_kol" + Int(g.varCount));
        if (g.varCount > 0) ReadVariable(record_.Var1);
        if (g.varCount == 2) ReadVariable(record_.Var2);
        curve.var1 = FieldCodeOf(ReadBack(record_.Var1));
        curve.var2 = FieldCodeOf(ReadBack(record_.Var2));

        src_.Next();
        CurveContext ctx{src_, axs_, con_, dgn_, t_, cal, graphNo_, Where(), record_};
        const int points = ProcessCurvePoints(ctx);
        // Pass 2 takes this many points from the store for the curve, so it has to equal the
        // number kept.
        curve.points = points;
        t_.totalPoints += points;
        // One count runs over the whole work and indexes the curve table, the other restarts with
        // each graph.
        ++curveNo_;
        ++curveInGraph_;
        src_.Next();
    }

    void ReadVariable(double& value) {
        axs_.ReadNumbers(1, &value);
        // Stops here what pass 2 could not show in a DATA column.
        if (!InFieldRange(value)) con_.Fail(" value out of range" + Where());
    }

    SrcReader& src_;
    AxsReader& axs_;
    DgnWriter& dgn_;
    Console& con_;
    WorkTables& t_;

    int columnBase_ = 1, graphNo_ = 1, curveNo_ = 1, curveInGraph_ = 1;
    int xAxisDefs_ = 0, yAxisDefs_ = 0;
    int xCount_ = 0, yCount_ = 0;
    // One entry more than the limit, since points are numbered from 1.
    PixelPoint x_[kAxisTableSize + 1]{}, y_[kAxisTableSize + 1]{}, savedX_[kAxisTableSize + 1]{};
    double xTicks_[kAxisTableSize]{}, yTicks_[kAxisTableSize]{};
    PointRecord record_;
};

}  // namespace

void RunPass1(SrcReader& src, AxsReader& axs, DgnWriter& dgn, Console& console, WorkTables& tables) {
    Reader(src, axs, dgn, console, tables).Run();
    dgn.Flush();  // every point kept before pass 2
}

}  // namespace tabulor
