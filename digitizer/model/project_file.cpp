#include "model/project_file.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "curves/curve_kind.h"
#include "model/binary_io.h"
#include "model/settings.h"
#include "model/shown_text.h"

namespace tracely {

namespace {

constexpr int kMaxPictureSide = 9999;
constexpr int kHeaderSize = 54;
// The largest bitmap info header read as one (the 124-byte one is the largest defined).
constexpr std::uint32_t kMaxInfoHeader = 4096;
// The smallest point record: ten empty strings; the largest the digitizer writes: ten
// texts of four digits.
constexpr std::int64_t kMinPointBytes = 10 * 4;
constexpr std::size_t kMaxPointBytes = 10 * 8;

// ---- writing --------------------------------------------------------------------

void writePnt(BinaryWriter& w, const TPnt& p)
{
    w.Str(p.X);
    w.Str(p.Y);
}

void writeAxPnt(BinaryWriter& w, const TAxPnt& p)
{
    w.Str(p.X);
    w.Str(p.Y);
    w.Str(p.Value);
}

void writeAxis(BinaryWriter& w, const TAxDiscr& a)
{
    w.Str(a.Name);
    writePnt(w, a.BasicStart);
    writePnt(w, a.BasicEnd);
    writeAxPnt(w, a.ScaleLast);
    writeAxPnt(w, a.ScaleFirst);
    w.I32(a.Color);
    w.Str(a.TickInc);
    w.Byte(a.AutoInc ? 1 : 0);
    w.I32(a.IncMode);
    w.Byte(a.IsX ? 1 : 0);
    w.I32(a.TickCount);
    for (int i = 1; i <= a.TickCount; ++i) writeAxPnt(w, a.Ticks[i]);
    w.F32(a.Quant);
    w.I32(a.TickNumber);
}

// The point records of a curve, ten texts each, straight from the packed store: an empty
// text is a zero length, a four-digit one its length and digits, any other comes from
// the side table.
void writePoints(BinaryWriter& w, const TCurve& c)
{
    if (c.PointCount > TCurve::MaxPoints)
        throw FileFormatError("a curve holds " + std::to_string(c.PointCount) + " points, more than 40000");
    const TPointStore& store = c.Points;
    const int stored = std::min(c.PointCount, store.Allocated());
    constexpr char kEmpty[4] = {0, 0, 0, 0};
    constexpr char kFour[4] = {4, 0, 0, 0};
    for (int i = 1; i <= stored; ++i) {
        const TPointStore::TPacked& codes = store.Packed(i);
        char* d = w.Room(kMaxPointBytes);
        for (int f = 0; f < 10; ++f) {
            const std::uint16_t code = codes[static_cast<std::size_t>(f)];
            // A TPnt as the digitizer writes it, both texts empty or both four digits, at once.
            const std::uint16_t next = f % 2 == 0 ? codes[static_cast<std::size_t>(f) + 1] : TPointStore::SideText;
            if (code == TPointStore::NotSet && next == TPointStore::NotSet) {
                std::memset(d, 0, 8);
                d += 8;
                ++f;
                continue;
            }
            if (code < 10000 && next < 10000) {
                std::memcpy(d, kFour, 4);
                std::memcpy(d + 4, TPointStore::DigitsOf(code), 4);
                std::memcpy(d + 8, kFour, 4);
                std::memcpy(d + 12, TPointStore::DigitsOf(next), 4);
                d += 16;
                ++f;
                continue;
            }
            if (code == TPointStore::NotSet) {
                std::memcpy(d, kEmpty, 4);
                d += 4;
            } else if (code != TPointStore::SideText) {
                std::memcpy(d, kFour, 4);
                std::memcpy(d + 4, TPointStore::DigitsOf(code), 4);
                d += 8;
            } else {
                w.Advance(d);
                w.Str(store.SideTextOf(i, f));
                d = w.Room(kMaxPointBytes);
            }
        }
        w.Advance(d);
    }
    // Points never written are empty records.
    for (int i = std::max(stored, 0) + 1; i <= c.PointCount; ++i) {
        constexpr std::size_t kEmptyRecord = static_cast<std::size_t>(kMinPointBytes);
        char* d = w.Room(kEmptyRecord);
        std::memset(d, 0, kEmptyRecord);
        w.Advance(d + kEmptyRecord);
    }
}

void writeCurve(BinaryWriter& w, const TCurve& c)
{
    w.Str(c.Name);
    w.Byte(c.MinMax ? 1 : 0);
    w.Str(c.Indep[1]);
    w.Str(c.Indep[2]);
    w.I32(c.XAxis);
    w.I32(c.YAxis);
    w.I32(c.Color);
    w.I32(c.PointCount);
    writePoints(w, c);
}

// A 32-bit bitmap record, top row first; each pixel blue, green, red, alpha.
void writePicture(BinaryWriter& w, const QImage& picture)
{
    QImage img = picture;
    if (!img.isNull() && img.format() != QImage::Format_ARGB32 && img.format() != QImage::Format_RGB32)
        img = img.convertToFormat(QImage::Format_ARGB32);
    const std::int32_t width = img.isNull() ? 0 : img.width();
    const std::int32_t height = img.isNull() ? 0 : img.height();
    const std::uint32_t bytes = static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) * 4u;
    w.Write("BM", 2);
    w.I32(static_cast<std::int32_t>(bytes + kHeaderSize));
    w.I32(0);
    w.I32(kHeaderSize);
    w.I32(40);
    w.I32(width);
    w.I32(-height);
    w.U16(1);
    w.U16(32);
    w.I32(0);
    w.I32(static_cast<std::int32_t>(bytes));
    const char zero[16] = {};
    w.Write(zero, 16);
    if (bytes == 0) return;
    if constexpr (std::endian::native == std::endian::little) {
        if (img.bytesPerLine() == width * 4) {
            w.Write(img.constBits(), bytes);
            return;
        }
    }
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb c = line[x];
            row[4 * x] = static_cast<unsigned char>(qBlue(c));
            row[4 * x + 1] = static_cast<unsigned char>(qGreen(c));
            row[4 * x + 2] = static_cast<unsigned char>(qRed(c));
            row[4 * x + 3] = static_cast<unsigned char>(qAlpha(c));
        }
        w.Write(row.data(), row.size());
    }
}

