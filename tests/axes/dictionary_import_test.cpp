// Reading the IAEA dictionary backup file and importing it: the fields from their
// columns, the files refused (the dictionary then stays as it was), the example file of
// the IAEA, and the headless mode.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "axes/dictionary_backup.h"
#include "axes/dictionary_fixture.h"
#include "axes/dictionary_import.h"
#include "axes/dt_mdl.h"
#include "axes/starter_dictionary.h"
#include "model/messages.h"

namespace tracely {
namespace {

using namespace tracely::testing;
namespace fs = std::filesystem;

bool Parse(const std::string& text, TDictionaryBackup& backup, std::string& error)
{
    std::istringstream in(text);
    return ParseDictionaryBackup(in, backup, error);
}

TEST(DictionaryBackup, TakesDictionaries24And25FromTheirColumns)
{
    TDictionaryBackup b;
    std::string error;
    ASSERT_TRUE(Parse(SmallBackup(), b, error)) << error;
    ASSERT_EQ(b.Headings.size(), 3u);
    ASSERT_EQ(b.Units.size(), 2u);
    // Every field except the code is compared too, so a column read one place too far left or
    // right fails the test.
    THeadingRecord en;
    en.Code = "EN";
    en.FamilyCode = "A";
    en.UnitCode = "E";
    en.Expansion = "Incident energy";
    en.StatFlag = "TRA";
    en.DataType = "3";
    en.DataSubtype = "1";
    en.PlottingFlags = "1000000";
    EXPECT_EQ(b.Headings[0], en);
    EXPECT_EQ(b.Headings[1].StatFlag, "OBS");
    EXPECT_EQ(b.Headings[2].FamilyCode, "");  // a blank family stays empty
    EXPECT_EQ(b.Headings[2].UnitCode, "*");
    TUnitRecord mev;
    mev.Code = "MEV";
    mev.Expansion = "million electron volts";
    mev.UnitCode = "E";
    // The date comes from column 9 of the unit line.
    mev.DateUp = "202402";
    mev.StatFlag = "TRA";
    mev.Factor = "1.E+6";
    EXPECT_EQ(b.Units[0], mev);
    EXPECT_EQ(b.Units[1].Code, "SEE TEXT");  // a code with a blank inside
    EXPECT_EQ(b.Units[1].UnitCode, "");
}

TEST(DictionaryBackup, AcceptsWindowsLineEndsAndLinesWithoutTrailingBlanks)
{
    std::string text;
    std::istringstream in(SmallBackup());
    // std::getline drops the line feed, so each line is rebuilt with both end characters. Without
    // its trailing blanks the last unit line ends after the expansion; the reader has to take the
    // family and factor beyond it as empty.
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\r\n";
    }
    TDictionaryBackup b;
    std::string error;
    ASSERT_TRUE(Parse(text, b, error)) << error;
    EXPECT_EQ(b.Headings[0].Expansion, "Incident energy");
    EXPECT_EQ(b.Units[1].Expansion, "explained in the text");
}

// make is a plain function pointer, so the lambdas below may not capture anything. says need only
// be a part of the error text. name becomes part of the test's name, for which googletest accepts
// letters, digits and underscores.
struct RefusedCase {
    const char* name;
    std::string (*make)();
    const char* says;
};
// Parameterised cases print their names in the runner's output.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Counts lines from 1. An empty replacement leaves a blank line, so the lines after it keep their
// numbers and the error texts can be checked by line.
std::string replaceLine(int n, const std::string& by)
{
    std::istringstream in(SmallBackup());
    std::string text;
    int i = 0;
    for (std::string line; std::getline(in, line);) text += (++i == n ? by : line) + "\n";
    return text;
}

class RefusedBackupTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedBackupTest, SaysWhyAndGivesNoRecords)
{
    TDictionaryBackup b;
    std::string error;
    EXPECT_FALSE(Parse(GetParam().make(), b, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    // Some cases fail late: with a unit lost, all three headings have already been read. The
    // records must be empty even then, so that a caller cannot use half a dictionary.
    EXPECT_TRUE(b.Headings.empty());
    EXPECT_TRUE(b.Units.empty());
}

// From top to bottom the cases get further into the reader: first texts without an index, then an
// index that lacks a dictionary, then codes that do not match the index, and last single damaged
// lines and layouts. The strings with NUL bytes are given their length, 16 and 18, because they
// would otherwise end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedBackupTest,
    ::testing::Values(
        RefusedCase{"EmptyFile", [] { return std::string(); }, "not an EXFOR dictionary backup file"},
        RefusedCase{"PlainText", [] { return std::string("Dear colleague,\nthe dictionaries follow.\n"); },
                    "not an EXFOR dictionary backup file"},
        RefusedCase{"BinaryBytes", [] { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
                    "not an EXFOR dictionary backup file"},
        RefusedCase{"OneEndlessLine", [] { return std::string(1 << 20, 'A'); }, "not an EXFOR dictionary backup file"},
        RefusedCase{"IndexWithoutUnits",
                    [] {
                        // The one heading announced is present, so the count is right and only the
                        // absence of dictionary 25 from the index can be the reason.
                        return IndexLine(24, "Data headings", kHeadingFormats, 1) + "\n\n" +
                               HeadingLine("TRA", "EN", "A", "E", "x") + "\n";
                    },
                    "lists no dictionaries 24 and 25"},
        RefusedCase{"CutShort",
                    [] {
                        // Cuts in front of the second heading. The index still announces three
                        // codes, but only EN is left.
                        const std::string all = SmallBackup();
                        return all.substr(0, all.find(" 24 OBS"));
                    },
                    "its index lists 3 codes of dictionary 24, the file holds 1"},
        RefusedCase{"LineLost", [] { return replaceLine(10, ""); }, "codes of dictionary 25, the file holds 1"},
        RefusedCase{"DamagedCodeLine", [] { return replaceLine(7, " 24 T?A 2024xx EN-OLD"); },
                    "line 7 is not a code line of dictionary 24"},
        RefusedCase{"GarbageAmongCodes", [] { return replaceLine(8, "%%%% noise"); },
                    "line 8 is not a dictionary line"},
        RefusedCase{"NulByteInALine", [] { return replaceLine(9, std::string(" 25 TRA 202402 M\0V", 18)); },
                    "line 9 is not a dictionary line"},
        RefusedCase{"OverlongLine", [] { return replaceLine(6, std::string(5000, ' ')); },
                    "line 6 is longer than 4096 characters"},
        RefusedCase{"OtherHeadingLayout",
                    [] { return replaceLine(2, IndexLine(24, "Data headings", "A20,I01,A55", 3)); },
                    "dictionary 24 has the fields A20,I01,A55"},
        RefusedCase{"NoHeadings",
                    [] {
                        // No codes are announced and none follow, so the counts agree; the empty
                        // dictionary itself has to be refused.
                        return IndexLine(24, "Data headings", kHeadingFormats, 0) + "\n" +
                               IndexLine(25, "Data units", kUnitFormats, 1) + "\n\n" +
                               UnitLine("MEV", "x", "E", "") + "\n";
                    },
                    "dictionary 24 holds no codes"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

class DictionaryImportTest : public ::testing::Test {
protected:
    // Declared before dictionary so that it is destroyed after it: the directory is removed only
    // when the dictionary opened in it is gone.
    QTemporaryDir dir;
    RecordingMessages messages;
    TDtMdl dictionary;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The directory is new and empty, so the dictionary starts with the starter headings; the
        // tests of refused files compare with these.
        dictionary.Open(Base(), messages);
        ASSERT_TRUE(messages.shown.empty());
    }
    // Ends with a slash, so a file name can be appended as it is.
    std::string Base() const { return dir.path().toStdString() + "/"; }

    // The path is set when the tests are built. An empty result means that there is no regular
    // file, and the tests that need it are skipped.
    static std::string ExampleFile()
    {
        const std::string path = TRACELY_DICTIONARY_BACKUP;
        return fs::is_regular_file(path) ? path : std::string();
    }
};

TEST_F(DictionaryImportTest, ARefusedFileIsReportedAndLeavesTheOldDictionary)
{
    std::string cut = SmallBackup();
    // rfind finds the start of the last unit line, so the file ends cleanly after the first unit
    // and only the count in the index reveals the loss.
    cut.resize(cut.rfind(" 25 TRA"));  // the last unit lost
    const std::string path = WriteFile(dir, "cut.9129", cut);
    EXPECT_FALSE(ImportDictionaryFile(dictionary, path, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "ERROR");
    EXPECT_EQ(messages.shown[0].text, "The file " + path +
                                          " was not imported: it is damaged or cut short: its index lists 2 codes "
                                          "of dictionary 25, the file holds 1. The dictionary is unchanged.");
    // The count and a starter heading together show that the old content is still there and was
    // not emptied first.
    EXPECT_EQ(dictionary.HeadingCount(), static_cast<int>(StarterHeadings().size()));
    EXPECT_TRUE(dictionary.FindHeading("ANG"));

    // Texts returns all boxes so far, so the first one has to go before the next is checked.
    messages.shown.clear();
    EXPECT_FALSE(ImportDictionaryFile(dictionary, Base() + "missing.9129", messages));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The file " + Base() +
                                                         "missing.9129 cannot be opened. The dictionary is unchanged."});
}

TEST_F(DictionaryImportTest, TheIaeaExampleFileReplacesBothTables)
{
    if (ExampleFile().empty()) GTEST_SKIP() << "no IAEA dictionary backup file at " << TRACELY_DICTIONARY_BACKUP;
    ASSERT_TRUE(ImportDictionaryFile(dictionary, ExampleFile(), messages));
    EXPECT_EQ(messages.shown, (std::vector<RecordingMessages::Box>{
                                  {"INFORMATION", "Dictionary imported from " + ExampleFile() +
                                                      ": 524 data headings (229 offered for variables) and 202 data "
                                                      "units"}}));
    EXPECT_EQ(dictionary.HeadingCount(), 524);
    EXPECT_EQ(dictionary.UnitCount(), 202);
    // The list offers fewer headings than HeadingCount counts: 229 of 524. Headings without a
    // family and obsolete ones are stored but not offered, and FindHeading does not find them
    // either.
    EXPECT_EQ(dictionary.HeadingList().size(), 229u);

    THeadingRecord h;
    ASSERT_TRUE(dictionary.FindHeading("EN", &h));
    EXPECT_EQ(h.FamilyCode, "A");
    EXPECT_EQ(h.UnitCode, "E");
    ASSERT_TRUE(dictionary.FindHeading("DATA", &h));
    EXPECT_EQ(h.FamilyCode, "*");
    EXPECT_EQ(h.UnitCode, "*");
    ASSERT_TRUE(dictionary.FindHeading("HL", &h));
    EXPECT_EQ(h.UnitCode, "TIME");
    EXPECT_FALSE(dictionary.FindHeading("DATA-ERR"));  // no family: hidden
    EXPECT_FALSE(dictionary.FindHeading("E-MAX-CM"));  // obsolete
    // UnitList gives the units of one family; the family "*" gives all 202.
    const std::vector<std::string> solidAngle = dictionary.UnitList("DA");
    EXPECT_NE(std::find(solidAngle.begin(), solidAngle.end(), "MB/SR"), solidAngle.end());
    EXPECT_TRUE(dictionary.UnitExists("PER-CENT"));
    EXPECT_EQ(dictionary.UnitList("*").size(), 202u);
}

TEST_F(DictionaryImportTest, TheIaeaExampleFileCutShortIsRefused)
{
    if (ExampleFile().empty()) GTEST_SKIP() << "no IAEA dictionary backup file at " << TRACELY_DICTIONARY_BACKUP;
    std::ifstream in(ExampleFile(), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    // Read in binary mode, so positions in this text are byte positions in the file.
    const std::string text = all.str();
    // Cut at the end of a line some way into the units.
    const std::size_t end = text.rfind('\n', text.find("\n 25 ", text.find("\n 24 TRA")) + 1500) + 1;
    // The search for the first unit starts at the first heading line, so it passes over the index
    // line of dictionary 25. From 1500 characters further on, rfind goes back to a line end, and
    // the + 1 keeps that line end in the copy. The cut file thus has whole lines only, and the
    // count must give it away.
    const std::string cut = WriteFile(dir, "cut.9129", text.substr(0, end));
    TDictionaryImportCounts counts;
    std::string error;
    EXPECT_FALSE(ImportDictionary(dictionary, cut, counts, error));
    EXPECT_NE(error.find("its index lists 202 codes of dictionary 25"), std::string::npos) << error;
    EXPECT_EQ(dictionary.HeadingCount(), static_cast<int>(StarterHeadings().size()));
}

// Starts the real program as a process of its own and checks its exit status, its two output
// streams and the database it leaves behind.
class ImportDictionaryModeTest : public ::testing::Test {
protected:
    QTemporaryDir home;

    struct Run {
        // -1 stands for a run that did not end normally, which keeps a crash apart from the status
        // 1 of a refused import.
        int status = -1;
        std::string out, err;
    };
    Run Tracely(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Sends the program to the temporary directory, so the user's own dictionary is not
        // touched.
        env.insert("TRACELY_HOME", home.path());
        // Without these variables the program knows of no display, so the import has to work
        // without one.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
        p.setProcessEnvironment(env);
        p.start(TRACELY_EXE, args);
        // -1 means no time limit, so a program that does not end stops the test here.
        EXPECT_TRUE(p.waitForFinished(-1));
        Run r;
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput().toStdString();
        r.err = p.readAllStandardError().toStdString();
        return r;
    }
};

TEST_F(ImportDictionaryModeTest, PrintsTheCountsAndRefusesADamagedFileWithStatus1)
{
    ASSERT_TRUE(home.isValid());
    const std::string good = WriteFile(home, "small.9129", SmallBackup());
    Run ok = Tracely({"--import-dictionary", QString::fromStdString(good)});
    EXPECT_EQ(ok.status, 0) << ok.err;
    const std::string database = home.path().toStdString() + "/d4acc1.sqlite";
    // The output has to match in full. Only EN of the three headings is offered: EN-OLD is
    // obsolete and DATA-ERR has no family.
    EXPECT_EQ(ok.out, "Dictionary imported from " + good +
                          ": 3 data headings (1 offered for variables) and 2 data units into " + database + "\n");

    const std::string bad = WriteFile(home, "bad.9129", "not a dictionary\n");
    Run refused = Tracely({"--import-dictionary", QString::fromStdString(bad)});
    EXPECT_EQ(refused.status, 1);
    // The refusal goes to the error stream alone; a script that reads the standard output gets
    // nothing.
    EXPECT_TRUE(refused.out.empty());
    EXPECT_NE(refused.err.find("ERROR: The file " + bad + " was not imported: it is not an EXFOR dictionary backup"),
              std::string::npos)
        << refused.err;

    // Opens the same database from the test itself once both runs have ended, and so sees what was
    // really stored.
    RecordingMessages messages;
    TDtMdl after;
    after.Open(home.path().toStdString(), messages);
    EXPECT_EQ(after.HeadingList(), std::vector<std::string>{"EN"});  // the good import stays

    // The option without a file name is an error too.
    EXPECT_EQ(Tracely({"--import-dictionary"}).status, 1);
}

}  // namespace
}  // namespace tracely
