/*
 * Runs LoadSettings and SaveSettings against a real ini file in a temporary directory. A test sets
 * up the file text or the session's fields, loads or saves, then checks the session, the raw file
 * or a second session filled from that file. Several tests load into one session repeatedly, so
 * they also check that a load replaces what the previous one left behind. The last two tests cover
 * the base directory taken from the environment and the ini text class by itself.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "model/ini_file.h"
#include "model/session.h"
#include "model/settings.h"

namespace tracely {
namespace {

// Members are initialised in declaration order, and the order matters: base is built from tmp's
// path, and session is constructed with boxes. Destruction runs in reverse, so the directory is
// removed last.
class Settings : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    std::string base = tmp.path().toStdString() + "/";
    RecordingMessages boxes;
    TDigitizerSession session{boxes};

    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next LoadSettings. Binary mode keeps \r\n and \n exactly as the test spelled them, and
    // any earlier file is replaced.
    void writeFile(const std::string& text) { std::ofstream(base + "TracelyWzrd.Ini", std::ios::binary) << text; }
    std::string readFile()
    {
        std::ifstream in(base + "TracelyWzrd.Ini", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(Settings, NoFileGivesTheDefaultsAndCreatesTheServiceDirectories)
{
    LoadSettings(session, base);
    const TSettings& st = session.Settings;
    EXPECT_EQ(st.MainWidth, 1055);
    EXPECT_EQ(st.MainHeight, 675);
    EXPECT_FALSE(st.MainMaximized);
    EXPECT_EQ(st.SizeLen, 9);
    EXPECT_EQ(st.QntLen, 12);
    EXPECT_EQ(st.PointSize, 4);
    EXPECT_EQ(st.CursorType, 0);
    EXPECT_EQ(st.ZoomFactor, 3.0);
    EXPECT_EQ(st.LastPointColor, 0xFF00FF);
    EXPECT_TRUE(session.ProjectFileName.empty());
    EXPECT_TRUE(st.ImageName.empty());

    const PrecisionSet& d = st.DefaultPrecision;
    EXPECT_EQ(d.Decimal, 5);
    EXPECT_TRUE(d.EraseZero);
    EXPECT_EQ(d.MaxFixed, 999);
    EXPECT_EQ(d.MinFixed, 0.1);
    EXPECT_EQ(d.Mean, 6);
    EXPECT_TRUE(d.EraseZeroExp);
    EXPECT_EQ(d.DigitAfterE, 2);
    EXPECT_FALSE(d.ExpForm);
    // A column set differs from the default set in MinFixed alone, 0.01 against 0.1, so a copy of
    // d with that one field changed describes all of them.
    PrecisionSet column = d;
    column.MinFixed = 0.01;
    for (const PrecisionSet& c : st.ColumnPrecision) EXPECT_EQ(c, column);

    const TServicePaths& p = session.Paths;
    EXPECT_EQ(p.BaseDir, base);
    EXPECT_EQ(p.SettingsFile, base + "TracelyWzrd.Ini");
    EXPECT_EQ(p.Dictionary, base + "d4acc1.sqlite");
    EXPECT_EQ(p.PicturesDir, base + "BMP/");
    EXPECT_EQ(p.PrjDir, base + "PRJ/");
    EXPECT_EQ(p.SrcDir, base + "SRC/");
    EXPECT_EQ(p.IniDir, base + "INI/");
    EXPECT_EQ(p.ExeDir, base + "EXE/");
    EXPECT_EQ(p.CommandFile, base + "EXE/graph.sh");
    EXPECT_EQ(p.ResultFile, base + "EXE/rslt.txt");
    EXPECT_EQ(p.SecondResultFile, base + "EXE/rslt1.txt");
    for (const char* d : {"BMP", "PRJ", "SRC", "INI", "EXE"}) EXPECT_TRUE(QDir(tmp.path() + "/" + d).exists()) << d;
    // Creating the directories successfully must not show any message.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(QFile::exists(tmp.path() + "/TracelyWzrd.Ini"));  // created by the first save only
}

TEST_F(Settings, EveryKeySurvivesASaveAndARestart)
{
    LoadSettings(session, base);
    TSettings& st = session.Settings;
    session.ProjectFileName = "/data/PRJ/12345.prj";
    st.ImageName = "/data/pics/fig 3.png";
    st.SizeLen = 7;
    st.QntLen = 20;
    st.PointSize = 6;
    st.CursorType = 2;
    st.ZoomFactor = 2.5;
    st.LastPointColor = 0x0000FF;
    st.MainWidth = 800;
    st.MainHeight = 600;
    st.MainMaximized = true;
    st.DefaultPrecision.MinFixed = 0.25;
    st.DefaultPrecision.EraseZero = false;
    st.ColumnPrecision[18].Decimal = 3;
    st.ColumnPrecision[7].MaxFixed = 12345.5;
    st.ColumnPrecision[1].Mean = 9;
    st.ColumnPrecision[2].EraseZeroExp = false;
    st.ColumnPrecision[3].ExpForm = true;  // not stored
    ASSERT_TRUE(SaveSettings(session));

    // A fresh session holds none of the values set above, so whatever matches below must have come
    // through the file.
    RecordingMessages boxes2;
    TDigitizerSession again(boxes2);
    LoadSettings(again, base);
    // st refers to the live settings, so this copies them as saved. ExpForm is then put back to
    // false, the default a reload gives, which lets the whole structure be compared at once.
    TSettings expected = st;
    expected.ColumnPrecision[3].ExpForm = false;
    EXPECT_EQ(again.Settings, expected);
    EXPECT_EQ(again.ProjectFileName, "/data/PRJ/12345.prj");
    EXPECT_EQ(again.Paths, session.Paths);
}

TEST_F(Settings, KeysAreWrittenInTableOrderAndForeignKeysStay)
{
    writeFile("[Mine]\r\nkeep=me\r\n[Sets]\r\nPoint Size=8\r\nExtra=1\r\n");
    LoadSettings(session, base);
    EXPECT_EQ(session.Settings.PointSize, 8);
    ASSERT_TRUE(SaveSettings(session));
    const std::string text = readFile();
    // rfind with position 0 can match only at the very start, so this is a "starts with" check:
    // the original lines keep their order, their spelling and their \r\n.
    EXPECT_EQ(text.rfind("[Mine]\r\nkeep=me\r\n[Sets]\r\nPoint Size=8\r\nExtra=1\r\n", 0), 0u) << text;
    // The missing keys are added at the end of the existing section, after the foreign Extra key,
    // and take over its \r\n. Point Size is absent from this run because it already has a line
    // above. 16711935 is 0xFF00FF in decimal.
    EXPECT_NE(text.find("Extra=1\r\nSize_len=9\r\nQnt_len=12\r\nCursor type=0\r\nZoom Factor=3\r\n"
                        "Last Point Color=16711935\r\n"),
              std::string::npos)
        << text;

    // A file written from nothing lists every key in the order of the settings table.
    QFile::remove(tmp.path() + "/TracelyWzrd.Ini");
    // The session still holds the Point Size of 8 loaded earlier, which is why the list below
    // expects 8 and not the default 4.
    ASSERT_TRUE(SaveSettings(session));
    const std::string fresh = readFile();
    const char* order[] = {"[Catalog]", "BMPFiles=", "[Project]", "File Name=", "Image Name=", "[Sets]",
                           "Size_len=9", "Qnt_len=12", "Point Size=8", "Cursor type=0", "Zoom Factor=3",
                           "Last Point Color=16711935", "[Options]", "Main window width=1055",
                           "Main window height=675", "Main window maximized=0", "[Precision]", "Decimal=5",
                           "Erase Zero=1", "Max Fixed=999", "Min Fixed=0.1", "Mean=6",
                           "Erase Zero in Exponent=1", "[Prec_Def_1]", "Min Fixed=0.01", "[Prec_Def_18]",
                           "Erase Zero in Exponent=1"};
    std::size_t at = 0;
    for (const char* item : order) {
        const std::size_t found = fresh.find(item, at);
        ASSERT_NE(found, std::string::npos) << item << " after " << at << " in\n" << fresh;
        // Searching on from just past the last hit enforces the order and makes a repeated item,
        // such as "Erase Zero in Exponent=1", match a later occurrence. Other text may stand
        // between the items.
        at = found + 1;
    }
}

TEST_F(Settings, DigitAfterEAppliesToEverySetAndIsNeverWritten)
{
    writeFile("[Precision]\nDigit after E=3\nMean=8\n[Prec_Def_4]\nDigit after E=1\n");
    LoadSettings(session, base);
    EXPECT_EQ(session.Settings.DefaultPrecision.DigitAfterE, 3);
    EXPECT_EQ(session.Settings.DefaultPrecision.Mean, 8);
    for (const PrecisionSet& c : session.Settings.ColumnPrecision) EXPECT_EQ(c.DigitAfterE, 3);

    // The value in memory must differ from the 3 in the file, otherwise a save that wrote this key
    // could not be noticed.
    session.Settings.DefaultPrecision.DigitAfterE = 4;
    ASSERT_TRUE(SaveSettings(session));
    const std::string text = readFile();
    EXPECT_NE(text.find("Digit after E=3"), std::string::npos);  // the hand-edited line stays
    EXPECT_EQ(text.find("Digit after E=4"), std::string::npos);
    IniFile ini;
    ini.Parse(text);
    EXPECT_EQ(ini.Read("Prec_Def_4", "Digit after E"), "1");  // left alone, and not read
}

TEST_F(Settings, UnreadableValuesGiveDefaultsAndSmallIntsKeepTheirLowByte)
{
    writeFile("[Sets]\nPoint Size=four\nSize_len=300\nZoom Factor=2,5\nLast Point Color=$FF\n"
              "[options]\nmain WINDOW width = 900 \nMain window height=4294967296\n"
              "[Precision]\nErase Zero=0\nMin Fixed=\n");
    LoadSettings(session, base);
    const TSettings& st = session.Settings;
    EXPECT_EQ(st.PointSize, 4);
    // 300 is 0x12C, so the low byte is 0x2C, or 44. An integer that parses but is too big for the
    // field is cut down, not replaced by the default 9.
    EXPECT_EQ(st.SizeLen, 300 & 0xFF);
    EXPECT_EQ(st.ZoomFactor, 3.0);
    // A leading $ marks a hexadecimal number.
    EXPECT_EQ(st.LastPointColor, 0xFF);
    EXPECT_EQ(st.MainWidth, 900);  // names compare without case, spaces trimmed
    EXPECT_EQ(st.MainHeight, 675);  // beyond 32 bits: unreadable, not wrapped to 0
    EXPECT_FALSE(st.DefaultPrecision.EraseZero);
    EXPECT_EQ(st.DefaultPrecision.MinFixed, 0.1);
}

TEST_F(Settings, IntegerTextsWithADoubledSignOrBeyond32BitsGiveTheDefault)
{
    struct Case {
        const char* text;
        std::int32_t width;
    };
    // A width of 1055 is the default and means the text was rejected. Accepted texts have at most
    // one sign, then decimal digits or hexadecimal ones after $ or 0x, with a result that fits 32
    // bits: "-$10" gives -16, while "$100000000" is 2^32 and fails.
    const Case cases[] = {
        {"--7", 1055},
        {"+-5", 1055},
        {"-+5", 1055},
        {"-$-5", 1055},
        {"-9223372036854775808", 1055},
        {"--9223372036854775808", 1055},
        {"99999999999999999999999", 1055},
        {"-2147483649", 1055},
        {"$100000000", 1055},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"+12", 12},
        {"-$10", -16},
        {"0x1f", 31},
        {"$", 1055},
        {"1 2", 1055},
    };
    for (const Case& c : cases) {
        writeFile(std::string("[Options]\nMain window width=") + c.text + "\n");
        // The same session is loaded each time, so a rejected text must actively restore the
        // default: "$" has to replace the 31 left by "0x1f".
        LoadSettings(session, base);
        EXPECT_EQ(session.Settings.MainWidth, c.width) << c.text;
    }
}

TEST_F(Settings, RealsSurviveASaveAndARestartExactlyAndNonFiniteTextsGiveTheDefault)
{
    LoadSettings(session, base);
    session.Settings.ZoomFactor = 0.1 + 0.2;  // needs 17 significant digits
    session.Settings.DefaultPrecision.MinFixed = 1.0 / 3.0;
    // The smallest positive double, and below it the most negative finite one, test both ends of
    // the range that the text form has to carry.
    session.Settings.ColumnPrecision[5].MaxFixed = 5e-324;
    session.Settings.ColumnPrecision[6].MaxFixed = -1.7976931348623157e308;
    ASSERT_TRUE(SaveSettings(session));
    TDigitizerSession again(boxes);
    LoadSettings(again, base);
    EXPECT_EQ(again.Settings, session.Settings);

    // "1e999" overflows a double, and "0x1p3" would be 8 as a hexadecimal float but is refused,
    // although integers accept 0x.
    for (const char* text : {"nan", "-nan", "inf", "-inf", "infinity", "1e999", "+-1", "0x1p3"}) {
        writeFile(std::string("[Sets]\nZoom Factor=") + text + "\n");
        LoadSettings(session, base);
        EXPECT_EQ(session.Settings.ZoomFactor, 3.0) << text;
    }
}

TEST_F(Settings, PictureDirectoryFollowsBMPFilesOnlyWhileItExists)
{
    const QString pics = tmp.path() + "/my pics";
    QDir().mkpath(pics);
    // The path is written without a final slash, and loading adds one.
    writeFile("[Catalog]\nBMPFiles=" + pics.toStdString() + "\n");
    LoadSettings(session, base);
    EXPECT_EQ(session.Paths.PicturesDir, pics.toStdString() + "/");

    QDir(pics).removeRecursively();
    LoadSettings(session, base);
    EXPECT_EQ(session.Paths.PicturesDir, base + "BMP/");
    // Saving stores the directory in use, so the fallback replaces the vanished path in the file.
    ASSERT_TRUE(SaveSettings(session));
    IniFile ini;
    ini.Load(base + "TracelyWzrd.Ini");
    EXPECT_EQ(ini.Read("Catalog", "BMPFiles"), base + "BMP/");
}

TEST_F(Settings, AServiceDirectoryThatCannotBeMadeFallsBackToTheBase)
{
    writeFile("");
    // A plain file named SRC occupies the name, so the directory cannot be created. Only that path
    // falls back to the base; PRJ is still set up normally.
    std::ofstream(base + "SRC") << "a file where the directory should be";
    LoadSettings(session, base);
    EXPECT_EQ(session.Paths.SrcDir, base);
    EXPECT_EQ(session.Paths.PrjDir, base + "PRJ/");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Error creating of Service Directory"});
    EXPECT_EQ(boxes.shown[0].caption, "ERROR");
}

TEST_F(Settings, TracelyHomeOverridesTheBaseDirectory)
{
    // The environment belongs to the whole process, so the old value is put back for later tests.
    // The checks in between are EXPECT, because a failing ASSERT would return before the restore.
    // An empty old value is treated as unset.
    const QByteArray old = qgetenv("TRACELY_HOME");
    qputenv("TRACELY_HOME", QFile::encodeName(tmp.path() + "/home/"));
    EXPECT_EQ(BaseDirectory(), base + "home/");
    EXPECT_TRUE(QDir(tmp.path() + "/home").exists());
    if (old.isEmpty()) qunsetenv("TRACELY_HOME");
    else qputenv("TRACELY_HOME", old);
}

TEST(IniFileValues, LineBreaksCannotSmuggleKeysIn)
{
    IniFile ini;
    // The value is cut at its first line break, so just "a.prj" is stored and the rest cannot turn
    // into a section or key when the text is parsed again.
    ini.Write("Project", "File Name", "a.prj\n[Sets]\nPoint Size=99");
    EXPECT_EQ(ini.Text(), "[Project]\nFile Name=a.prj\n");
    ini.Parse("[Project]\nFile Name=\"quoted name\"\n");
    // Surrounding quotes are removed on reading, and section and key names match regardless of
    // case.
    EXPECT_EQ(ini.Read("project", "file name"), "quoted name");
    // A missing key gives nullopt even though its section exists, which keeps it distinct from a
    // key with an empty value.
    EXPECT_EQ(ini.Read("Project", "Image Name"), std::nullopt);
}

}  // namespace
}  // namespace tracely