void checkPictureSize(const QImage& img, const char* which)
{
    if (!img.isNull() && (img.width() > kMaxPictureSide || img.height() > kMaxPictureSide))
        throw FileFormatError(std::string("the ") + which + " picture is larger than 9999 x 9999 pixels");
}

// ---- reading --------------------------------------------------------------------

void readPnt(BinaryReader& r, TPnt& p)
{
    r.Str(p.X);
    r.Str(p.Y);
}

void readAxPnt(BinaryReader& r, TAxPnt& p)
{
    r.Str(p.X);
    r.Str(p.Y);
    r.Str(p.Value);
}

std::uint32_t u32At(const unsigned char* b) { return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24; }
std::uint16_t u16At(const unsigned char* b) { return static_cast<std::uint16_t>(b[0] | b[1] << 8); }

// The number of four ASCII digits, or -1.
inline int fourDigitsAt(const unsigned char* b)
{
    const std::uint32_t x = u32At(b);
    const std::uint32_t d = x - 0x30303030u;
    if (((d | (x + 0x46464646u)) & 0x80808080u) != 0) return -1;  // a byte below '0' or above '9'
    const std::uint32_t pairs = (d * 10 + (d >> 8)) & 0x00FF00FFu;
    return static_cast<int>((pairs * 100 + (pairs >> 16)) & 0xFFFFu);
}

// One point record the slow way: any text, each of the ten read by itself.
void readPointSlowly(BinaryReader& r, TPointStore& store)
{
    TPointStore::TPacked codes = TPointStore::EmptyPoint;
    std::string texts[10];
    for (int f = 0; f < 10; ++f) {
        r.Str(texts[f]);
        codes[static_cast<std::size_t>(f)] = TPointStore::CodeOf(texts[f]);
    }
    store.AppendPacked(codes);
    for (int f = 0; f < 10; ++f)
        if (codes[static_cast<std::size_t>(f)] == TPointStore::SideText) store.SetSideText(store.Allocated(), f, texts[f]);
}

// A record of empty and four-digit texts decoded text by text into codes; its length,
// or 0 for a record with any other text.
std::size_t decodeTextByText(const unsigned char* start, TPointStore::TPacked& codes)
{
    const unsigned char* p = start;
    for (std::size_t f = 0; f < 10; ++f) {
        const std::uint32_t n = u32At(p);
        int v;
        if (n == 0) {
            codes[f] = TPointStore::NotSet;
            p += 4;
        } else if (n == 4 && (v = fourDigitsAt(p + 4)) >= 0) {
            codes[f] = static_cast<std::uint16_t>(v);
            p += 8;
        } else {
            return 0;
        }
    }
    return static_cast<std::size_t>(p - start);
}

