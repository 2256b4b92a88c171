// Pictures read from and written to files: JPEG through libjpeg-turbo, the rest through
// Qt, the size limit of a work, undecodable files and the export format by name.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "workspace/jpeg_codec.h"
#include "workspace/picture_file.h"

namespace tracely {
namespace {

// A smooth picture with a dark diagonal line, as a scanned graph has.
QImage graphPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // At the 120 x 80 size used for the quality check none of the remainders wraps, so the black
    // diagonal is the only sharp edge.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x == y ? qRgb(0, 0, 0) : qRgb(255 - x % 256, 128 + y % 128, (x + y) % 256));
    return img;
}

// A file that cannot be opened gives an empty string, so callers check the size or search for a
// marker before they index into it. The result may contain zero bytes.
std::string readAll(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// The assertion leaves only this helper, not the calling test. The file is flushed and closed when
// f goes out of scope, so it can be read right after the call.
void writeBytes(const std::string& path, const QByteArray& bytes)
{
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives each test its own folder, removed with the fixture. path() only joins names and creates
// nothing, so a test can also name a file that does not exist.
class PictureFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
};

TEST_F(PictureFileTest, JpegExportRoundTripsAsProgressiveQuality50)
{
    const QImage original = graphPicture(120, 80);
    ASSERT_TRUE(ExportPicture(original, path("graph.jpg")));
    const std::string bytes = readAll(path("graph.jpg"));
    // SOF2 is the progressive frame; the first luminance quantizer of the standard table
    // at quality 50 is 16 (8 at the library's default quality 75).
    EXPECT_NE(bytes.find("\xFF\xC2"), std::string::npos) << "progressive frame";
    // After the two marker bytes come two bytes of length and one with precision and table number,
    // so the first quantizer value is at offset 5.
    const std::size_t dqt = bytes.find("\xFF\xDB");
    ASSERT_NE(dqt, std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(bytes[dqt + 5]), 16) << "quality 50";

    const TPictureLoad loaded = LoadPictureFile(path("graph.jpg"));
    ASSERT_EQ(loaded.Error, "");
    ASSERT_EQ(loaded.Image.size(), original.size());
    EXPECT_EQ(loaded.Image.format(), QImage::Format_ARGB32);
    long long diff = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            const QRgb a = original.pixel(x, y), b = loaded.Image.pixel(x, y);
            ASSERT_EQ(qAlpha(b), 255);
            diff += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // 120 * 80 * 3 = 28800 channel values, so the summed difference has to stay below 230400. JPEG
    // is lossy, hence a mean and no exact comparison.
    EXPECT_LT(diff / (120.0 * 80 * 3), 8.0) << "mean difference per channel";
    // The line is black in the original while the pixel beside it, (41, 40), has a grey value of
    // 170; below 90 the line still stands out clearly.
    EXPECT_LT(qGray(loaded.Image.pixel(40, 40)), 90) << "the one-pixel line survives the smoothing";
}

struct ExportCase {
    const char* name;
    const char* file;
    bool jpeg;
};

class ExportFormatByName : public PictureFileTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportFormatByName, FollowsJpgAnywhereInThePath)
{
    const std::string target = path(GetParam().file);
    ASSERT_TRUE(ExportPicture(graphPicture(30, 20), target));
    const std::string bytes = readAll(target);
    ASSERT_GE(bytes.size(), 2u);
    // FF D8 opens every JPEG stream and "BM" every Windows bitmap, so the format is read from the
    // bytes written and not from the name.
    EXPECT_EQ(bytes.substr(0, 2), GetParam().jpeg ? std::string("\xFF\xD8") : std::string("BM"));
    const TPictureLoad back = LoadPictureFile(target);
    EXPECT_EQ(back.Image.size(), QSize(30, 20)) << back.Error;
}

// The letters "jpg" in any case decide, not the extension: scan_jpg_copy.bmp becomes a JPEG, while
// graph.jpeg lacks them and becomes a bitmap.
INSTANTIATE_TEST_SUITE_P(
    Names, ExportFormatByName,
    ::testing::Values(ExportCase{"BmpExtension", "graph.bmp", false}, ExportCase{"JpgExtension", "graph.jpg", true},
                      ExportCase{"UpperCaseJpg", "GRAPH.JPG", true},
                      ExportCase{"BmpNameHoldingJpg", "scan_jpg_copy.bmp", true},
                      ExportCase{"JpegExtensionHasNoJpg", "graph.jpeg", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureFileTest, ExportFailureReturnsFalseAndLeavesNoFile)
{
    // A missing folder is not created on the way; the export simply fails.
    EXPECT_FALSE(ExportPicture(graphPicture(10, 10), path("missing/dir/graph.bmp")));
    EXPECT_FALSE(ExportPicture(QImage(), path("empty.jpg")));
    // The null picture must be refused without leaving an empty file under the target name.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("empty.jpg"))));
    // A directory in the target's place cannot be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.bmp"));
    EXPECT_FALSE(ExportPicture(graphPicture(10, 10), path("taken.bmp")));
}

TEST_F(PictureFileTest, OtherFormatsLoadAs32BitWithTheirAlphaOrOpaque)
{
    QImage withAlpha(4, 3, QImage::Format_ARGB32);
    withAlpha.fill(qRgba(10, 20, 30, 40));
    ASSERT_TRUE(withAlpha.save(QString::fromStdString(path("alpha.png"))));
    // This format has no alpha channel, so the loaded picture must come out with alpha 255.
    QImage gray(4, 3, QImage::Format_Grayscale8);
    gray.fill(200);
    ASSERT_TRUE(gray.save(QString::fromStdString(path("gray.png"))));

    const TPictureLoad a = LoadPictureFile(path("alpha.png"));
    ASSERT_EQ(a.Error, "");
    EXPECT_EQ(a.Image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(a.Image.pixel(3, 2), qRgba(10, 20, 30, 40));
    const TPictureLoad g = LoadPictureFile(path("gray.png"));
    ASSERT_EQ(g.Error, "");
    EXPECT_EQ(g.Image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(g.Image.pixel(0, 0), qRgba(200, 200, 200, 255));
}

TEST_F(PictureFileTest, JpegIsRecognisedByItsContentNotItsName)
{
    // The "jpg" inside the name makes ExportPicture write a JPEG under a .bmp extension, so a
    // loader that trusted the extension would pick the wrong decoder.
    ASSERT_TRUE(ExportPicture(graphPicture(16, 8), path("really_a_jpg_file.bmp")));
    const TPictureLoad loaded = LoadPictureFile(path("really_a_jpg_file.bmp"));
    EXPECT_EQ(loaded.Error, "");
    EXPECT_EQ(loaded.Image.size(), QSize(16, 8));
}

// A null bytes array means that no file is written; an empty but non-null one means a file of
// length zero.
struct BadFile {
    const char* name;
    const char* file;
    QByteArray bytes;
};

class UndecodablePicture : public PictureFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UndecodablePicture, GivesAMessageNamingTheFileAndNoPicture)
{
    const std::string target = path(GetParam().file);
    // isNull() and not isEmpty(): QByteArray("") is empty but not null, so the "Empty" case still
    // creates its file.
    if (!GetParam().bytes.isNull()) writeBytes(target, GetParam().bytes);
    const TPictureLoad loaded = LoadPictureFile(target);
    EXPECT_TRUE(loaded.Image.isNull());
    EXPECT_NE(loaded.Error.find(target), std::string::npos) << loaded.Error;
}

// The explicit lengths matter for the PNG case, whose zero bytes would otherwise end the literal
// early. Its 16 bytes are the signature and the header chunk's length and type, without the
// chunk's data.
INSTANTIATE_TEST_SUITE_P(
    Files, UndecodablePicture,
    ::testing::Values(BadFile{"Missing", "nothing.jpg", QByteArray()},
                      BadFile{"Empty", "empty.png", QByteArray("")},
                      BadFile{"TextNamedPng", "notes.png", QByteArray("just some text, no picture")},
                      BadFile{"JpegMarkerThenGarbage", "broken.jpg", QByteArray("\xFF\xD8\xFF\xE0garbage garbage", 19)},
                      BadFile{"TruncatedPng", "cut.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16)}),
    [](const auto& info) { return std::string(info.param.name); });

struct SizeCase {
    const char* name;
    int w, h;
    bool jpeg;
    bool refused;
};

// The cases sit on both sides of the limit: 9999 is still accepted and 10000 refused, whether it
// is the width or the height. The other side is 2 pixels, which keeps the files small.
class PictureSizeLimit : public PictureFileTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PictureSizeLimit, RefusesMoreThanFourDigitCoordinates)
{
    const SizeCase c = GetParam();
    QImage img(c.w, c.h, QImage::Format_RGB32);
    img.fill(qRgb(255, 255, 255));
    const std::string target = path(c.jpeg ? "wide.jpg" : "wide.png");
    // JPEG and PNG are decoded by different libraries, so the limit is checked once through each.
    if (c.jpeg) {
        QByteArray bytes;
        std::string error;
        ASSERT_TRUE(EncodeJpeg(img, TJpegOptions{}, bytes, error)) << error;
        writeBytes(target, bytes);
    } else {
        ASSERT_TRUE(img.save(QString::fromStdString(target)));
    }
    const TPictureLoad loaded = LoadPictureFile(target);
    if (c.refused) {
        EXPECT_TRUE(loaded.Image.isNull());
        // The message must state the limit and its reason, not just that loading failed.
        EXPECT_NE(loaded.Error.find("9999"), std::string::npos) << loaded.Error;
        EXPECT_NE(loaded.Error.find("four digits"), std::string::npos) << loaded.Error;
    } else {
        EXPECT_EQ(loaded.Error, "");
        EXPECT_EQ(loaded.Image.size(), QSize(c.w, c.h));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PictureSizeLimit,
                         ::testing::Values(SizeCase{"Jpeg9999Wide", 9999, 2, true, false},
                                           SizeCase{"Jpeg10000Wide", 10000, 2, true, true},
                                           SizeCase{"Jpeg10000High", 2, 10000, true, true},
                                           SizeCase{"Png9999High", 2, 9999, false, false},
                                           SizeCase{"Png10000Wide", 10000, 2, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureSizeError, NamesWhatIsRefused)
{
    // One bit per pixel keeps this largest accepted picture at about 12.5 MB, where 32 bits would
    // need about 400 MB. An empty text means the size is accepted.
    EXPECT_EQ(PictureSizeError(QImage(9999, 9999, QImage::Format_Mono), "The clipboard picture"), "");
    const std::string text = PictureSizeError(QImage(10001, 5, QImage::Format_ARGB32), "The clipboard picture");
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // message and leaves the rest open.
    EXPECT_EQ(text.rfind("The clipboard picture is 10001 x 5 pixels.", 0), 0u) << text;
}

}  // namespace
}  // namespace tracely
