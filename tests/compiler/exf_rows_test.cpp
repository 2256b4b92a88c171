// The EXF file's DATA rows are laid out in pieces on helper threads: the text must be the
// rows one after the other, whatever the number of helpers, and a fault must leave the
// rows before it and nothing after.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "tabulor/console.h"
#include "tabulor/exf_rows.h"

namespace {

using tabulor::ColumnKind;
using tabulor::FieldCode;

// Compares the text DataRows produces on 0, 1 and 3 helpers with the same rows built one at a time
// by Rows. Fill puts each random point both into the KeptPoints that DataRows reads and into plain
// vectors, from which the expected text is made. The two sides must therefore stay in step, index
// by index. The failure tests check that the text stops exactly at the faulty or missing row and
// that the console names the reason.
struct Work {
    tabulor::KeptPoints points;
    std::vector<tabulor::KeptPoint> kept;
    std::vector<FieldCode> flags;
};

// n points of random fields, zero fields and flag changes among them.
void Fill(Work& w, std::size_t n) {
    // A fixed seed gives every helper count the same points.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    // About one field in four is zero, so that blank and shown zeros both occur often.
    auto field = [&] { return rng() % 4 == 0 ? tabulor::kZeroField : tabulor::FieldCodeOf(value(rng)); };
    FieldCode flag = tabulor::kZeroField;
    for (std::size_t i = 0; i < n; ++i) {
        // The flag changes every 777 points between zero and a number: 1 from point 0, zero from
        // 777, then 7 from 1554, since 1554 % 9 is 6.
        if (i % 777 == 0) flag = flag == tabulor::kZeroField ? tabulor::FieldCodeOf(double(i % 9 + 1)) : tabulor::kZeroField;
        tabulor::KeptPoint p{field(), field(), field(), field()};
        w.points.Append(p, flag);
        w.kept.push_back(p);
        w.flags.push_back(flag);
    }
}

std::string Field(FieldCode code, bool blankWhenZero) {
    char f[tabulor::kFieldWidth];
    // A zero error or flag is left blank at full width, so the columns after it keep their place.
    if (blankWhenZero && code == tabulor::kZeroField) return std::string(tabulor::kFieldWidth, ' ');
    tabulor::PutField(code, f);
    return std::string(f, tabulor::kFieldWidth);
}

// The rows [from, to) of one curve with all seven columns, laid out one by one.
std::string Rows(const Work& w, std::size_t from, std::size_t to, FieldCode var1, FieldCode var2) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        const tabulor::KeptPoint& p = w.kept[i];
        // Six fields fill the first line and the flag, the seventh, goes on a line of its own, so
        // each point takes two lines.
        text += Field(var1, false) + Field(var2, false) + Field(p.x, false) + Field(p.dx, true) + Field(p.y, false) +
                Field(p.dy, true) + "\n" + Field(w.flags[i], true) + "\n";
    }
    return text;
}

const std::vector<ColumnKind> kAllColumns = {ColumnKind::Var1, ColumnKind::Var2, ColumnKind::X, ColumnKind::DX,
                                             ColumnKind::Y,    ColumnKind::DY,   ColumnKind::Flag};

class DataRowsHelpers : public ::testing::TestWithParam<int> {};

TEST_P(DataRowsHelpers, CurvesOfManyPiecesComeOutAsTheirRowsOneByOne) {
    Work w;
    // Makes 12338 points, which the two curves below divide into 10000 and 2338.
    Fill(w, 3 * 4096 + 50);
    const FieldCode v1 = tabulor::FieldCodeOf(14.1), v2 = tabulor::kZeroField;
    std::ostringstream exf, out;
    std::istringstream in;
    tabulor::Console con(in, out);
    {
        tabulor::OutBuffer buffer(exf);
        tabulor::DataRows rows(buffer, w.points, con, GetParam());
        rows.Curve(kAllColumns, v1, v2, 10000);
        // The second curve carries on at point 10000, where the first ended. The constants are
        // swapped so that rows laid out with the wrong curve's values would show.
        rows.Curve(kAllColumns, v2, v1, w.kept.size() - 10000);
        rows.Finish();
    }
    EXPECT_EQ(exf.str(), Rows(w, 0, 10000, v1, v2) + Rows(w, 10000, w.kept.size(), v2, v1));
}

TEST_P(DataRowsHelpers, AFieldThatCannotBeShownEndsTheRowsBeforeItsRow) {
    Work w;
    Fill(w, 3 * 4096 + 50);
    const std::size_t bad = 5000;
    // Only the plain copy is changed, because w.points already holds the good point; a new
    // KeptPoints is then filled from the changed vector.
    w.kept[bad].dy = tabulor::kUnshowableField;
    tabulor::KeptPoints points;
    for (std::size_t i = 0; i < w.kept.size(); ++i) points.Append(w.kept[i], w.flags[i]);
    std::ostringstream exf, out;
    std::istringstream in;
    tabulor::Console con(in, out);
    {
        tabulor::OutBuffer buffer(exf);
        tabulor::DataRows rows(buffer, points, con, GetParam());
        // The fault may come to light in Curve or only in Finish, so both calls stand inside the
        // expectation.
        EXPECT_THROW(
            {
                rows.Curve(kAllColumns, tabulor::kZeroField, tabulor::kZeroField, w.kept.size());
                rows.Finish();
            },
            tabulor::Stop);
    }
    // The expected rows are 0 to 4999, so Rows does not lay out the field that cannot be shown.
    // This text is read after the block, when the buffer has ended.
    EXPECT_EQ(exf.str(), Rows(w, 0, bad, tabulor::kZeroField, tabulor::kZeroField));
    EXPECT_EQ(out.str(), " value out of range in pass 2\n");
}

TEST_P(DataRowsHelpers, MissingPointsEndTheRunAfterTheRowsThereAre) {
    Work w;
    Fill(w, 4096 + 10);
    std::ostringstream exf, out;
    std::istringstream in;
    tabulor::Console con(in, out);
    {
        tabulor::OutBuffer buffer(exf);
        tabulor::DataRows rows(buffer, w.points, con, GetParam());
        // Asks for 4107 rows where 4106 points exist. Curve itself must throw here, without a call
        // of Finish, and the 4106 rows must still reach the file.
        EXPECT_THROW(rows.Curve(kAllColumns, tabulor::kZeroField, tabulor::kZeroField, w.kept.size() + 1),
                     tabulor::Stop);
    }
    EXPECT_EQ(exf.str(), Rows(w, 0, w.kept.size(), tabulor::kZeroField, tabulor::kZeroField));
    EXPECT_EQ(out.str(), " points missing in pass 2\n");
}

// Zero helpers covers the path without extra threads; the suffix makes names such as 3_helpers.
INSTANTIATE_TEST_SUITE_P(Helpers, DataRowsHelpers, ::testing::Values(0, 1, 3),
                         [](const auto& info) { return std::to_string(info.param) + "_helpers"; });

}  // namespace
