/*
 * Cuts lines into fixed 11-column fields, builds such lines again, and moves whole texts between
 * memory and files. The reading side rests on FieldOf, which gives an empty piece where a line is
 * too short, so its callers need no length checks of their own. The file functions turn a
 * FileFormatError into a false result and a message that names the path, and the line functions
 * work through the byte functions.
 */
#include "handoff/exfor_fields.h"

#include <algorithm>
#include <charconv>

#include "model/file_io.h"

namespace tracely {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string Trimmed(std::string_view text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

std::string_view FieldOf(std::string_view line, int k)
{
    const std::size_t start = static_cast<std::size_t>(k - 1) * kFieldWidth;
    // For k below 1 the unsigned start has wrapped, so k is tested before start is used. With k =
    // 3 start is 22, and a line of 25 characters gives its last three.
    if (k < 1 || start >= line.size()) return {};
    // The piece is a view into the caller's text and must not outlive it.
    return line.substr(start, kFieldWidth);
}

std::string TrimmedField(std::string_view line, int k) { return Trimmed(FieldOf(line, k)); }

std::string KeywordOf(std::string_view line)
{
    if (line.empty() || line[0] == ' ') return {};
    return Trimmed(line.substr(0, kFieldWidth));
}

std::optional<std::int64_t> CountField(std::string_view line, int k)
{
    const std::string text = TrimmedField(line, k);
    if (text.empty()) return std::nullopt;
    const char* b = text.data();
    const char* e = b + text.size();
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over here.
    if (*b == '+') ++b;
    std::int64_t v = 0;
    auto r = std::from_chars(b, e, v);
    // Text after the digits, as in "12A" or "3.5", stops the parse before e and counts as no
    // integer; a value beyond 64 bits comes back through r.ec.
    if (r.ec != std::errc() || r.ptr != e || b == e) return std::nullopt;
    return v;
}

std::string LeftField(std::string_view text)
{
    std::string f(text.substr(0, kFieldWidth));
    f.resize(kFieldWidth, ' ');
    return f;
}

std::string RightField(std::string_view text)
{
    std::string_view t = text.substr(0, kFieldWidth);
    // The cut above keeps t within the field width, so this unsigned difference cannot wrap. "12"
    // gets nine blanks before it.
    return std::string(kFieldWidth - t.size(), ' ') + std::string(t);
}

// 12 fields take 2 lines and 13 take (13 - 1) / 6 + 1 = 3; a count of zero still takes one line.
int LinesPerRow(int fields) { return fields <= kFieldsPerLine ? 1 : (fields - 1) / kFieldsPerLine + 1; }

std::vector<std::string> RowFields(const std::vector<std::string>& lines, std::size_t first, int fields)
{
    std::vector<std::string> out;
    for (int c = 0; c < fields; ++c) {
        // c counts from 0 while TrimmedField counts from 1: c = 7 is field 2 of line first + 1.
        const std::size_t at = first + static_cast<std::size_t>(c / kFieldsPerLine);
        out.push_back(at < lines.size() ? TrimmedField(lines[at], c % kFieldsPerLine + 1) : std::string());
    }
    return out;
}

std::vector<std::string> RowLines(const std::vector<std::string>& fields)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A line is opened before fields 0, 6, 12 and so on, so lines.back() exists when it is
        // used. The fields are joined as they come and must already be padded to 11 columns.
        if (i % kFieldsPerLine == 0) lines.emplace_back();
        lines.back() += fields[i];
    }
    return lines;
}

std::string CountRecord(std::string_view keyword, std::int64_t n1, std::int64_t n2)
{
    return LeftField(keyword) + RightField(std::to_string(n1)) + RightField(std::to_string(n2));
}

bool ReadFileText(const std::string& path, std::string& bytes, std::string& error)
{
    bytes.clear();
    try {
        TInputFile f(path);
        if (f.Size() > kMaxTextFileBytes) {
            error = "\"" + path + "\": the file is larger than " + std::to_string(kMaxTextFileBytes >> 20) + " MiB";
            return false;
        }
        bytes.reserve(static_cast<std::size_t>(std::max<std::int64_t>(f.Size(), 0)));
        char buf[64 * 1024];
        while (const std::size_t got = f.ReadSome(buf, sizeof buf)) {
            bytes.append(buf, got);
            // The limit is tested again while reading, since more bytes may arrive than Size()
            // told. On this failure bytes keeps what was read so far.
            if (bytes.size() > static_cast<std::size_t>(kMaxTextFileBytes)) {
                error = "\"" + path + "\": the file is larger than " + std::to_string(kMaxTextFileBytes >> 20) + " MiB";
                return false;
            }
        }
        return true;
    } catch (const FileFormatError& e) {
        error = "\"" + path + "\": " + e.what();
        return false;
    }
}

bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& error)
{
    try {
        WriteFileDurably(path, bytes);
        return true;
    } catch (const FileFormatError& e) {
        error = "\"" + path + "\": " + e.what();
        return false;
    }
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string& error)
{
    lines.clear();
    std::string text;
    if (!ReadFileText(path, text, error)) return false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // After a final '\n' this equals the text size, so no empty line is added behind it.
        at = end + 1;
    }
    return true;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string& error)
{
    std::string bytes;
    for (const std::string& l : lines) bytes += l + '\n';
    return WriteFileReplacing(path, bytes, error);
}

}  // namespace tracely
