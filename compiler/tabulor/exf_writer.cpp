/*
 * Prints the EXFOR entry in one forward sweep: a fixed bibliography subentry, then for each graph
 * its bibliography, common block and data table. EntryWriter reads the tables filled by pass 1 and
 * keeps a running curve number across graphs, so the graphs have to be written in ascending order.
 * Header lines and data rows share one output buffer; the rows may still be with helper threads,
 * so Graph finishes them before it writes the closing records. A value that cannot be shown ends
 * the run.
 */
#include "tabulor/exf_writer.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tabulor/exf_rows.h"
#include "tabulor/headings.h"
#include "tabulor/text_io.h"
#include "tabulor/value_field.h"

namespace tabulor {

namespace {

std::string Keyword(std::string_view k) { return PadTo(k, 11); }

// Right-aligned in 11 characters; a longer number would widen the record rather than be cut.
std::string I11(long long v) {
    char text[32];
    std::snprintf(text, sizeof text, "%11lld", v);
    return text;
}

// Zero-padded: 7 in width 2 gives 07.
std::string Digits(int v, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", width, v);
    return text;
}

struct Column {
    ColumnKind kind;
    std::string head, unit;
};

class EntryWriter {
public:
    EntryWriter(std::ostream& exf, const WorkTables& t, const std::string& entry, const RunDate& date,
                Console& con)
        : out_(exf), t_(t), rows_(out_, t.points, con), entry_(entry), date_(date), con_(con) {}

    void Run() {
        const std::string year = Digits(date_.year, 4), month = Digits(date_.month, 2);
        Line(Keyword("ENTRY") + "      " + entry_ + "     " + year + month);
        Line(Keyword("SUBENT") + "   " + entry_ + "001");
        // Six keywords on six records: the five of the loop below and HISTORY.
        Line(Keyword("BIB") + I11(6) + I11(6));
        for (const char* k : {"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "FACILITY"}) Line(Keyword(k));
        Line("HISTORY    (" + year + month + Digits(date_.day, 2) + "C)");
        for (const char* k : {"ENDBIB", "NOCOMMON", "ENDSUBENT"}) Line(Keyword(k));
        int subent = 1;
        int curve = 0;  // runs over the whole work
        // Subentry 001 is the bibliography, so graph 1 becomes 002; Graph advances curve by the
        // graph's curve count.
        for (int g = 1; g <= t_.graphCount; ++g) Graph(g, ++subent, curve);
        Line(Keyword("ENDENTRY") + I11(subent) + I11(subent));
        out_.Flush();
    }

private:
    void Line(const std::string& s) {
        out_.Put(s);
        out_.Put('\n');
    }

    // Fields of one table line, six to an EXFOR line.
    void Fields(const std::vector<std::string>& fields) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            line += fields[i];
            // No break after the last field: six fields make one line, seven make two.
            if (i % 6 == 5 && i + 1 < fields.size()) line += '\n';
        }
        Line(line);
    }