// The same, a TPnt at a time: as the digitizer writes them, both of its texts are empty
// (8 zero bytes) or both four digits, whose eight digits are checked and turned into
// numbers side by side in one 64-bit word; a record with a TPnt of any other form goes
// text by text.
std::size_t decodePoint(const unsigned char* start, TPointStore::TPacked& codes)
{
    const unsigned char* p = start;
    for (std::size_t k = 0; k < 5; ++k) {
        const std::uint32_t nx = u32At(p);
        if ((nx | u32At(p + 4)) == 0) {
            p += 8;  // the slot's codes are NotSet already
            continue;
        }
        const std::uint64_t x = u32At(p + 4) | std::uint64_t(u32At(p + 12)) << 32;
        const std::uint64_t d = x - 0x3030303030303030ull;
        if (nx != 4 || u32At(p + 8) != 4 || ((d | (x + 0x4646464646464646ull)) & 0x8080808080808080ull) != 0)
            return decodeTextByText(start, codes);
        const std::uint64_t pairs = (d * 10 + (d >> 8)) & 0x00FF00FF00FF00FFull;
        const std::uint64_t both = (pairs * 100 + (pairs >> 16)) & 0x0000FFFF0000FFFFull;
        codes[2 * k] = static_cast<std::uint16_t>(both);
        codes[2 * k + 1] = static_cast<std::uint16_t>(both >> 32);
        p += 16;
    }
    return static_cast<std::size_t>(p - start);
}

// The point records of a curve in one pass over the reader's buffer: a record of empty
// and four-digit texts, as the digitizer writes them, is decoded in place into its codes;
// any other goes the slow way and keeps its texts in the side table.
void readPoints(BinaryReader& r, TCurve& c)
{
    TPointStore& store = c.Points;
    store.Reset();
    store.Reserve(c.PointCount);
    for (int i = 1; i <= c.PointCount; ++i) {
        if (r.Ensure(kMaxPointBytes) >= kMaxPointBytes) {
            TPointStore::TPacked& codes = store.AppendSlot();  // decoded in place
            if (const std::size_t n = decodePoint(reinterpret_cast<const unsigned char*>(r.Data()), codes)) {
                r.Consume(n);
                continue;
            }
            store.RemoveLast();
        }
        readPointSlowly(r, store);
    }
}

std::int32_t readCount(BinaryReader& r, int limit, const char* what)
{
    const std::int32_t n = r.I32();
    if (n < 0 || n > limit)
        throw FileFormatError("it holds " + std::to_string(n) + " " + what + ", the work takes 0 to " +
                              std::to_string(limit));
    return n;
}

void readAxis(BinaryReader& r, TAxDiscr& a)
{
    r.Str(a.Name);
    readPnt(r, a.BasicStart);
    readPnt(r, a.BasicEnd);
    readAxPnt(r, a.ScaleLast);
    readAxPnt(r, a.ScaleFirst);
    a.Color = r.I32();
    r.Str(a.TickInc);
    a.AutoInc = r.Byte() != 0;
    a.IncMode = r.I32();
    a.IsX = r.Byte() != 0;
    a.TickCount = readCount(r, TAxDiscr::MaxTicks, "ticks on an axis");
    for (int i = 1; i <= a.TickCount; ++i) readAxPnt(r, a.Ticks[i]);
    a.Quant = r.F32();
    a.TickNumber = r.I32();
}

void readCurve(BinaryReader& r, TCurve& c)
{
    r.Str(c.Name);
    c.MinMax = r.Byte() != 0;
    r.Str(c.Indep[1]);
    r.Str(c.Indep[2]);
    c.XAxis = r.I32();
    c.YAxis = r.I32();
    if (c.XAxis < 0 || c.XAxis > TGrphWork::MaxAxes || c.YAxis < 0 || c.YAxis > TGrphWork::MaxAxes)
        throw FileFormatError("a curve refers to an axis outside the tables of 50 axes");
    c.Color = r.I32();
    c.PointCount = readCount(r, TCurve::MaxPoints, "points in a curve");
    if (c.PointCount * kMinPointBytes > r.Remaining())
        throw FileFormatError("a curve promises " + std::to_string(c.PointCount) + " points, more than the file holds");
    readPoints(r, c);
}

