// The record layout of the SRC file, the free-format items of the AXS file, and the
// DGN file's exact round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "tabulor/console.h"
#include "tabulor/dgn.h"
#include "tabulor/readers.h"
#include "tabulor/text_io.h"

namespace {

using tabulor::Record;

TEST(SrcRecord, FixedColumns) {
    const struct {
        const char* line;
        bool ok;
        const char* key;
        int n1, n2;
    } cases[] = {
        {"     0123 0456", true, "    ", 123, 456},
        {"     0123 0456 tail ignored", true, "    ", 123, 456},
        {"END", true, "END ", 0, 0},        // short lines are padded with blanks
        {"", true, "    ", 0, 0},
        {"LNXA    7", true, "LNXA", 7, 0},
        {"    -  12   -3", true, "    ", -12, -3},  // blanks inside a field are ignored
        {"     12345", true, "    ", 1234, 5},      // a fifth digit runs into the next field
        {"     01a3 0456", false, "", 0, 0},
        {"     0123 04.6", false, "", 0, 0},
        {"        - 0456", false, "", 0, 0},
    };
    for (const auto& c : cases) {
        Record r;
        EXPECT_EQ(tabulor::ParseRecord(c.line, r), c.ok) << c.line;
        if (!c.ok) continue;
        EXPECT_EQ(r.KeyText(), c.key) << c.line;
        EXPECT_EQ(r.n1, c.n1) << c.line;
        EXPECT_EQ(r.n2, c.n2) << c.line;
    }
}

// The SRC reader takes the point line and a key alone straight from its block: every
// line, with either line end, reads as ParseRecord reads the line handed out, and a bad
// one fails.
TEST(SrcRecord, TheReaderReadsEveryLineAsTheRecordLayoutDoes) {
    const char* const lines[] = {
        "     0123 0456", "ERX ",           "ERX",         "E",      "",           "ER\r",
        "KKKK9876 0001", "LNXA0123 0456",   "\r    0123 0456", "    \t0123 0456",
        "     0123 0456 ", "     0123 045",  "     -123 0456", "     0123 0456\r",
        "END  ", "    -  12   -3", "\xB5\xB5\xB5\xB5 0999 0000",
    };
    for (const char* end : {"\r\n", "\n"}) {
        for (const char* line : lines) {
            // A long line after it, so that the line lies well inside the reader's block.
            std::istringstream src(std::string(line) + end + "ENDC" + std::string(40, ' ') + end);
            std::istringstream in;
            std::ostringstream out;
            tabulor::Console con(in, out);
            tabulor::SrcReader reader(src, "X.SRC", con);
            // The line as it is handed out: without its LF and one CR before it.
            std::string handed = std::string(line) + end;
            handed.pop_back();
            if (!handed.empty() && handed.back() == '\r') handed.pop_back();
            Record expected;
            const bool ok = tabulor::ParseRecord(handed, expected);
            std::string shown = std::string("[") + line + "]" + (end[0] == '\r' ? " CR LF" : " LF");
            if (!ok) {
                EXPECT_THROW(reader.Next(), tabulor::Stop) << shown;
                continue;
            }
            reader.Next();
            EXPECT_EQ(reader.Current().KeyText(), expected.KeyText()) << shown;
            EXPECT_EQ(reader.Current().n1, expected.n1) << shown;
            EXPECT_EQ(reader.Current().n2, expected.n2) << shown;
            reader.Next();  // and the next line is the one after it
            EXPECT_EQ(reader.Current().KeyText(), "ENDC") << shown;
        }
    }
}

// The line reader reads a stream of several blocks one block ahead: every line comes out
// as a plain read of the text gives it, across block ends, with long lines cut.
TEST(LineReader, LinesOfAStreamOfManyBlocksComeOutWhole) {
    std::string text;
    std::vector<std::string> expected;
    std::mt19937 rng(3);
    for (int i = 0; text.size() < 1200 * 1024; ++i) {
        // Mostly short lines, now and then one longer than the reader keeps.
        const std::size_t len = i % 97 == 0 ? tabulor::LineReader::kMaxKept + 1 + rng() % 5000 : rng() % 40;
        std::string line(len, static_cast<char>('a' + i % 26));
        const bool crlf = rng() % 2 == 0;
        text += line + (crlf ? "\r\n" : "\n");
        expected.push_back(line.substr(0, tabulor::LineReader::kMaxKept));
    }
    text += "last, without a line end";
    expected.push_back("last, without a line end");
    std::istringstream in(text);
    tabulor::LineReader reader(in);
    std::string_view line;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(reader.Next(line)) << i;
        ASSERT_EQ(line, expected[i]) << i;
        ASSERT_EQ(reader.LastWasCut(), expected[i].size() == tabulor::LineReader::kMaxKept) << i;
    }
    EXPECT_FALSE(reader.Next(line));
}

TEST(AxsItems, FreeFormatReadsSkipTheRestAndGoOnToFurtherLines) {
    std::istringstream axs("1, 2 3 9 9\r\n\r\n4\r\n5,\r\n6 7\r\nname\r\n");
    std::istringstream in;
    std::ostringstream out;
    tabulor::Console con(in, out);
    tabulor::AxsReader reader(axs, "X.AXS", con);
    double v[3];
    reader.ReadNumbers(2, v);  // extra numbers on the line are dropped
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    reader.ReadNumbers(0, v);  // zero numbers still take the empty line
    reader.ReadNumbers(3, v);  // across lines
    EXPECT_EQ(v[0], 4);
    EXPECT_EQ(v[1], 5);
    EXPECT_EQ(v[2], 6);
    EXPECT_EQ(reader.ReadText(), "name");
    EXPECT_THROW(reader.ReadText(), tabulor::Stop);
}

TEST(AxsItems, NumberForms) {
    const struct {
        const char* token;
        bool ok;
        double value;
    } cases[] = {
        {"1.5", true, 1.5}, {"+2", true, 2},     {"-.5", true, -0.5}, {"1.5E3", true, 1500},
        {"1.5d3", true, 1500}, {"5.", true, 5}, {"inf", false, 0},   {"nan", false, 0},
        {"1e999", false, 0}, {"ten", false, 0}, {"1.2.3", false, 0}, {"-", false, 0},
    };
    for (const auto& c : cases) {
        double v = 0;
        EXPECT_EQ(tabulor::ParseFreeNumber(c.token, v), c.ok) << c.token;
        if (c.ok) EXPECT_EQ(v, c.value) << c.token;
    }
}

TEST(DgnFile, NumbersReadBackExactly) {
    const double values[9] = {0.1, -1.0 / 3, 2.0 / 3e-300, 1e300, 0, -0.0, 123456789.123456789,
                              std::nextafter(1.0, 2.0), 5e-324};
    std::stringstream text;
    {
        tabulor::DgnWriter w(text);
        w.Write(values, 6);
        w.Write(values + 6, 3);
    }
    std::istringstream in;
    std::ostringstream out;
    tabulor::Console con(in, out);
    tabulor::DgnReader r(text, "X.DGN", con);
    double back[9];
    r.Read(back, 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(back[i], values[i]) << i;
    EXPECT_THROW(r.Read(back, 1), tabulor::Stop);
    EXPECT_EQ(out.str(), " end of fileX.DGN" + std::string(75, ' ') + "\n");
}

}  // namespace