    void Graph(int g, int subent, int& curve) {
        const GraphInfo& info = t_.graphs[g];
        // Four table columns a graph, X, Y, variable 1, variable 2: graph 2 starts at 5. Pass 1
        // fills them by the same rule.
        const int c = 4 * (g - 1) + 1;
        std::vector<Column> cols;
        if (info.varCount > 0) cols.push_back({ColumnKind::Var1, t_.head[c + 2], t_.unit[c + 2]});
        if (info.varCount == 2) cols.push_back({ColumnKind::Var2, t_.head[c + 3], t_.unit[c + 3]});

        // curve still counts the curves of earlier graphs, so curve + 1 is this graph's first; its
        // digitizing errors stand for the whole graph.
        double ex = t_.curves[curve + 1].errDigX, ey = t_.curves[curve + 1].errDigY;

        std::vector<std::string> bib;
        bib.push_back(Keyword("REACTION"));
        // Pass 1 made sure these headings fit.
        std::string built;
        std::string hx = *DigitizingErrorHeading(t_.head[c], built);
        cols.push_back({ColumnKind::X, t_.head[c], t_.unit[c]});
        bib.push_back("ERR-ANALYS (" + hx + " Digitizing error");
        // The bibliography keeps the closing parenthesis; the COMMON heading has a blank there and
        // stays 11 wide.
        hx = WithoutParen(hx);
        if (info.xErr) {
            std::string h = *ErrorHeading(t_.head[c], built);
            bib.push_back("           (" + h);
            cols.push_back({ColumnKind::DX, WithoutParen(h), t_.unit[c]});
        }
        bib.push_back("           (ERR-DIG)    Digitizing error");
        const std::string hy = Keyword("ERR-DIG");
        cols.push_back({ColumnKind::Y, t_.head[c + 1], t_.unit[c + 1]});
        if (info.yErr) {
            std::string h = *ErrorHeading(t_.head[c + 1], built);
            bib.push_back("           (" + h);
            cols.push_back({ColumnKind::DY, WithoutParen(h), t_.unit[c + 1]});
        }
        for (int f = 1; f <= info.flagMax; ++f) {
            const std::string text = t_.flagText[info.flagText[f]].substr(0, 11);
            if (f == 1) {
                bib.push_back("FLAG       (1.)" + text);
            } else {
                bib.push_back("           (" + std::to_string(f) + ".)" + text);
            }
        }
        for (int k = 0; k < info.curves; ++k) {
            const std::string name = t_.curves[curve + 1 + k].name.substr(0, 11);
            bib.push_back(k == 0 ? "STATUS     (CURVE)" + name : std::string(11, ' ') + name);
        }

        Line(Keyword("SUBENT") + "   " + entry_ + Digits(subent, 3));
        // REACTION, ERR-ANALYS and STATUS make three keywords, FLAG a fourth; the second number
        // counts records, continuation lines included.
        Line(Keyword("BIB") + I11(info.flagMax > 0 ? 4 : 3) + I11(static_cast<long long>(bib.size())));
        for (const std::string& l : bib) Line(l);
        Line(Keyword("ENDBIB"));

        Line(Keyword("COMMON") + I11(2) + I11(3));
        Line(hx + hy);
        std::string ux = t_.unit[c], uy = t_.unit[c + 1];
        const CurveInfo& first = t_.curves[curve + 1];
        // On a logarithmic axis the error is relative and shown in per cent: 0.02 becomes 2.
        if (first.xLog) ux = Keyword("PER-CENT"), ex *= 100;
        if (first.yLog) uy = Keyword("PER-CENT"), ey *= 100;
        Line(ux + uy);
        Line(Field(std::fabs(ex)) + Field(std::fabs(ey)));
        Line(Keyword("ENDCOMMON"));

        // Added last, which makes at most seven columns, as many as a DataRows piece holds.
        if (info.flagMax > 0) cols.push_back({ColumnKind::Flag, Keyword("FLAG"), Keyword("NO-DIM")});
        long long rows = 0;
        // Announced before the rows are laid out, so it relies on the point counts pass 1 stored.
        for (int k = 1; k <= info.curves; ++k) rows += t_.curves[curve + k].points;
        Line(Keyword("DATA") + I11(static_cast<long long>(cols.size())) + I11(rows));
        std::vector<std::string> heads, units;
        for (const Column& col : cols) heads.push_back(col.head), units.push_back(col.unit);
        Fields(heads);
        Fields(units);

        std::vector<ColumnKind> kinds;
        for (const Column& col : cols) kinds.push_back(col.kind);
        for (int k = 0; k < info.curves; ++k) {
            const CurveInfo& ci = t_.curves[++curve];
            rows_.Curve(kinds, ci.var1, ci.var2, static_cast<std::size_t>(ci.points));
        }
        // Rows still waiting in the ring would otherwise land after ENDDATA.
        rows_.Finish();
        Line(Keyword("ENDDATA"));
        Line(Keyword("ENDSUBENT"));
    }

    std::string Field(double v) {
        char field[kFieldWidth];
        if (!FormatValueField(v, field)) con_.Fail(" value out of range in pass 2");
        return std::string(field, kFieldWidth);
    }

    OutBuffer out_;
    const WorkTables& t_;
    DataRows rows_;
    std::string entry_;
    RunDate date_;
    Console& con_;
};

}  // namespace

void RunPass2(std::ostream& exf, const WorkTables& tables, const std::string& entry, const RunDate& date,
              Console& console) {
    EntryWriter(exf, tables, entry, date, console).Run();
}

}  // namespace tabulor
