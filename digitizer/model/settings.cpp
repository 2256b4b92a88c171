#include "model/settings.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <clocale>
#include <optional>
#include <string_view>

#include "model/ini_file.h"
#include "model/session.h"
#include "model/shown_text.h"

namespace tracely {

namespace {

// An integer text: one optional sign, then decimal digits, or hexadecimal digits after
// "$" or "0x". A doubled sign is not an integer, and a value beyond 32 bits gives none
// (the digits are counted, never accumulated past that).
std::optional<long long> parseInt(const std::string& text)
{
    std::string_view s = text;
    bool neg = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        neg = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.size() > 1 && s[0] == '$') {
        base = 16;
        s.remove_prefix(1);
    } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty()) return std::nullopt;
    constexpr unsigned long long kBeyond32Bits = 1ull << 32;
    unsigned long long v = 0;
    for (char c : s) {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) return std::nullopt;
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        if (v > kBeyond32Bits) return std::nullopt;
    }
    const long long value = static_cast<long long>(v);
    return neg ? -value : value;
}

// A real in decimal notation with one optional sign; "nan", "inf" and values beyond
// the range of a double give none.
std::optional<double> parseReal(const std::string& s)
{
    double v = 0;
    const char* begin = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
    const char* end = s.data() + s.size();
    if (begin != s.data() && begin != end && *begin == '-') return std::nullopt;
    auto [p, ec] = std::from_chars(begin, end, v);
    if (s.empty() || ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The shortest text that reads back as exactly v, so a save and a restart change no
// setting.
std::string realText(double v)
{
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// Reads and writes one settings file; each key is named once for both directions, so
// the order of writing is the order of the settings table.
struct Keys {
    IniFile& ini;
    bool writing;

    void str(const char* section, const char* key, std::string& v)
    {
        if (writing) ini.Write(section, key, v);
        else if (auto t = ini.Read(section, key)) v = *t;
    }
    void i32(const char* section, const char* key, std::int32_t& v)
    {
        if (writing) ini.Write(section, key, std::to_string(v));
        else if (auto t = ini.Read(section, key))
            if (auto n = parseInt(*t); n && *n >= INT32_MIN && *n <= INT32_MAX) v = static_cast<std::int32_t>(*n);
    }
    // An int kept in 8 bits: only its low byte survives, as in the stored setting.
    void u8(const char* section, const char* key, std::uint8_t& v)
    {
        std::int32_t n = v;
        i32(section, key, n);
        v = static_cast<std::uint8_t>(n & 0xFF);
    }
    void flag(const char* section, const char* key, bool& v)
    {
        std::int32_t n = v ? 1 : 0;
        i32(section, key, n);
        v = n != 0;
    }
    void real(const char* section, const char* key, double& v)
    {
        if (writing) ini.Write(section, key, realText(v));
        else if (auto t = ini.Read(section, key))
            if (auto d = parseReal(*t)) v = *d;
    }
    void precision(const std::string& section, PrecisionSet& p)
    {
        const char* s = section.c_str();
        i32(s, "Decimal", p.Decimal);
        flag(s, "Erase Zero", p.EraseZero);
        real(s, "Max Fixed", p.MaxFixed);
        real(s, "Min Fixed", p.MinFixed);
        i32(s, "Mean", p.Mean);
        flag(s, "Erase Zero in Exponent", p.EraseZeroExp);
    }
    // Catalog BMPFiles and Project File Name are handled by the callers.
    void projectSetsOptions(TSettings& st)
    {
        str("Project", "Image Name", st.ImageName);
        u8("Sets", "Size_len", st.SizeLen);
        u8("Sets", "Qnt_len", st.QntLen);
        i32("Sets", "Point Size", st.PointSize);
        u8("Sets", "Cursor type", st.CursorType);
        real("Sets", "Zoom Factor", st.ZoomFactor);
        i32("Sets", "Last Point Color", st.LastPointColor);
        i32("Options", "Main window width", st.MainWidth);
        i32("Options", "Main window height", st.MainHeight);
        flag("Options", "Main window maximized", st.MainMaximized);
    }
};

void fillServicePaths(TServicePaths& p, IMessages& messages)
{
    p.PrjDir = MakeServiceDir(p.BaseDir, "PRJ", messages);
    p.SrcDir = MakeServiceDir(p.BaseDir, "SRC", messages);
    p.IniDir = MakeServiceDir(p.BaseDir, "INI", messages);
    p.ExeDir = MakeServiceDir(p.BaseDir, "EXE", messages);
    p.CommandFile = p.ExeDir + kCommandFileName;
    p.ResultFile = p.ExeDir + kResultFileName;
    p.SecondResultFile = p.ExeDir + kSecondResultFileName;
}

}  // namespace

void LoadSettings(TDigitizerSession& session, const std::string& baseDir)
{
    // "." as decimal separator and no group separator for the whole process.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");

    TServicePaths& paths = session.Paths;
    paths = TServicePaths{};
    paths.BaseDir = WithTrailingSlash(baseDir);
    paths.SettingsFile = paths.BaseDir + kSettingsFileName;
    paths.Dictionary = paths.BaseDir + kDictionaryFileName;

    IniFile ini;
    ini.Load(paths.SettingsFile);
    Keys keys{ini, false};

    std::string pictures;
    keys.str("Catalog", "BMPFiles", pictures);
    paths.PicturesDir = DirectoryExists(pictures) ? WithTrailingSlash(pictures)
                                                  : MakeServiceDir(paths.BaseDir, "BMP", session.Messages());

    TSettings st;
    std::string projectFile;
    keys.str("Project", "File Name", projectFile);
    keys.projectSetsOptions(st);
    keys.precision("Precision", st.DefaultPrecision);
    for (int n = 1; n <= kColumnPrecisionSets; ++n) keys.precision("Prec_Def_" + std::to_string(n), st.ColumnPrecision[n]);

    // Read from the default set's section only, applied to every set, never written.
    std::int32_t digitAfterE = 2;
    keys.i32("Precision", "Digit after E", digitAfterE);
    st.DefaultPrecision.DigitAfterE = digitAfterE;
    st.DefaultPrecision.ExpForm = false;
    for (PrecisionSet& p : st.ColumnPrecision) {
        p.DigitAfterE = digitAfterE;
        p.ExpForm = false;
    }
    session.Settings = st;
    session.ProjectFileName = projectFile;

    fillServicePaths(paths, session.Messages());
    session.Diagnostics.clear();
}

void LoadSettings(TDigitizerSession& session) { LoadSettings(session, BaseDirectory()); }

bool SaveSettings(TDigitizerSession& session)
{
    const std::string& file = session.Paths.SettingsFile;
    if (file.empty()) return false;  // settings never read: nothing to write back
    IniFile ini;
    ini.Load(file);
    Keys keys{ini, true};
    TSettings& st = session.Settings;
    keys.str("Catalog", "BMPFiles", session.Paths.PicturesDir);
    keys.str("Project", "File Name", session.ProjectFileName);
    keys.projectSetsOptions(st);
    keys.precision("Precision", st.DefaultPrecision);
    for (int n = 1; n <= kColumnPrecisionSets; ++n) keys.precision("Prec_Def_" + std::to_string(n), st.ColumnPrecision[n]);
    std::string reason;
    if (ini.Save(file, &reason)) return true;
    session.Messages().ShowError("Cannot write the settings file \"" + ShownText(file) + "\": " + reason + ".");
    return false;
}

}  // namespace tracely
