// PDF pages as pictures: the resolution is lowered to keep a picture within 9999 pixels,
// a page renders at its size with its content where the page puts it, and files that
// cannot be used give a message instead of a document.
#include <gtest/gtest.h>

#include <ostream>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "workspace/pdf_pages.h"
#include "workspace/picture_file.h"

namespace tracely {
namespace {

// Checks PDF reading against files assembled byte by byte, so page sizes, content and defects are
// known exactly. MakePdf builds the bytes, the fixture's Write puts them in a temporary folder,
// and TPdfDocument::Open reads them back, giving either a document to render or an error text. The
// resolution arithmetic is tested on plain sizes without a file.
struct TPageSpec {
    double Width, Height;  // points
};

// A PDF written by hand: each page holds a red rectangle 72 x 36 points whose top-left
// corner lies one inch from the left and one inch from the top. With `encrypted` the
// trailer names a standard security handler whose user password is not empty.
QByteArray MakePdf(const std::vector<TPageSpec>& pages, bool encrypted = false)
{
    // The order of the push_back calls fixes the object numbers that the references use: 1 is the
    // catalog, 2 the page tree, then each page is followed by its content. With two pages the
    // pages are objects 3 and 5, their contents 4 and 6.
    std::vector<QByteArray> objects;  // object i + 1
    const int n = static_cast<int>(pages.size());
    QByteArray kids;
    for (int i = 0; i < n; ++i) kids += QByteArray::number(3 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(n) + " >>");
    for (int i = 0; i < n; ++i) {
        const TPageSpec& p = pages[static_cast<std::size_t>(i)];
        // PDF measures y upwards from the bottom and `re` takes the lower-left corner, so on a
        // page 792 points high the rectangle starts at y = 792 - 72 - 36 = 684.
        const QByteArray content = "1 0 0 rg 72 " + QByteArray::number(p.Height - 72 - 36) + " 72 36 re f\n";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(p.Width) + " " +
                          QByteArray::number(p.Height) + "] /Contents " + QByteArray::number(4 + 2 * i) + " 0 R >>");
        objects.push_back("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream");
    }
    // Must stay the last object: the trailer refers to it by objects.size().
    if (encrypted)
        objects.push_back("<< /Filter /Standard /V 1 /R 2 /P -4 /O <" + QByteArray(64, '1') + "> /U <" +
                          QByteArray(64, '2') + "> >>");
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, since the cross-reference table needs the position
        // where "N 0 obj" begins.
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(static_cast<int>(i) + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table also counts the free entry 0, so it has one entry more than there are objects.
    pdf += "xref\n0 " + QByteArray::number(static_cast<int>(objects.size()) + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, which is why the offset is padded to ten digits and a
    // space stands before the newline.
    for (qsizetype o : offsets) pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(static_cast<int>(objects.size()) + 1) + " /Root 1 0 R";
    if (encrypted)
        pdf += " /Encrypt " + QByteArray::number(static_cast<int>(objects.size())) + " 0 R /ID [<" + QByteArray(32, 'a') +
               "> <" + QByteArray(32, 'a') + ">]";
    pdf += " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

class PdfPages : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string Write(const std::string& name, const QByteArray& bytes)
    {
        const std::string path = dir.path().toStdString() + "/" + name;
        QFile f(QString::fromStdString(path));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST(PdfFittingDpi, KeepsTheAskedResolutionOrLowersItToStayWithinTheLimit)
{
    const QSizeF a4(595.28, 841.89);
    EXPECT_DOUBLE_EQ(PdfFittingDpi(a4, 300), 300);
    // 595.28 / 72 * 300 = 2480.3 and 841.89 / 72 * 300 = 3507.9, each rounded to the nearest
    // pixel.
    EXPECT_EQ(PdfPixelSize(a4, 300), QSize(2480, 3508));
    const QSizeF poster(7200, 1440);  // 100 x 20 inches
    const double dpi = PdfFittingDpi(poster, 300);
    // 9999 pixels over 100 inches give 99.99 dpi; the 20 inches of height then give 1999.8,
    // rounded to 2000.
    EXPECT_NEAR(dpi, 99.99, 1e-9);
    EXPECT_EQ(PdfPixelSize(poster, dpi), QSize(kMaxPictureSide, 2000));
    // Here the height is the side that hits the limit: 2500 points at 600 dpi would be 20833
    // pixels.
    const QSizeF tall(600, 2500);
    EXPECT_EQ(PdfPixelSize(tall, PdfFittingDpi(tall, 600)).height(), kMaxPictureSide);
}

TEST_F(PdfPages, RendersAPageAtItsSizeWithItsContentInPlace)
{
    std::string error;
    auto doc = TPdfDocument::Open(Write("two.pdf", MakePdf({{612, 792}, {400, 300}})), error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->PageCount(), 2);
    EXPECT_EQ(doc->PageSize(2), QSizeF(400, 300));
    // Pages count from 1, and a number past the last page gives an empty size.
    EXPECT_TRUE(doc->PageSize(3).isEmpty());

    double used = 0;
    const QImage img = doc->Render(2, 144, error, &used);
    ASSERT_FALSE(img.isNull()) << error;
    EXPECT_EQ(used, 144);
    EXPECT_EQ(img.format(), QImage::Format_ARGB32);
    EXPECT_EQ(img.size(), QSize(800, 600));
    // The rectangle: one inch in from the left and the top, 144 x 72 pixels at 144 dpi.
    EXPECT_EQ(img.pixel(144 + 72, 144 + 36), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(140, 140), qRgb(255, 255, 255));
    // The rectangle ends at x = 144 + 144 = 288, so x = 294 is just past its right edge.
    EXPECT_EQ(img.pixel(144 + 150, 144 + 36), qRgb(255, 255, 255));

    const QImage thumb = doc->Thumbnail(1, 120);
    EXPECT_EQ(std::max(thumb.width(), thumb.height()), 120);
}

TEST_F(PdfPages, AWidePageIsRenderedAtALowerResolutionWithinTheLimit)
{
    std::string error;
    auto doc = TPdfDocument::Open(Write("wide.pdf", MakePdf({{3000, 400}})), error);
    ASSERT_TRUE(doc) << error;
    double used = 0;
    const QImage img = doc->Render(1, 300, error, &used);
    ASSERT_FALSE(img.isNull()) << error;
    EXPECT_LT(used, 300);
    EXPECT_LE(img.width(), kMaxPictureSide);
    // One pixel of slack for rounding, yet the picture must still use the full width allowed.
    EXPECT_GE(img.width(), kMaxPictureSide - 1);
}

// Reason is the part of the message that follows the path; the test compares the whole text.
struct TBadFile {
    const char* Name;
    QByteArray Bytes;
    const char* Reason;
};
// Cases print their names in the test runner.
void PrintTo(const TBadFile& c, std::ostream* os) { *os << c.Name; }


class PdfRefused : public PdfPages, public ::testing::WithParamInterface<TBadFile> {};

TEST_P(PdfRefused, GivesAMessageNamingTheFileAndNoDocument)
{
    const std::string path = Write("bad.pdf", GetParam().Bytes);
    std::string error;
    EXPECT_FALSE(TPdfDocument::Open(path, error));
    EXPECT_EQ(error, "The PDF file " + path + GetParam().Reason);
}

// Its first 60 bytes, used below, hold the header and the catalog object but neither a page nor
// the trailer.
const QByteArray kGood = MakePdf({{612, 792}});

INSTANTIATE_TEST_SUITE_P(
    Files, PdfRefused,
    ::testing::Values(TBadFile{"Empty", QByteArray(), " cannot be read: it is damaged or no PDF file"},
                      TBadFile{"NotAPdf", QByteArray("GIF89a not a document at all"), " cannot be read: it is damaged or no PDF file"},
                      TBadFile{"CutShort", kGood.left(60), " cannot be read: it is damaged or no PDF file"},
                      TBadFile{"Encrypted", MakePdf({{612, 792}}, true), " is encrypted with a password and cannot be opened"},
                      TBadFile{"NoPage", MakePdf({}), " has no page"}),
    [](const ::testing::TestParamInfo<TBadFile>& i) { return std::string(i.param.Name); });

TEST_F(PdfPages, AMissingFileIsRefusedAndFilesAreKnownByTheirFirstBytes)
{
    std::string error;
    EXPECT_FALSE(TPdfDocument::Open(dir.path().toStdString() + "/none.pdf", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    EXPECT_TRUE(IsPdfFile(Write("paper.bin", kGood)));
    // The extension plays no part: PDF bytes named .bin are accepted, a PNG signature named .pdf
    // is not.
    EXPECT_FALSE(IsPdfFile(Write("picture.pdf", "\x89PNG\r\n")));
    EXPECT_EQ(PdfSourceLabel("/data/paper.pdf", 3), "/data/paper.pdf, page 3");
}

}  // namespace
}  // namespace tracely
