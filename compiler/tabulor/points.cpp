/*
 * Turns the SRC records of one curve into DGN point records. CurveRun loops until "ENDC", taking
 * mode and flag records first and then one data point together with the error marks or min-max
 * partner that follow it. The point is built up in the shared PointRecord of the context, which
 * WritePoint checks for range and passes to the DgnWriter. Flags also draw a text line from the
 * AXS file and two answers from the console, so these inputs must stay in step with the SRC file.
 * The graph's flag table and error marks are updated on the way.
 */
#include "tabulor/points.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tabulor/value_field.h"

namespace tabulor {

namespace {

// The key with its 4 bytes whatever they hold, then the two integers in 5 columns each.
std::string Echo(const Key& key, int n1, int n2) {
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%5d%5d", n1, n2);
    return std::string(key.data(), key.size()) + numbers;
}

class CurveRun {
public:
    explicit CurveRun(CurveContext& ctx) : c_(ctx), graph_(ctx.tables.graphs[ctx.graphNo]) {}

    int Run() {
        PointRecord& r = c_.record;
        // "ENDC" is tested again after each mode or flag record, since it may follow directly and
        // would otherwise be read as a data point.
        while (!Key(kEndc)) {
            if (Key(kErrm)) {
                errorMode_ = true;
                Next();
                if (Key(kEndc)) break;
            }
            if (Key(kMnmx)) {
                minMaxMode_ = true;
                Next();
                if (Key(kEndc)) break;
            }
            // The record outlives the point, so the errors of the previous one must be cleared
            // here; FlagNo, Action and Coef stay until the next flag record.
            r.XVal = r.DX = r.YVal = r.DY = 0;
            if (Key(kClf)) {
                // The flag ends; its number stays taken in the graph.
                r.FlagNo = r.Action = r.Coef = 0;
                Next();
                if (Key(kEndc)) break;
            }
            if (Key(kFlg)) {
                ReadFlag();
                if (Key(kEndc)) break;
            }
            ReadPoint();
        }
        return count_;
    }

private:
    // The method hides the type of the same name inside the class, hence the qualified parameter
    // type.
    bool Key(const tabulor::Key& k) const { return c_.src.Current().Is(k); }
    void Next() { c_.src.Next(); }
    const Record& Cur() const { return c_.src.Current(); }

    // A "FLG " record: the graph's next flag number, its text from the AXS file, then
    // the action and coefficient.
    void ReadFlag() {
        PointRecord& r = c_.record;
        WorkTables& t = c_.tables;
        if (t.flagTextCount >= kMaxFlagTexts) c_.console.Fail(" more than 100 flag texts" + c_.where);
        const int flagNo = ++graph_.flagMax;
        // Texts are numbered across all graphs while flagNo counts within this graph;
        // graph_.flagText links the two.
        const int textNo = ++t.flagTextCount;
        std::string text = c_.axs.ReadText();
        if (TrimRight(text).size() > static_cast<std::size_t>(kNameLength)) {
            c_.console.Fail(" flag text longer than 80 characters" + c_.where);
        }
        RequireExforText(text, "flag text", c_.where, c_.console);
        t.flagText[textNo] = PadTo(TrimRight(text), kNameLength);
        graph_.flagText[flagNo] = textNo;
        c_.console.Line(" flag=" + Int(textNo) + t.flagText[textNo]);
        // A refused division asks for both the action and the coefficient again.
        for (;;) {
            c_.console.Line("action: 1-(+),2-(-),3-(*),4-(/),0-(no action)");
            r.Action = Ask();
            c_.console.Line("koefficient:");
            r.Coef = Ask();
            if (r.Action == 4 && r.Coef == 0) {
                c_.console.Line(" division by zero is refused");
                continue;
            }
            break;
        }
        Next();
        r.FlagNo = flagNo;
    }

    double Ask() {
        double v = 0;
        switch (c_.console.ReadNumber(v)) {
            case Answer::Number: return v;
            case Answer::EndOfInput: c_.console.Fail(" end of standard input");
            case Answer::NotANumber: c_.console.Fail(" error in standard input");
        }
        return v;
    }

