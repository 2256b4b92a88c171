/*
 * Writes project files byte by byte, loads them into a session and checks the work, the pictures
 * and the messages that result. A load followed by a save must give the same bytes back, which
 * ties the reader, the writer and the derived fields together. The fixture keeps settings and
 * projects in a temporary directory and records message boxes instead of showing them. Damaged
 * files, stopped reads and failing saves must leave the session or the previous file as it was.
 * The last tests cover path bytes, start-up and reopening.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "curves/curve_kind.h"
#include "model/file_io.h"
#include "model/project_file.h"
#include "model/settings.h"
#include "model/coordinate_texts.h"

namespace tracely {
namespace {

// Builds a project file item by item, little-endian, as the file layout lists them.
struct Bytes {
    std::string b;
    Bytes& i32(std::int32_t v)
    {
        // Low byte first. The cast to unsigned gives a negative number its two's complement bytes,
        // so -1 becomes four bytes FF.
        for (int k = 0; k < 4; ++k) b += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF);
        return *this;
    }
    Bytes& u16(int v)
    {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>((v >> 8) & 0xFF);
        return *this;
    }
    Bytes& byte(int v)
    {
        b += static_cast<char>(v);
        return *this;
    }
    Bytes& str(const std::string& s)
    {
        // A text is a four-byte length and then its bytes, with no terminator: "EN" takes 6 bytes.
        // The offsets computed in the tests below are sums of such sizes.
        i32(static_cast<std::int32_t>(s.size()));
        b += s;
        return *this;
    }
    Bytes& pnt(const std::string& x, const std::string& y) { return str(x).str(y); }
    Bytes& axPnt(const std::string& x, const std::string& y, const std::string& v) { return str(x).str(y).str(v); }
    Bytes& f32(float f)
    {
        // The bits are copied unchanged: 0.125f is 0x3E000000 and is stored as 00 00 00 3E.
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        return i32(static_cast<std::int32_t>(u));
    }
    Bytes& raw(const std::string& s)
    {
        b += s;
        return *this;
    }
    // A 32-bit picture record header; height < 0 means top row first.
    Bytes& pictureHeader(int width, int heightField)
    {
        // Four bytes per pixel need no row padding, so 2 x 2 gives 16. The header is 14 bytes for
        // the file part and 40 for the info part: 24 bytes of fields and the 16 zeros added last.
        // Together that is the 54 used as pixel offset.
        const int bytes = width * std::abs(heightField) * 4;
        raw("BM").i32(bytes + 54).i32(0).i32(54).i32(40).i32(width).i32(heightField).u16(1).u16(32).i32(0).i32(bytes);
        return raw(std::string(16, '\0'));
    }
    // The same with an info header of `infoSize` bytes and `gap` bytes before the pixels,
    // as other programs write them.
    Bytes& pictureHeader(int width, int heightField, int infoSize, int gap)
    {
        const int bytes = width * std::abs(heightField) * 4;
        // The pixel offset has to count the larger header and the gap, for example 14 + 108 + 6 =
        // 128. The fields written below fill 24 bytes of the info header, so infoSize must be at
        // least 24. The gap is filled with a visible letter, so pixels read from it would come out
        // wrong.
        const int offset = 14 + infoSize + gap;
        raw("BM").i32(offset + bytes).i32(0).i32(offset).i32(infoSize).i32(width).i32(heightField).u16(1).u16(32);
        i32(0).i32(bytes).raw(std::string(static_cast<std::size_t>(infoSize - 24), '\0'));
        return raw(std::string(static_cast<std::size_t>(gap), 'g'));
    }
};

// An axis record: only the fields named here vary.
void axisRecord(Bytes& f, const std::string& name, bool isX, int ticks)
{
    f.str(name).pnt("0010", "0400").pnt("0600", "0400");
    f.axPnt("0500", "0400", "5").axPnt("0100", "0400", "1");
    // The tick count comes last here because the tick records follow it at once; the loop has to
    // write exactly that many. Tick 2 stands at "0200" with the value 2.
    f.i32(isX ? 0x00FF00 : 0xFFFF00).str("1").byte(1).i32(0).byte(isX ? 1 : 0).i32(ticks);
    for (int t = 1; t <= ticks; ++t) f.axPnt(PadCoord(100 * t), "0400", std::to_string(t));
    f.f32(0.125f).i32(3);
}

// The work of the fixture: one variable, two X axes, one Y axis, two curves (the second
// with unsymmetric error marks), a 2 x 2 displayed picture and a 0 x 0 unmarked one.
std::string fixtureFile()
{
    Bytes f;
    // The order of the items is the file's layout and cannot be changed. Counts stand directly
    // before the records they count, and the tests for damaged files compute their offsets from
    // the lengths of these texts.
    f.str("/pics/fig3.png").str("12345").i32(0).i32(1);
    f.str("EN").str("MEV");
    f.str("ANG").str("ADEG").i32(0);
    f.str("DATA").str("MB").i32(1);
    f.i32(2);
    axisRecord(f, "X1", true, 2);
    axisRecord(f, "X2", true, 0);
    f.i32(1);
    axisRecord(f, "Y1", false, 1);
    f.i32(2);
    // curve 1: two points, the first with one Y error mark
    f.str("first").byte(0).str("1.5").str("").i32(1).i32(1).i32(0x00FFFF).i32(2);
    // A point record is five coordinate pairs: the point, its two X error marks and its two Y
    // error marks. A mark that is not set is a pair of empty texts, which still takes 8 bytes.
    f.pnt("0100", "0200").pnt("", "").pnt("", "").pnt("0100", "0190").pnt("", "");
    f.pnt("0110", "0210").pnt("", "").pnt("", "").pnt("", "").pnt("", "");
    // curve 2: one point with a second X error mark
    f.str("second").byte(0).str("").str("x").i32(2).i32(1).i32(0x0000FF).i32(1);
    f.pnt("0300", "0200").pnt("0290", "0200").pnt("0310", "0200").pnt("", "").pnt("", "");
    // -1 agrees with the second curve, whose second X mark makes it unsymmetric. A save derives
    // this number from the curves again, so another value here would break the comparison of
    // bytes.
    f.i32(-1);
    f.pictureHeader(2, -2);
    // Pixels are stored as blue, green, red, alpha: 01 02 03 FF is read as red 3, green 2, blue 1,
    // opaque. The length is given because the bytes are not meant as text.
    f.raw(std::string("\x01\x02\x03\xFF\x04\x05\x06\xFF\x07\x08\x09\xFF\x0A\x0B\x0C\x80", 16));
    f.pictureHeader(0, 0);
    return f.b;
}

class ProjectFile : public ::testing::Test {
protected:
    // The order of these members matters: base needs the directory to exist, and the session is
    // built with the message recorder.
    QTemporaryDir tmp;
    std::string base = tmp.path().toStdString() + "/";
    RecordingMessages boxes;
    TDigitizerSession session{boxes};

    // Points the session at the temporary directory. The tests put files into its PRJ folder
    // without creating that folder themselves, so this has to run first.
    void SetUp() override { LoadSettings(session, base); }

    std::string put(const std::string& name, const std::string& bytes)
    {
        const std::string path = base + name;
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before a caller loads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string bytesOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(ProjectFile, HandWrittenFileLoadsToTheWorkAndSavesBackToTheSameBytes)
{
    const std::string bytes = fixtureFile();
    const std::string path = put("PRJ/fixture.prj", bytes);
    ASSERT_TRUE(LoadProject(session, path)) << boxes.Texts().front();
    const TGrphWork& w = session.Work();
    EXPECT_EQ(session.ProjectFileName, path);
    EXPECT_EQ(w.ImageFile, "/pics/fig3.png");
    EXPECT_EQ(w.EntryNo, "12345");
    EXPECT_EQ(w.ImageSource, 0);
    EXPECT_EQ(w.VarCount, 1);
    EXPECT_EQ(w.Vars[1], (TVarDiscr{"EN", "MEV"}));
    EXPECT_EQ(w.XVar, (TVarAxDiscr{"ANG", "ADEG", 0}));
    EXPECT_EQ(w.YVar, (TVarAxDiscr{"DATA", "MB", 1}));
    ASSERT_EQ(w.XAxisCount, 2);
    EXPECT_EQ(w.XAxes[1].Name, "X1");
    EXPECT_EQ(w.XAxes[1].ScaleLast.Value, "5");
    EXPECT_EQ(w.XAxes[1].TickCount, 2);
    EXPECT_EQ(w.XAxes[1].Ticks[2].X, "0200");
    EXPECT_EQ(w.XAxes[1].Quant, 0.125f);
    EXPECT_EQ(w.XAxes[1].TickNumber, 3);
    EXPECT_TRUE(w.XAxes[1].AutoInc);
    // An axis is in use up to the count in the file: two X axes here, so the third is not.
    EXPECT_TRUE(w.XAxes[1].InUse);
    EXPECT_TRUE(w.XAxes[2].InUse);
    EXPECT_FALSE(w.XAxes[3].InUse);
    EXPECT_EQ(w.YAxisCount, 1);
    EXPECT_FALSE(w.YAxes[1].IsX);
    EXPECT_TRUE(w.YAxes[1].InUse);
    ASSERT_EQ(w.CurveCount, 2);
    EXPECT_EQ(w.Curves[1].Name, "first");
    EXPECT_EQ(w.Curves[1].Indep[1], "1.5");
    EXPECT_EQ(w.Curves[1].Kind, 2);
    EXPECT_EQ(w.Curves[1].PointCount, 2);
    EXPECT_EQ(w.Curves[1].Points[1].ErrY[1].Y, "0190");
    EXPECT_EQ(w.Curves[1].Points[2].P.X, "0110");
    // The two points take room for two, not for the largest number a curve may hold.
    EXPECT_EQ(w.Curves[1].Points.Allocated(), 2);
    EXPECT_EQ(w.Curves[2].Kind, 6);
    EXPECT_EQ(w.Curves[2].Color, 0x0000FF);
    EXPECT_EQ(w.UnsymCode, -1);
    EXPECT_TRUE(w.UnsymErr);
    const QImage& shown = session.Pictures.Displayed;
    ASSERT_EQ(shown.size(), QSize(2, 2));
    EXPECT_EQ(shown.pixel(0, 0), qRgba(0x03, 0x02, 0x01, 0xFF));
    EXPECT_EQ(shown.pixel(1, 1), qRgba(0x0C, 0x0B, 0x0A, 0x80));
    EXPECT_TRUE(session.Pictures.Unmarked.isNull());

    // Kinds and the symmetry code are worked out again while saving. Equal bytes show that this
    // agrees with what the file held and that no item was lost or moved.
    ASSERT_TRUE(SaveProject(session));
    EXPECT_EQ(bytesOf(path), bytes);
}

TEST_F(ProjectFile, SavingTwiceGivesIdenticalBytesAndLeavesNoTemporaryFile)
{
    TGrphWork& w = session.Work();
    session.ResetWork("", 1);
    w.EntryNo = "A0001";
    w.XAxisCount = 1;
    w.XAxes[1].Name = "x";
    w.CurveCount = 1;
    w.Curves[1].PointCount = 1;
    w.Curves[1].Points[1].P = {"0001", "0002"};
    session.Pictures.Displayed = QImage(3, 2, QImage::Format_RGB32);
    session.Pictures.Displayed.fill(Qt::red);
    ASSERT_TRUE(SaveProject(session));
    EXPECT_EQ(session.ProjectFileName, base + "PRJ/A0001.prj");
    const std::string first = bytesOf(session.ProjectFileName);
    // The second save goes to the name chosen by the first and replaces that file.
    ASSERT_TRUE(SaveProject(session));
    EXPECT_EQ(bytesOf(session.ProjectFileName), first);
    EXPECT_EQ(QDir(tmp.path() + "/PRJ").entryList(QDir::Files), QStringList{"A0001.prj"});
    // Symmetric curves store 1, and the 3 x 2 picture 24 pixel bytes after its header.
    EXPECT_EQ(w.UnsymCode, 1);
    // Counted from the end, the file holds the 54-byte header of the empty unmarked picture, 3 x 2
    // x 4 = 24 pixel bytes and the 54-byte header of the displayed one, whose first two bytes are
    // checked.
    EXPECT_EQ(first.substr(first.size() - 54 - 54 - 24, 2), "BM");
}

TEST_F(ProjectFile, TheFirstSaveChoosesItsName)
{
    // Stands in for the file dialog: it gives a fixed answer, where an empty one means cancelled,
    // and notes how often and in which folder it was asked.
    struct Dialog : ISaveDialog {
        std::string answer;
        std::string askedIn;
        int asked = 0;
        std::string AskProjectFileName(const std::string& startDir) override
        {
            ++asked;
            askedIn = startDir;
            return answer;
        }
    };
    const std::string prj = base + "PRJ/";
    struct Case {
        std::string entry, image, dialogAnswer, expected;
        int asked;
    };
    // The entry number comes first, then the picture's file name, then the dialog. Folders are cut
    // off at either kind of slash and only the last extension goes, so scan.v2.bmp gives
    // scan.v2.prj. An entry number that cannot be a file name leads straight to the dialog, even
    // when a picture name is there, as the case "a/b" shows.
    const Case cases[] = {
        {"12345", "", "", prj + "12345.prj", 0},
        {"", "C:\\pics\\fig3.png", "", prj + "fig3.prj", 0},
        {"", "/home/u/scan.v2.bmp", "", prj + "scan.v2.prj", 0},
        {"", "/home/u/noext", "", prj + "noext.prj", 0},
        {"", "", "", "", 1},  // clipboard picture, dialog cancelled: nothing written
        {"", "", base + "chosen.prj", base + "chosen.prj", 1},
        {"../escape", "", "", "", 1},  // unsafe entry numbers go to the dialog
        {"a/b", "/pics/fig.png", "", "", 1},
        {"..", "", "", "", 1},
        {"12\n34", "", "", "", 1},
        {"C:x", "", "", "", 1},
    };
    for (const Case& c : cases) {
        session.ResetWork(c.image, c.image.empty() ? 1 : 0);
        session.Work().EntryNo = c.entry;
        Dialog dialog;
        dialog.answer = c.dialogAnswer;
        // A save without a resulting name must report failure, and the session's file name then
        // stays empty.
        EXPECT_EQ(SaveProject(session, &dialog), !c.expected.empty()) << c.entry << "|" << c.image;
        EXPECT_EQ(session.ProjectFileName, c.expected) << c.entry << "|" << c.image;
        EXPECT_EQ(dialog.asked, c.asked) << c.entry << "|" << c.image;
        if (c.asked) EXPECT_EQ(dialog.askedIn, prj);
        if (!c.expected.empty()) EXPECT_TRUE(QFile::exists(QString::fromStdString(c.expected)));
    }
    EXPECT_TRUE(QDir(tmp.path()).exists());
    // Had "../escape" been used as a name, the file would stand here, one level above PRJ.
    EXPECT_FALSE(QFile::exists(tmp.path() + "/escape.prj"));
    EXPECT_TRUE(boxes.shown.empty());

    // Without a window there is no dialog: the save fails with a message.
    session.ResetWork("", 2);
    EXPECT_FALSE(SaveProject(session, nullptr));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "ERROR");
}

// A point's ten texts are kept as 16-bit numbers when they are four digits; every other
// text the file may hold (the readers take any length, empty and long ones included)
// must come back byte for byte, wherever in the record it stands.
TEST_F(ProjectFile, CoordinateTextsThatAreNotFourDigitsSurviveLoadAndSave)
{
    std::vector<std::string> odd;
    for (const test::TCoordinateText& c : test::kCoordinateTexts) odd.push_back(c.text);
    // "0000" and "9999" are the ends of the range kept as numbers, while "abcd" and "12 4" have
    // the right length but are not all digits. The four zero bytes need their explicit length,
    // since a plain literal would end at the first.
    odd.insert(odd.end(), {"9999", "0000", "abcd", "12 4", std::string("\0\0\0\0", 4), "\xE9\xE9\xE9\xE9",
                           std::string(300, '7'), "1234567"});
    const std::string good = fixtureFile();
    // The sum skips the name (5), the min-max byte (1), the texts "1.5" (7) and "" (4), the two
    // axis numbers, the colour and the point count (4 each). The tail starts 4 bytes before
    // "second", at the length of that name. The tail keeps the unsymmetric curve, so the stored -1
    // stays right whatever curve 1 holds.
    const std::size_t points = good.find("first") + 5 + 1 + 7 + 4 + 4 + 4 + 4 + 4;  // curve 1's first record
    const std::string head = good.substr(0, points), tail = good.substr(good.find("second") - 4);
    for (int field = 0; field < 10; ++field) {
        for (const std::string& text : odd) {
            // curve 1: point 1 with the text in one field, point 2 as the digitizer writes it
            Bytes f;
            f.raw(head);
            for (int k = 0; k < 10; ++k) f.str(k == field ? text : k % 2 ? "0200" : "0100");
            f.pnt("0110", "0210").pnt("", "").pnt("", "").pnt("", "").pnt("", "");
            f.raw(tail);
            const std::string path = put("odd.prj", f.b);
            ASSERT_TRUE(LoadProject(session, path)) << boxes.Texts().back();
            // The pointers in the next line refer to this local copy, so it has to outlive them.
            const TCrvPnt p = session.Work().Curves[1].Points[1];
            const TPnt* pnts[5] = {&p.P, &p.ErrX[1], &p.ErrX[2], &p.ErrY[1], &p.ErrY[2]};
            // Even fields are X and odd ones Y: field 7 is pair 3, the first Y mark, and its Y
            // text.
            const TShortText& read = field % 2 ? pnts[field / 2]->Y : pnts[field / 2]->X;
            EXPECT_EQ(read.view(), text) << "field " << field;
            ASSERT_TRUE(SaveProject(session));
            EXPECT_EQ(bytesOf(path), f.b) << "field " << field << ", text \"" << text << "\"";
        }
    }
}

// Large curves go through the reader's buffer in pieces: records cut by its ends and
// texts of every kind mixed still come back as they were.
TEST_F(ProjectFile, ALargeWorkOfMixedTextsLoadsAndSavesToTheSameBytes)
{
    // A fixed seed makes each run build the same file, so a failure can be repeated.
    std::mt19937 rng(13);
    const std::vector<std::string> rare = {"", "7", "12345", " 0012", "-001", std::string(70, 'x')};
    Bytes f;
    f.str("/pics/big.png").str("B1").i32(0).i32(0);
    f.str("EN").str("MEV").i32(0).str("DATA").str("B").i32(0);
    f.i32(1);
    axisRecord(f, "X", true, 2);
    f.i32(1);
    axisRecord(f, "Y", false, 2);
    f.i32(3);
    for (int c = 1; c <= 3; ++c) {
        f.str("curve").byte(0).str("").str("").i32(1).i32(1).i32(0x00FF00).i32(TCurve::MaxPoints);
        for (int i = 0; i < TCurve::MaxPoints; ++i) {
            for (int k = 0; k < 10; ++k) {
                // Out of 100 picks, 60 give four digits, 39 an empty text and 1 a rare one. The
                // first point's second X mark is forced to be set, which makes each curve kind 6
                // whatever else is drawn. That keeps the -1 written below in line with what the
                // save derives.
                const unsigned pick = i == 0 && k == 4 ? 0 : rng() % 100;  // an X+ mark: kind 6
                if (pick < 60) f.str(PadCoord(static_cast<int>(rng() % 10000)));
                else if (pick < 99) f.str("");
                else f.str(rare[rng() % rare.size()]);
            }
        }
    }
    f.i32(-1).pictureHeader(1, -1).raw(std::string("\1\2\3\4", 4)).pictureHeader(0, 0);
    const std::string path = put("PRJ/large.prj", f.b);
    ASSERT_TRUE(LoadProject(session, path)) << boxes.Texts().back();
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(session.Work().Curves[c].Points.Allocated(), TCurve::MaxPoints);
    ASSERT_TRUE(SaveProject(session));
    // The strings are compared inside EXPECT_TRUE so that a failure prints the short message
    // instead of two very large files.
    EXPECT_TRUE(bytesOf(path) == f.b) << "the saved file differs from the loaded one";
}

// The kind a curve loads with is decided by its first point with an error mark, found
// in the packed points: points without marks before it are passed over.
TEST_F(ProjectFile, CurvesLoadWithTheKindOfTheirFirstMarkedPoint)
{
    struct Case {
        const char* what;
        bool minMax;
        std::vector<int> markField;  // per point: the field of its one mark (2, 4, 6, 8), or 0
        int kind;
    };
    const Case cases[] = {
        {"no points", false, {}, 0},
        {"no marks", false, {0, 0, 0}, 2},
        {"a second Y mark after bare points", false, {0, 0, 8}, 6},
        {"a second X mark", false, {4}, 6},
        {"only X 1 decides, a later Y 2 does not", false, {0, 2, 8}, 2},
        {"a first Y mark", false, {6, 8}, 2},
        {"min-max", true, {6}, 5},
    };
    // The curve starts 4 bytes before its name, at the name's length. Its record is replaced as a
    // whole, while the file's other parts stay as in the fixture.
    const std::string good = fixtureFile();
    const std::size_t curve = good.find("first") - 4;
    const std::string head = good.substr(0, curve), tail = good.substr(good.find("second") - 4);
    for (const Case& c : cases) {
        Bytes f;
        f.raw(head).str("first").byte(c.minMax ? 1 : 0).str("").str("").i32(1).i32(1).i32(0);
        f.i32(static_cast<int>(c.markField.size()));
        // Fields 0 and 1 are the point itself, and the marked pair gets "0100" and "0101". A mark
        // of 0 adds nothing, because fields 0 and 1 are already taken by the first condition. With
        // {0, 2, 8} the second point has only its first X mark and settles on kind 2 before the
        // third is looked at.
        for (int mark : c.markField)
            for (int k = 0; k < 10; ++k) f.str(k < 2 || k == mark ? "0100" : k == mark + 1 ? "0101" : "");
        f.raw(tail);
        ASSERT_TRUE(LoadProject(session, put("kind.prj", f.b))) << c.what;
        EXPECT_EQ(session.Work().Curves[1].Kind, c.kind) << c.what;
    }
}

// A read that reports its progress (for a window that shows it) goes from the start of
// the file to its end; stopped on the way, it leaves the session as it was.
TEST_F(ProjectFile, AReadReportsItsProgressAndCanBeStopped)
{
    session.ResetWork("", 1);
    TGrphWork& w = session.Work();
    w.EntryNo = "P1";
    w.CurveCount = 2;
    for (int c = 1; c <= 2; ++c) {
        w.Curves[c].PointCount = 1000;
        for (int i = 1; i <= 1000; ++i) w.Curves[c].Points[i].P = {PadCoord(i), "0001"};
    }
    session.Pictures.Displayed = QImage(2000, 2500, QImage::Format_ARGB32);  // 20 MB: read in pieces
    session.Pictures.Displayed.fill(Qt::gray);
    ASSERT_TRUE(SaveProject(session));
    const std::string path = session.ProjectFileName;
    const std::int64_t size = static_cast<std::int64_t>(bytesOf(path).size());

    std::vector<std::int64_t> seen;
    TLoadedProject loaded;
    // The callback gets the bytes done and the total; returning true lets the reading go on, and
    // the empty text returned by the call means success.
    EXPECT_EQ(ReadProjectFile(path, loaded, [&](std::int64_t done, std::int64_t total) {
                  EXPECT_EQ(total, size);
                  seen.push_back(done);
                  return true;
              }),
              "");
    ASSERT_GE(seen.size(), 4u) << "each curve and pieces of the picture";
    // Sorted allows equal neighbours, so a position may be reported twice but never go back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), size);
    EXPECT_EQ(loaded.Work.Curves[2].Points[1000].P.X, "1000");
    EXPECT_EQ(session.Work().EntryNo, "P1") << "reading alone changes nothing";

    session.Work().EntryNo = "edited";
    int calls = 0;
    // The first call returns true and the second false. A count of exactly 2 also shows that the
    // callback is not asked again once it has stopped the reading.
    EXPECT_FALSE(LoadProject(session, path, [&](std::int64_t, std::int64_t) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(session.Work().EntryNo, "edited");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("the reading was stopped"), std::string::npos) << boxes.shown[0].text;

    // Reading and taking over are separate steps: the project read before the stopped attempt is
    // still complete and now replaces the edited work.
    AdoptProject(session, std::move(loaded), path);
    EXPECT_EQ(session.Work().EntryNo, "P1");
    EXPECT_EQ(session.Pictures.Displayed.size(), QSize(2000, 2500));
}

TEST(CurveKind, DerivedFromMinMaxAndTheFirstPointWithAnErrorMark)
{
    struct Case {
        const char* what;
        bool minMax;
        // per point: which of ErrX1, ErrX2, ErrY1, ErrY2 are set
        std::vector<std::array<bool, 4>> points;
        int kind;
    };
    // The first case sets min-max and still expects 0, so the missing points count before that
    // flag. With {false, false, true, true} both Y marks are set on the deciding point, and the
    // second one makes it kind 6.
    const Case cases[] = {
        {"no points", true, {}, 0},
        {"min-max with points", true, {{false, true, false, true}}, 5},
        {"no error marks", false, {{false, false, false, false}}, 2},
        {"second Y error mark", false, {{false, false, false, true}}, 6},
        {"second X error mark", false, {{false, true, false, false}}, 6},
        {"first decides: only ErrX 1", false, {{true, false, false, false}, {false, false, false, true}}, 2},
        {"bare points are passed over", false, {{false, false, false, false}, {false, false, true, true}}, 6},
    };
    for (const Case& c : cases) {
        TCurve curve;
        curve.MinMax = c.minMax;
        curve.PointCount = static_cast<int>(c.points.size());
        // Points count from 1 and the table from 0, hence the shift by one below.
        for (int i = 1; i <= curve.PointCount; ++i) {
            TCrvPnt p;
            p.P = {"0001", "0001"};
            const auto& set = c.points[static_cast<std::size_t>(i - 1)];
            if (set[0]) p.ErrX[1] = {"0002", "0001"};
            if (set[1]) p.ErrX[2] = {"0003", "0001"};
            if (set[2]) p.ErrY[1] = {"0001", "0002"};
            if (set[3]) p.ErrY[2] = {"0001", "0003"};
            curve.Points[i] = p;
        }
        EXPECT_EQ(DeriveKind(curve), c.kind) << c.what;
    }
}

TEST_F(ProjectFile, SaveDerivesTheStoredErrorSymmetryFromTheCurveKinds)
{
    session.ResetWork("", 1);
    TGrphWork& w = session.Work();
    w.EntryNo = "S1";
    w.CurveCount = 2;
    w.Curves[2].Kind = 6;
    ASSERT_TRUE(SaveProject(session));
    EXPECT_TRUE(w.UnsymErr);
    EXPECT_EQ(w.UnsymCode, -1);
    // Kind 5 is not unsymmetric, so the save must take back both values set by the first one; they
    // are derived anew, not only switched on.
    w.Curves[2].Kind = 5;
    w.Curves[3].Kind = 7;  // beyond the count
    ASSERT_TRUE(SaveProject(session));
    EXPECT_FALSE(w.UnsymErr);
    EXPECT_EQ(w.UnsymCode, 1);
}

TEST_F(ProjectFile, PictureRecordsOfOtherFormsAreRead)
{
    // Cuts off the displayed picture (54 + 16 bytes) and the unmarked one (54), so that each test
    // can append its own two records.
    const std::string head = fixtureFile().substr(0, fixtureFile().size() - (54 + 16) - 54);
    // A bottom-up 32-bit record: the first stored row is the bottom one.
    Bytes bottomUp;
    bottomUp.raw(head).pictureHeader(1, 2).raw(std::string("\x01\x01\x01\xFF\x02\x02\x02\xFF", 8)).pictureHeader(0, 0);
    ASSERT_TRUE(LoadProject(session, put("bottomup.prj", bottomUp.b)));
    EXPECT_EQ(session.Pictures.Displayed.pixel(0, 0), qRgba(2, 2, 2, 255));
    EXPECT_EQ(session.Pictures.Displayed.pixel(0, 1), qRgba(1, 1, 1, 255));

    // A general bitmap stream (24 bits per pixel) becomes a 32-bit picture.
    QImage rgb(3, 2, QImage::Format_RGB888);
    rgb.fill(QColor(10, 20, 30));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(rgb.save(&buffer, "BMP"));
    Bytes general;
    general.raw(head).raw(bmp.toStdString()).pictureHeader(0, 0);
    ASSERT_TRUE(LoadProject(session, put("general.prj", general.b))) << boxes.Texts().back();
    EXPECT_EQ(session.Pictures.Displayed.format(), QImage::Format_ARGB32);
    EXPECT_EQ(session.Pictures.Displayed.size(), QSize(3, 2));
    EXPECT_EQ(session.Pictures.Displayed.pixel(2, 1), qRgb(10, 20, 30));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ProjectFile, ThirtyTwoBitRecordsWithLargerHeadersOrAGapKeepTheirAlpha)
{
    const std::string head = fixtureFile().substr(0, fixtureFile().size() - (54 + 16) - 54);
    // Alpha values of 0x40 and 0x80 differ from each other and from opaque, so a lost or swapped
    // fourth byte shows up.
    const std::string pixels("\x01\x02\x03\x40\x04\x05\x06\x80", 8);  // 1 x 2, half transparent
    struct Case {
        const char* what;
        int infoSize, gap, heightField;
    };
    const Case cases[] = {
        {"124-byte header, top row first", 124, 0, -2},
        {"124-byte header, bottom row first", 124, 0, 2},
        {"40-byte header, pixels after a gap", 40, 12, -2},
        {"108-byte header and a gap, bottom row first", 108, 6, 2},
    };
    for (const Case& c : cases) {
        Bytes f;
        f.raw(head).pictureHeader(1, c.heightField, c.infoSize, c.gap).raw(pixels).pictureHeader(0, 0, 124, 0);
        const std::string path = put("PRJ/foreign.prj", f.b);
        ASSERT_TRUE(LoadProject(session, path)) << c.what << ": " << boxes.Texts().back();
        // A negative height stores the top row first, a positive one the bottom row, which is row
        // 1 of this picture.
        const int first = c.heightField < 0 ? 0 : 1;  // the row stored first
        EXPECT_EQ(session.Pictures.Displayed.pixel(0, first), qRgba(3, 2, 1, 0x40)) << c.what;
        EXPECT_EQ(session.Pictures.Displayed.pixel(0, 1 - first), qRgba(6, 5, 4, 0x80)) << c.what;
        EXPECT_TRUE(session.Pictures.Unmarked.isNull()) << c.what;  // its 0 x 0 form opens too
        // Saved in the digitizer's own form, the alpha bytes stay.
        ASSERT_TRUE(SaveProject(session));
        ASSERT_TRUE(LoadProject(session, path));
        EXPECT_EQ(session.Pictures.Displayed.pixel(0, first), qRgba(3, 2, 1, 0x40)) << c.what;
        // The save writes the plain form again: the 54-byte header, 2 x 4 = 8 pixel bytes and the
        // empty picture's 54, without the larger header or the gap.
        EXPECT_EQ(bytesOf(path).size(), head.size() + 54 + 8 + 54) << c.what;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ProjectFile, DamagedFilesAreRefusedAndLeaveTheWorkAsItWas)
{
    const std::string good = fixtureFile();
    const std::string previous = put("PRJ/previous.prj", good);
    ASSERT_TRUE(LoadProject(session, previous));
    // This value is in neither file, so finding it after a refused load proves that the work in
    // memory was not touched.
    session.Work().EntryNo = "edited";
    const std::size_t headEnd = good.size() - (54 + 16) - 54;
    const std::string head = good.substr(0, headEnd);
    // Returns a copy of the good file with one four-byte number replaced, low byte first; all else
    // stays valid, so only that number can cause the refusal.
    auto withInt = [&](std::size_t at, std::int32_t v) {
        std::string s = good;
        for (int k = 0; k < 4; ++k) s[at + k] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF);
        return s;
    };
    // Offsets in the fixture: ImageFile (4+14), EntryNo (4+5), ImageSource, VarCount.
    const std::size_t varCountAt = 18 + 9 + 4;
    // From the variable count at 31: the count itself (4), "EN" (6), "MEV" (7), the X variable (7
    // + 8 + 4) and the Y variable (8 + 6 + 4) lead to 85.
    const std::size_t xAxisCountAt = varCountAt + 4 + 6 + 7 + (7 + 8 + 4) + (8 + 6 + 4);
    // TickCount of X axis 1: after name, four points, colour, increment, flags.
    const std::size_t tickCountAt = xAxisCountAt + 4 + 6 + 16 + 16 + 21 + 21 + 4 + 5 + 1 + 4 + 1;
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Counts go just past their limits, such as 51 axes or 40001 points, while 40000 points are
    // allowed but not there to be read. The picture of 4000 x 3000 announces 48 000 000 bytes that
    // do not follow. The one 10000 wide does bring its 40 000 bytes, so only its size can be the
    // reason.
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"three variables", withInt(varCountAt, 3)},
        {"negative count", withInt(varCountAt, -1)},
        {"51 X axes", withInt(xAxisCountAt, 51)},
        {"string past the end", withInt(0, 1 << 30)},
        {"31 ticks", withInt(tickCountAt, 31)},
        {"curve on axis 51", withInt(good.find("first") + 5 + 1 + 7 + 4, 51)},
        {"40001 points", withInt(good.find("first") + 5 + 1 + 7 + 4 + 12, 40001)},
        {"more points than the file holds", withInt(good.find("first") + 5 + 1 + 7 + 4 + 12, 40000)},
        {"picture larger than the file", Bytes{}.raw(head).pictureHeader(4000, -3000).b},
        {"picture beyond 9999", Bytes{}.raw(head).pictureHeader(10000, -1).raw(std::string(40000, 'x')).b},
        {"not a bitmap", Bytes{}.raw(head).raw(std::string(80, 'Z')).b},
        {"unmarked picture missing", Bytes{}.raw(head).pictureHeader(0, 0).b},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        const std::string path = put("damaged.prj", c.bytes);
        EXPECT_FALSE(LoadProject(session, path)) << c.what;
        EXPECT_EQ(session.ProjectFileName, previous) << c.what;
        EXPECT_EQ(session.Work().EntryNo, "edited") << c.what;
        EXPECT_EQ(session.Work().CurveCount, 2) << c.what;
        EXPECT_EQ(session.Pictures.Displayed.size(), QSize(2, 2)) << c.what;
        // One message for each refused file, not one for each item that could not be read.
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.shown[0].caption, "ERROR");
        EXPECT_NE(boxes.shown[0].text.find(path), std::string::npos) << boxes.shown[0].text;
    }
    EXPECT_FALSE(LoadProject(session, base + "missing.prj"));
    EXPECT_EQ(session.ProjectFileName, previous);
}

TEST_F(ProjectFile, AFailedSaveKeepsThePreviousFile)
{
    session.ResetWork("", 1);
    session.Work().EntryNo = "K1";
    ASSERT_TRUE(SaveProject(session));
    const std::string before = bytesOf(session.ProjectFileName);
    // The session already has a file name, so a new entry number does not move the save to another
    // file; K1.prj remains the one at risk.
    session.Work().EntryNo = "changed";
    session.Pictures.Displayed = QImage(10000, 1, QImage::Format_ARGB32);  // cannot be stored
    EXPECT_FALSE(SaveProject(session));
    EXPECT_EQ(bytesOf(base + "PRJ/K1.prj"), before);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("K1.prj"), std::string::npos);
}

// A save that fails at any step, the flush to disk included, reports the system's reason
// and keeps the previous file; no temporary file is left behind.
TEST_F(ProjectFile, AFailingStepOfTheSaveKeepsThePreviousFileAndSaysWhy)
{
    session.ResetWork("", 1);
    session.Work().EntryNo = "F1";
    ASSERT_TRUE(SaveProject(session));
    const std::string path = session.ProjectFileName;
    const std::string before = bytesOf(path);
    struct Case {
        TFileStep step;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {TFileStep::Create, EACCES, "the file cannot be created (Permission denied)"},
        {TFileStep::Write, ENOSPC, "the file cannot be written (No space left on device)"},
        {TFileStep::Flush, EIO, "the file cannot be flushed to disk (Input/output error)"},
        {TFileStep::Flush, ENOSPC, "the file cannot be flushed to disk (No space left on device)"},
        {TFileStep::Rename, EBUSY, "the file cannot replace the old one (Device or resource busy)"},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        // Without a change, a save that went through by mistake would leave the same bytes and
        // pass unnoticed.
        session.Work().XVar.Heading = "CHANGED";
        // Set again for each case, directly before the save it is meant to hit.
        InjectFileFault(c.step, c.error);
        EXPECT_FALSE(SaveProject(session)) << c.reason;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Cannot save the project file \"" + path + "\": " + c.reason + "."});
        EXPECT_EQ(bytesOf(path), before) << c.reason;
        // Hidden files are listed too, so a temporary file whose name starts with a dot would also
        // be found.
        EXPECT_EQ(QDir(tmp.path() + "/PRJ").entryList(QDir::Files | QDir::Hidden), QStringList{"F1.prj"}) << c.reason;
    }
}

TEST_F(ProjectFile, AFileSizeLimitFailsTheSaveWithAMessageInsteadOfEndingTheProgram)
{
    session.ResetWork("", 1);
    session.Work().EntryNo = "L1";
    ASSERT_TRUE(SaveProject(session));
    const std::string before = bytesOf(session.ProjectFileName);
    // 200 x 200 x 4 = 160 000 bytes go well beyond the limit of 65 536 set below, so the write
    // fails partway.
    session.Pictures.Displayed = QImage(200, 200, QImage::Format_ARGB32);  // 160 000 bytes
    session.Pictures.Displayed.fill(Qt::blue);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again without special rights.
    rlimit small = old;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit is back, so the test's own output is not
    // bound by it. Passing the limit raises SIGXFSZ, which ends a process that neither ignores nor
    // handles it; otherwise the write fails with "File too large".
    const bool saved = SaveProject(session);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("the file cannot be written (File too large)"), std::string::npos)
        << boxes.shown[0].text;
    EXPECT_EQ(bytesOf(session.ProjectFileName), before);
}

TEST_F(ProjectFile, ANameAtTheFileSystemLimitSavesAndALeftTemporaryFileIsRemoved)
{
    session.ResetWork("", 1);
    // 251 letters and ".prj" make 255 bytes, the longest name common file systems take. A
    // temporary name made by adding to it would be too long, hence the length check below.
    const std::string name = std::string(251, 'n') + ".prj";  // 255 bytes
    session.ProjectFileName = base + "PRJ/" + name;
    ASSERT_TRUE(SaveProject(session)) << boxes.Texts().front();
    // A save killed at the moment of its rename leaves its temporary file beside the
    // project; the next save of that project removes it.
    const std::string left = TemporaryPathFor(session.ProjectFileName);
    EXPECT_LE(left.size(), session.ProjectFileName.size());
    std::ofstream(left) << "cut short";
    ASSERT_TRUE(SaveProject(session));
    EXPECT_EQ(QDir(tmp.path() + "/PRJ").entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromStdString(name)});
}

// Paths are bytes: a base directory named in Latin-1, as old archives are, holds its
// projects and settings like any other.
TEST(Latin1Paths, AProjectUnderALatin1DirectorySavesOpensAndIsReopened)
{
    QTemporaryDir tmp;
    // The byte E9 alone is not valid UTF-8, so a path that passed through a Unicode string on its
    // way would come out changed.
    const std::string base = tmp.path().toStdString() + "/caf\xE9/";
    RecordingMessages boxes;
    TDigitizerSession session(boxes);
    LoadSettings(session, base);
    EXPECT_EQ(session.Paths.PrjDir, base + "PRJ/");
    EXPECT_TRUE(IsDirectory(base + "SRC/"));
    session.ResetWork("/pics/fig\xE9.png", 0);
    session.Pictures.Displayed = QImage(2, 2, QImage::Format_ARGB32);
    session.Pictures.Displayed.fill(Qt::green);
    ASSERT_TRUE(SaveProject(session)) << boxes.Texts().front();
    const std::string path = base + "PRJ/fig\xE9.prj";
    EXPECT_EQ(session.ProjectFileName, path);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(path)));

    // Three sessions share one base directory: the first saves, the second opens the project and
    // thereby stores its name in the settings, and the third finds that name on loading them.
    TDigitizerSession other(boxes);
    LoadSettings(other, base);
    ASSERT_TRUE(OpenProject(other, path));
    EXPECT_EQ(other.Work().ImageFile, "/pics/fig\xE9.png");
    TDigitizerSession third(boxes);
    LoadSettings(third, base);
    EXPECT_EQ(third.ProjectFileName, path);
    CreateWork(third);
    EXPECT_EQ(third.Pictures.Displayed.size(), QSize(2, 2));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.Texts().front();
    std::filesystem::remove_all(std::filesystem::path(base));  // QTemporaryDir cannot name it
}

TEST_F(ProjectFile, StartAndOpen)
{
    const std::string path = put("PRJ/start.prj", fixtureFile());
    // The name is set first because CreateWork loads whatever project the session names.
    session.ProjectFileName = path;
    CreateWork(session);
    EXPECT_EQ(session.Work().EntryNo, "12345");

    // A project name that no longer exists leaves an empty work without a picture.
    RecordingMessages boxes2;
    TDigitizerSession other(boxes2);
    LoadSettings(other, base);
    other.ProjectFileName = base + "gone.prj";
    CreateWork(other);
    EXPECT_EQ(other.Work().ImageSource, -1);
    EXPECT_TRUE(other.ProjectFileName.empty());  // the settings then forget it
    EXPECT_TRUE(boxes2.shown.empty());

    // A damaged last project is reported; the work starts empty and the name is kept.
    other.ProjectFileName = put("PRJ/broken.prj", "\x05\x00");
    CreateWork(other);
    EXPECT_EQ(other.Work().ImageSource, -1);
    EXPECT_EQ(other.ProjectFileName, base + "PRJ/broken.prj");
    // A single message in all: the damaged project was reported, the vanished one before it was
    // not.
    EXPECT_EQ(boxes2.shown.size(), 1u);

    // Open writes the settings, so the chosen project is reopened next time.
    ASSERT_TRUE(OpenProject(other, path));
    // A fresh session knows only what the settings on disk say, so it shows that opening replaced
    // the name of the broken project there.
    TDigitizerSession third(boxes2);
    LoadSettings(third, base);
    EXPECT_EQ(third.ProjectFileName, path);
}

}  // namespace
}  // namespace tracely
