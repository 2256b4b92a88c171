// The bundled example: tracely --compile on its project gives a correct entry whose DATA
// rows are the values the figure was drawn from, within the half pixel of a click.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "handoff/entry_merge.h"
#include "handoff/exfor_fields.h"
#include "handoff/tracely_process.h"

namespace tracely {
namespace {

namespace fs = std::filesystem;

// One line of T0001-drawn.txt, with the fields in the order they are read.
struct Drawn {
    int curve;
    double en, dEn, cs, dCs;
};

TEST(BundledExample, CompilesWithoutMessagesToTheValuesItWasDrawnFrom)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string base = home.path().toStdString() + "/";
    fs::create_directories(base + "PRJ");
    // The program writes the entry to SRC beside PRJ, so working on a copy in the temporary home
    // keeps output out of the example directory.
    fs::copy_file(TRACELY_EXAMPLE_DIR "/T0001.prj", base + "PRJ/T0001.prj");

    const test::ProcessRun r = test::RunProgram(TRACELY_EXE, {"--compile", QString::fromStdString(base + "PRJ/T0001.prj")},
                                                home.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << "the validation has no message";
    EXPECT_EQ(r.out, " entry is correct\n" + base + "SRC/T0001.EXF\n");

    std::vector<Drawn> drawn;
    std::ifstream in(TRACELY_EXAMPLE_DIR "/T0001-drawn.txt");
    for (Drawn d; in >> d.curve >> d.en >> d.dEn >> d.cs >> d.dCs;) drawn.push_back(d);
    // Nine points of curve 1 and six of curve 2. Reading stops at the first malformed line, which
    // this count would reveal.
    ASSERT_EQ(drawn.size(), 15u);

    std::vector<std::string> entry;
    std::string error;
    ASSERT_TRUE(ReadTextLines(base + "SRC/T0001.EXF", entry, error)) << error;
    const int at = FindDataRecord(entry);
    // Checked before the cast, where a negative index would wrap to a huge one.
    ASSERT_GT(at, 0);
    const std::size_t data = static_cast<std::size_t>(at);
    EXPECT_EQ(entry[data], "DATA                 4         15");
    EXPECT_EQ(RowFields(entry, data + 1, 4), (std::vector<std::string>{"EN", "EN-ERR", "DATA", "DATA-ERR"}));
    EXPECT_EQ(RowFields(entry, data + 2, 4), (std::vector<std::string>{"MEV", "MEV", "MB", "MB"}));
    // A pixel is 0.0135 MeV across and 1.04 mb up.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Headings and units take the two records after DATA, so values start at the third, in the
        // order of the drawn file.
        const std::vector<std::string> f = RowFields(entry, data + 3 + i, 4);
        SCOPED_TRACE(entry[data + 3 + i]);
        // Half a pixel is about 0.007 MeV or 0.52 mb, just inside the limits for values. An error
        // is the distance between two clicks, so it may be off by a whole pixel, 0.0135 or 1.04.
        EXPECT_NEAR(std::stod(f[0]), drawn[i].en, 0.01);
        // Points drawn without an X error bar leave this field empty, which counts as 0.
        EXPECT_NEAR(f[1].empty() ? 0.0 : std::stod(f[1]), drawn[i].dEn, 0.015);
        EXPECT_NEAR(std::stod(f[2]), drawn[i].cs, 0.6);
        EXPECT_NEAR(std::stod(f[3]), drawn[i].dCs, 1.1);
    }
}

}  // namespace
}  // namespace tracely