    // The current record is a data point; its error marks and min-max partner follow.
    void ReadPoint() {
        PointRecord& r = c_.record;
        // Copied because Next() overwrites the reader's single record, and the min-max check below
        // still needs these numbers.
        const int prevN1 = Cur().n1, prevN2 = Cur().n2;
        Value2 p = ToValue(c_.cal, prevN1, prevN2);
        r.XVal = p.x;
        r.YVal = p.y;
        Next();
        if (Key(kErx)) {
            Next();
            // A mark cut off by "ENDC" leaves its error at 0, and the point is still written.
            if (Key(kEndc)) return WritePoint();
            const double ex = ValueX(c_.cal, Cur().n1, Cur().n2);  // the x of the mark alone counts
            graph_.xErr = true;
            r.DX = std::fabs(r.XVal - ex);
            Next();
        }
        if (Key(kEry)) {
            Next();
            if (Key(kEndc)) return WritePoint();
            const double ey = ValueY(c_.cal, Cur().n1, Cur().n2);
            graph_.yErr = true;
            r.DY = std::fabs(ey - r.YVal);
            Next();
        }
        // In error mode the next record is the y mark whatever its key, and it replaces a DY set
        // by "ERY".
        if (errorMode_ && !Key(kEndc)) {
            const double ey = ValueY(c_.cal, Cur().n1, Cur().n2);
            graph_.yErr = true;
            r.DY = std::fabs(ey - r.YVal);
            Next();
        }
        if (minMaxMode_ && !Key(kEndc)) {
            const std::string first = Echo(Cur().key, prevN1, prevN2);
            const std::string second = Echo(Cur().key, Cur().n1, Cur().n2);
            c_.console.Line(first);
            c_.console.Line(second);
            // Partners must lie within 4 units in the first number: 100 and 104 pair up, 100 and
            // 105 do not. The pair becomes its midpoint with half the distance as error: y values
            // 2 and 6 give DY = 2, then YVal = 6 - 2 = 4. DY comes first because it needs the old
            // YVal.
            if (std::abs(prevN1 - Cur().n1) < 5) {
                Value2 q = ToValue(c_.cal, Cur().n1, Cur().n2);
                graph_.yErr = true;
                r.XVal = (r.XVal + q.x) / 2;
                r.DY = std::fabs(q.y - r.YVal) / 2;
                r.YVal = std::max(r.YVal, q.y) - r.DY;
                Next();
            } else {
                // The record is not consumed here, so the point is written without a partner and
                // the loop takes this record up next. The number typed only resumes the run and is
                // dropped; end of input is accepted too.
                c_.console.Line(" the sequence of MIN-MAX is fault!  Please, check data!");
                c_.console.Line(first);
                c_.console.Line(second);
                double dropped = 0;
                if (c_.console.ReadNumber(dropped) == Answer::NotANumber) {
                    c_.console.Fail(" error in standard input");
                }
            }
        }
        WritePoint();
    }

    void WritePoint() {
        const PointRecord& r = c_.record;
        // Pass 2 shows the numbers the DGN record reads back as, the flag correction applied
        // (a zero reads back as a zero, which is in range either way).
        PointRecord corrected;
        bool correcting = false;
        if (r.FlagNo > 0) {
            corrected = {ReadBack(r.Var1), ReadBack(r.Var2),   ReadBack(r.XVal),
                         ReadBack(r.DX),   ReadBack(r.YVal),   ReadBack(r.DY),
                         ReadBack(r.FlagNo), ReadBack(r.Action), ReadBack(r.Coef)};
            correcting = ApplyFlagCorrection(corrected);
        }
        const double shownY = correcting ? corrected.YVal : r.YVal, shownDY = correcting ? corrected.DY : r.DY;
        // Both the stored y and the corrected one must fit, as a correction can push a valid value
        // out of range.
        if (!InFieldRange(r.XVal) || !InFieldRange(r.DX) || !InFieldRange(shownY) || !InFieldRange(shownDY) ||
            !InFieldRange(r.YVal) || !InFieldRange(r.DY)) {
            c_.console.Fail(" value out of range" + c_.where);
        }
        if (count_ >= kMaxCurvePoints) c_.console.Fail(" more than 32767 points" + c_.where);
        const double v[9] = {r.Var1, r.Var2, r.XVal, r.DX, r.YVal, r.DY, r.FlagNo, r.Action, r.Coef};
        // The field code is worked out only when the flag number changes; the starting pair, 0 and
        // kZeroField, already agrees.
        if (ReadBack(r.FlagNo) != flagNo_) {
            flagNo_ = ReadBack(r.FlagNo);
            flagField_ = flagNo_ > 0 ? FieldCodeOf(flagNo_) : kZeroField;
        }
        c_.dgn.WritePoint(v, correcting, shownY, shownDY, flagField_, c_.tables.points);
        ++count_;
    }

    CurveContext& c_;
    GraphInfo& graph_;
    // Both modes last to the end of the curve, and each curve starts with a new CurveRun and so
    // with both off.
    bool errorMode_ = false;
    bool minMaxMode_ = false;
    int count_ = 0;
    double flagNo_ = 0;  // the flag number of the last point kept, and its field
    FieldCode flagField_ = kZeroField;
};

}  // namespace

int ProcessCurvePoints(CurveContext& ctx) { return CurveRun(ctx).Run(); }

}  // namespace tabulor
