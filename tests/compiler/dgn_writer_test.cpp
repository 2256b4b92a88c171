// The DGN writer converts its records in batches on helper threads: the file's text and
// the points kept for pass 2 must come out as one record after the other would give them,
// whatever the number of helpers, and a failed run must leave the records before its fault.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>

#include "compiler_support.h"
#include "tabulor/dgn.h"
#include "tabulor/kept_points.h"
#include "tabulor/value_field.h"
#include "work_texts.h"

namespace tabulor_test {
namespace {

// The record's line as the library writes its numbers, a zero of either sign as "0".
std::string ReferenceLine(const double* v, int count) {
    std::string line;
    for (int i = 0; i < count; ++i) {
        char text[64];
        line += ' ';
        if (v[i] == 0) line += '0';
        else line.append(text, std::to_chars(text, text + sizeof text, v[i]).ptr);
    }
    return line + '\n';
}

// Numbers of every kind the writer takes a different path for.
double AnyNumber(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<double> unit(-1, 1);
    switch (kind(rng)) {
        case 0: return 0.0;
        case 1: return -0.0;
        case 2: return std::ldexp(unit(rng), std::uniform_int_distribution<int>(-1074, 1023)(rng));
        case 3: return std::numeric_limits<double>::denorm_min();
        case 4: return static_cast<double>(std::uniform_int_distribution<int>(-99999, 99999)(rng));
        default: return unit(rng) * std::pow(10.0, std::uniform_int_distribution<int>(-8, 8)(rng));
    }
}

struct Written {
    std::string text;
    std::vector<tabulor::KeptPoint> kept;
};

class DgnWriterHelpers : public ::testing::TestWithParam<int> {};

TEST_P(DgnWriterHelpers, RecordsOfManyBatchesComeOutInOrderWithTheirKeptFields) {
    std::mt19937_64 rng(7);
    std::string expected;
    std::vector<tabulor::KeptPoint> expectedKept;
    std::vector<tabulor::FieldCode> expectedFlags;
    tabulor::KeptPoints kept;
    std::ostringstream out;
    {
        tabulor::DgnWriter w(out, GetParam());
        for (int n = 0; n < 3 * 4096 + 17; ++n) {
            double v[9];
            for (double& x : v) x = AnyNumber(rng);
            if (n % 1000 == 0) {  // a calibration record now and then
                w.Write(v, 6);
                expected += ReferenceLine(v, 6);
                continue;
            }
            const bool correcting = n % 7 == 0;
            const double cy = v[4] * 3, cdy = v[5] * 3;
            const tabulor::FieldCode flag = n % 5 == 0 ? tabulor::FieldCodeOf(2.0) : tabulor::kZeroField;
            w.WritePoint(v, correcting, cy, cdy, flag, kept);
            expected += ReferenceLine(v, 9);
            tabulor::KeptPoint k;
            k.x = tabulor::FieldCodeOf(tabulor::ReadBack(v[2]));
            k.dx = tabulor::FieldCodeOf(tabulor::ReadBack(v[3]));
            k.y = tabulor::FieldCodeOf(correcting ? cy : tabulor::ReadBack(v[4]));
            k.dy = tabulor::FieldCodeOf(correcting ? cdy : tabulor::ReadBack(v[5]));
            expectedKept.push_back(k);
            expectedFlags.push_back(flag);
        }
        // No Flush: the writer's end writes what is pending, as after a failed pass 1.
    }
    ASSERT_EQ(out.str(), expected);
    ASSERT_EQ(kept.Size(), expectedKept.size());
    tabulor::KeptPoints::Reader r(kept);
    for (std::size_t i = 0; i < expectedKept.size(); ++i) {
        const tabulor::KeptPoint& k = r.Next();
        ASSERT_EQ(k.x, expectedKept[i].x) << i;
        ASSERT_EQ(k.dx, expectedKept[i].dx) << i;
        ASSERT_EQ(k.y, expectedKept[i].y) << i;
        ASSERT_EQ(k.dy, expectedKept[i].dy) << i;
        ASSERT_EQ(r.Flag(), expectedFlags[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Helpers, DgnWriterHelpers, ::testing::Values(0, 1, 3),
                         [](const auto& info) { return std::to_string(info.param) + "_helpers"; });

// A curve of many points, each "     xxxx yyyy".
std::string ManyPoints(int n) {
    std::string body;
    char line[32];
    for (int p = 0; p < n; ++p) {
        std::snprintf(line, sizeof line, "     %04d %04d\n", 100 + p % 500, 100 + (p * 7) % 400);
        body += line;
    }
    return body;
}

TEST(DgnFileOfAFailedRun, HoldsEveryRecordBeforeTheFaultAcrossBatches) {
    const int points = 10000;  // more than two batches
    TempTree good, bad;
    WriteFile(good.Src() / "12345.SRC", WithCrLf(Work(ManyPoints(points))));
    WriteFile(good.Src() / "12345.AXS", WithCrLf(kAxs));
    ASSERT_EQ(RunIn(good.Exe(), "12345.SRC\n\n").status, tabulor::kRunCorrect);
    const std::vector<std::string> whole = Lines(ReadFile(good.Src() / "12345.DGN"));
    ASSERT_EQ(whole.size(), 1u + points);

    // The same points, then a line that cannot be read: the last point is read with it.
    WriteFile(bad.Src() / "12345.SRC", WithCrLf(Work(ManyPoints(points) + "     01x0 0500\n")));
    WriteFile(bad.Src() / "12345.AXS", WithCrLf(kAxs));
    const RunResult r = RunIn(bad.Exe(), "12345.SRC\n\n");
    EXPECT_EQ(r.status, tabulor::kRunFailed);
    const std::vector<std::string> partial = Lines(ReadFile(bad.Src() / "12345.DGN"));
    EXPECT_EQ(partial, std::vector<std::string>(whole.begin(), whole.end() - 1));
    EXPECT_FALSE(fs::exists(bad.Src() / "12345.EXF"));
}

}  // namespace
}  // namespace tabulor_test