void checkSides(std::int64_t width, std::int64_t height, const std::string& which)
{
    if (width < 0 || height < 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        throw FileFormatError("the " + which + " picture claims " + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels, beyond 9999 x 9999");
}

// Pixels of a 32-bit record, row by row as stored (a positive height: bottom row first),
// each blue, green, red, alpha.
// Calls the progress after each curve and every few megabytes of a picture.
class TProgressReport {
public:
    TProgressReport(const TLoadProgress& progress, const BinaryReader& reader, std::int64_t total)
        : progress_(progress), reader_(reader), total_(total)
    {
    }
    bool Wanted() const { return static_cast<bool>(progress_); }
    void operator()() const
    {
        if (progress_ && !progress_(reader_.Position(), total_)) throw FileFormatError("the reading was stopped");
    }

private:
    const TLoadProgress& progress_;
    const BinaryReader& reader_;
    std::int64_t total_;
};

QImage readPixels32(BinaryReader& r, std::int64_t width, std::int64_t heightField, const std::string& which,
                    const TProgressReport& report)
{
    const std::int64_t height = heightField < 0 ? -heightField : heightField;
    checkSides(width, height, which);
    const std::int64_t bytes = width * height * 4;
    if (bytes > r.Remaining()) throw FileFormatError("the " + which + " picture promises more pixels than the file holds");
    if (bytes == 0) return QImage();
    QImage img(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    if (img.isNull()) throw FileFormatError("there is not enough memory for the " + which + " picture");
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (heightField < 0 && static_cast<std::size_t>(img.bytesPerLine()) == rowBytes &&
        std::endian::native == std::endian::little) {
        // Top row first: the pixels as they lie, straight into the image.
        constexpr std::size_t kPiece = 16 << 20;
        const std::size_t all = static_cast<std::size_t>(bytes);
        const std::size_t piece = report.Wanted() ? kPiece : all;
        for (std::size_t at = 0; at < all; at += piece) {
            r.Read(img.bits() + at, std::min(piece, all - at));
            report();
        }
        return img;
    }
    for (int y = 0; y < height; ++y) {
        const int line = heightField < 0 ? y : static_cast<int>(height) - 1 - y;
        uchar* dst = img.scanLine(line);
        r.Read(dst, rowBytes);
        if constexpr (std::endian::native != std::endian::little) {
            QRgb* px = reinterpret_cast<QRgb*>(dst);
            for (int x = 0; x < width; ++x) {
                const uchar* b = dst + 4 * x;
                px[x] = qRgba(b[2], b[1], b[0], b[3]);
            }
        }
    }
    return img;
}

// A 32-bit uncompressed record, read by its own info header size and pixel offset so
// that its alpha bytes are kept (the digitizer writes the 40-byte header with the
// pixels right after it; other programs write larger headers or leave a gap); or else
// a general Windows bitmap stream of any depth, converted to 32 bits per pixel.
QImage readPicture(BinaryReader& r, const std::string& which, const TProgressReport& report)
{
    std::vector<unsigned char> head(18);
    r.Read(head.data(), head.size());
    if (head[0] != 'B' || head[1] != 'M') throw FileFormatError("the " + which + " picture is not a bitmap");
    const std::uint32_t total = u32At(head.data() + 2);
    const std::uint32_t offset = u32At(head.data() + 10);
    const std::uint32_t infoSize = u32At(head.data() + 14);
    if (infoSize >= 40 && infoSize <= kMaxInfoHeader && infoSize - 4 <= r.Remaining()) {
        head.resize(14 + infoSize);
        r.Read(head.data() + 18, infoSize - 4);
        const unsigned char* ih = head.data() + 14;
        const std::int64_t width = static_cast<std::int32_t>(u32At(ih + 4));
        const std::int64_t heightField = static_cast<std::int32_t>(u32At(ih + 8));
        if (u16At(ih + 12) == 1 && u16At(ih + 14) == 32 && u32At(ih + 16) == 0 && offset >= 14 + infoSize) {
            const std::int64_t height = heightField < 0 ? -heightField : heightField;
            checkSides(width, height, which);
            r.Skip(static_cast<std::int64_t>(offset) - 14 - infoSize);
            return readPixels32(r, width, heightField, which, report);
        }
    }
    // A general bitmap: its file header gives its length.
    const std::int64_t have = static_cast<std::int64_t>(head.size());
    if (total < have || static_cast<std::int64_t>(total) - have > r.Remaining())
        throw FileFormatError("the " + which + " picture's length does not fit the file");
    QByteArray data(static_cast<qsizetype>(total), '\0');
    unsigned char* d = reinterpret_cast<unsigned char*>(data.data());
    std::memcpy(d, head.data(), head.size());
    r.Read(d + have, static_cast<std::size_t>(total - have));
    std::int64_t width = 0, height = 0;
    if (infoSize == 12 && total >= 26) {
        width = u16At(d + 18);
        height = u16At(d + 20);
    } else if (infoSize >= 40 && total >= 54) {
        width = static_cast<std::int32_t>(u32At(d + 18));
        height = static_cast<std::int32_t>(u32At(d + 22));
        if (height < 0) height = -height;
    } else {
        throw FileFormatError("the " + which + " picture is not a bitmap");
    }
    checkSides(width, height, which);
    QImage img;
    if (!img.loadFromData(data, "BMP")) throw FileFormatError("the " + which + " picture cannot be read");
    return img.convertToFormat(QImage::Format_ARGB32);
}

// The kind a curve reads back as. Only the first point with an error mark decides it, so
// the rule is shown that point alone, found in the packed codes, instead of every point
// of a curve without marks being unpacked.
std::int32_t derivedKind(const TCurve& c)
{
    if (c.PointCount <= 0 || c.MinMax) return DeriveKind(c);
    TCurve deciding;
    deciding.PointCount = 1;
    if (const int first = c.Points.FirstPointWithErrorMark(c.PointCount)) deciding.Points[1] = c.Points[first];
    return DeriveKind(deciding);
}

// The whole file into a fresh work; throws FileFormatError.
void readProject(const std::string& path, TGrphWork& w, TWorkPictures& pictures, const TLoadProgress& progress)
{
    BinaryReader r(path);
    const TProgressReport report(progress, r, r.Remaining());
    r.Str(w.ImageFile);
    r.Str(w.EntryNo);
    w.ImageSource = r.I32();
    w.VarCount = readCount(r, TGrphWork::MaxVars, "additional variables");
    for (int i = 1; i <= w.VarCount; ++i) {
        r.Str(w.Vars[i].Heading);
        r.Str(w.Vars[i].Units);
    }
    for (TVarAxDiscr* v : {&w.XVar, &w.YVar}) {
        r.Str(v->Heading);
        r.Str(v->Units);
        v->Scale = r.I32();
    }
    w.XAxisCount = readCount(r, TGrphWork::MaxAxes, "X axes");
    for (int i = 1; i <= w.XAxisCount; ++i) readAxis(r, w.XAxes[i]);
    w.YAxisCount = readCount(r, TGrphWork::MaxAxes, "Y axes");
    for (int i = 1; i <= w.YAxisCount; ++i) readAxis(r, w.YAxes[i]);
    w.CurveCount = readCount(r, TGrphWork::MaxCurves, "curves");
    for (int i = 1; i <= w.CurveCount; ++i) {
        TCurve& c = w.Curves[i];
        readCurve(r, c);
        c.Kind = derivedKind(c);
        if (c.XAxis > 0) w.XAxes[c.XAxis].InUse = true;
        if (c.YAxis > 0) w.YAxes[c.YAxis].InUse = true;
        report();
    }
    w.UnsymCode = r.I32();
    w.UnsymErr = w.UnsymCode < 0;
    pictures.Displayed = readPicture(r, "displayed", report);
    pictures.Unmarked = readPicture(r, "unmarked", report);
    report();
}

std::string fileNamePart(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

bool IsSafeFileName(const std::string& name)
{
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

std::string DerivedProjectFileName(const TGrphWork& work, const std::string& prjDir)
{
    if (!work.EntryNo.empty()) return IsSafeFileName(work.EntryNo) ? prjDir + work.EntryNo + ".prj" : std::string();
    if (work.ImageFile.empty()) return {};
    std::string name = fileNamePart(work.ImageFile);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return IsSafeFileName(name) ? prjDir + name + ".prj" : std::string();
}

bool SaveProject(TDigitizerSession& session, ISaveDialog* dialog)
{
    TGrphWork& w = session.Work();
    std::string path = session.ProjectFileName;
    if (path.empty()) path = DerivedProjectFileName(w, session.Paths.PrjDir);
    if (path.empty()) {
        if (!dialog) {
            session.Messages().ShowError(
                "The project cannot be saved: it has no file name yet, and neither the entry number nor the "
                "picture file name can serve as one.");
            return false;
        }
        path = dialog->AskProjectFileName(session.Paths.PrjDir);
        if (path.empty()) return false;
    }

    // The stored form of the error symmetry follows the curves' kinds.
    w.UnsymErr = w.HasUnsymmetricCurve();
    w.UnsymCode = w.UnsymErr ? -1 : 1;

    try {
        checkPictureSize(session.Pictures.Displayed, "displayed");
        checkPictureSize(session.Pictures.Unmarked, "unmarked");
        BinaryWriter out(path);
        out.Str(w.ImageFile);
        out.Str(w.EntryNo);
        out.I32(w.ImageSource);
        out.I32(w.VarCount);
        for (int i = 1; i <= w.VarCount; ++i) {
            out.Str(w.Vars[i].Heading);
            out.Str(w.Vars[i].Units);
        }
        for (const TVarAxDiscr* v : {&w.XVar, &w.YVar}) {
            out.Str(v->Heading);
            out.Str(v->Units);
            out.I32(v->Scale);
        }
        out.I32(w.XAxisCount);
        for (int i = 1; i <= w.XAxisCount; ++i) writeAxis(out, w.XAxes[i]);
        out.I32(w.YAxisCount);
        for (int i = 1; i <= w.YAxisCount; ++i) writeAxis(out, w.YAxes[i]);
        out.I32(w.CurveCount);
        for (int i = 1; i <= w.CurveCount; ++i) writeCurve(out, w.Curves[i]);
        out.I32(w.UnsymCode);
        writePicture(out, session.Pictures.Displayed);
        writePicture(out, session.Pictures.Unmarked);
        out.Commit();
    } catch (const std::bad_alloc&) {
        session.Messages().ShowError("Cannot save the project file \"" + ShownText(path) + "\": not enough memory.");
        return false;
    } catch (const std::exception& e) {
        session.Messages().ShowError("Cannot save the project file \"" + ShownText(path) + "\": " + e.what() + ".");
        return false;
    }
    session.ProjectFileName = path;
    return true;
}

std::string ReadProjectFile(const std::string& path, TLoadedProject& loaded, const TLoadProgress& progress)
{
    try {
        readProject(path, loaded.Work, loaded.Pictures, progress);
    } catch (const std::bad_alloc&) {
        return "not enough memory";
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

void AdoptProject(TDigitizerSession& session, TLoadedProject&& loaded, const std::string& path)
{
    // Results of the last SRC write, not part of the project.
    loaded.Work.HasXErr2 = session.Work().HasXErr2;
    loaded.Work.HasYErr2 = session.Work().HasYErr2;
    session.Work() = std::move(loaded.Work);
    session.Pictures = std::move(loaded.Pictures);
    session.ProjectFileName = path;
}

std::string ProjectReadErrorText(const std::string& path, const std::string& reason)
{
    return "Cannot open the project file \"" + ShownText(path) + "\": " + reason + ".";
}

bool LoadProject(TDigitizerSession& session, const std::string& path, const TLoadProgress& progress)
{
    const auto loaded = std::make_unique<TLoadedProject>();
    const std::string error = ReadProjectFile(path, *loaded, progress);
    if (!error.empty()) {
        session.Messages().ShowError(ProjectReadErrorText(path, error));
        return false;
    }
    AdoptProject(session, std::move(*loaded), path);
    return true;
}

bool OpenProject(TDigitizerSession& session, const std::string& path)
{
    if (!LoadProject(session, path)) return false;
    SaveSettings(session);
    return true;
}

void CreateWork(TDigitizerSession& session)
{
    const std::string& name = session.ProjectFileName;
    if (name.empty() || !IsRegularFile(name)) {
        // No project to reopen: a new, empty work without a project file.
        session.ResetWork("", -1);
        return;
    }
    if (LoadProject(session, name)) return;
    // A damaged last project was reported; its name is kept so that the next start
    // reports it again instead of silently forgetting it.
    session.Work().Reset("", -1);
}

}  // namespace tracely
