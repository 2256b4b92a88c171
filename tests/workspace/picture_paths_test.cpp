// Pictures and PDF files named by bytes: in a directory named in Latin-1, as old
// archives are, they open and export like any other, and an export that fails on the way
// keeps the old file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "model/file_io.h"
#include "workspace/pdf_pages.h"
#include "workspace/picture_file.h"

namespace tracely {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path)
{
    std::ostringstream all;
    all << std::ifstream(path, std::ios::binary).rdbuf();
    return all.str();
}

void Write(const std::string& path, const QByteArray& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

QImage Stripes()
{
    QImage img(64, 40, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, x % 8 < 4 ? qRgb(200, 30, 30) : qRgb(240, 240, 240));
    return img;
}

// One page of 144 x 72 points with a filled rectangle, with its cross-reference table.
QByteArray OnePagePdf()
{
    const QByteArray content = "0 0 1 rg 10 10 50 30 re f\n";
    const std::vector<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 144 72] /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(static_cast<int>(i) + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (qsizetype o : offsets) pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

class Latin1Directory : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    std::string dir;  // ends with "/"

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        dir = tmp.path().toStdString() + "/caf\xE9/";
        fs::create_directories(dir);
    }
    // Qt lists no name that is not UTF-8, so the temporary directory cannot remove it.
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

struct PictureCase {
    const char* Name;
    const char* File;
    bool Exported;  // written by the export, else by Qt to memory and then to the file
    bool Exact;     // read back pixel for pixel
};
std::ostream& operator<<(std::ostream& os, const PictureCase& c) { return os << c.Name; }

class Latin1Pictures : public Latin1Directory, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(Latin1Pictures, AreWrittenAndReadAtThePathsOwnBytes)
{
    const PictureCase& c = GetParam();
    const std::string path = dir + c.File;
    const QImage picture = Stripes();
    if (c.Exported) {
        ASSERT_TRUE(ExportPicture(picture, path));
    } else {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&png, "PNG"));
        Write(path, png.data());
    }
    ASSERT_TRUE(IsRegularFile(path));
    const TPictureLoad load = LoadPictureFile(path);
    ASSERT_TRUE(load.Error.empty()) << load.Error;
    ASSERT_EQ(load.Image.size(), picture.size());
    if (c.Exact) {
        EXPECT_EQ(load.Image, picture);
    } else {  // JPEG: the stripes are still there
        EXPECT_LT(qGreen(load.Image.pixel(1, 20)), 100);
        EXPECT_GT(qGreen(load.Image.pixel(5, 20)), 150);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, Latin1Pictures,
                         ::testing::Values(PictureCase{"BitmapExport", "fig\xE9.bmp", true, true},
                                           PictureCase{"JpegExport", "fig\xE9.jpg", true, false},
                                           PictureCase{"PngThroughQt", "fig\xE9.png", false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Latin1Directory, AMissingPictureIsRefusedWithTheSystemsReason)
{
    const TPictureLoad load = LoadPictureFile(dir + "gone.png");
    EXPECT_TRUE(load.Image.isNull());
    EXPECT_NE(load.Error.find(dir + "gone.png\" cannot be read: No such file or directory"), std::string::npos)
        << load.Error;
}

TEST_F(Latin1Directory, APdfFileRendersItsPage)
{
    const std::string path = dir + "art\xED" "culo.pdf";
    Write(path, OnePagePdf());
    EXPECT_TRUE(IsPdfFile(path));
    std::string error;
    const std::unique_ptr<TPdfDocument> doc = TPdfDocument::Open(path, error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->PageCount(), 1);
    const QImage page = doc->Render(1, 72, error);
    ASSERT_FALSE(page.isNull()) << error;
    EXPECT_EQ(page.size(), QSize(144, 72));
    EXPECT_EQ(page.pixel(30, 50), qRgb(0, 0, 255));  // inside the rectangle, counted from the top

    EXPECT_FALSE(TPdfDocument::Open(dir + "gone.pdf", error));
    EXPECT_NE(error.find("cannot be read: No such file or directory"), std::string::npos) << error;
}

// A bitmap export that fails while it writes leaves the old file as it was.
TEST_F(Latin1Directory, AnExportThatFailsKeepsTheOldFile)
{
    const std::string path = dir + "old.bmp";
    Write(path, "the old picture");
    InjectFileFault(TFileStep::Write, ENOSPC, "old.bmp");
    EXPECT_FALSE(ExportPicture(Stripes(), path));
    EXPECT_EQ(Bytes(path), "the old picture");
    EXPECT_FALSE(fs::exists(TemporaryPathFor(path)));
}

}  // namespace
}  // namespace tracely
