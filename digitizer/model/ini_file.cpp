/*
 * Keeps a settings file as a list of lines and works on that list, so comments, blank lines and
 * their order outlast a change. Parse marks a line as a section, a key or neither; reading and
 * writing first find the section line, then look for the key between it and the next section. Text
 * joins the lines again with the line ending Parse chose, and Load and Save add the file access.
 */
#include "model/ini_file.h"

#include <algorithm>
#include <cctype>

#include "model/file_io.h"

namespace tracely {

namespace {

std::string trim(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool IniFile::Load(const std::string& path)
{
    // A settings file is small; a larger one is not ours to read whole.
    constexpr std::size_t kMaxSize = 16 * 1024 * 1024;
    const std::optional<std::string> text = ReadFileBytes(path, kMaxSize);
    // Parse also runs when the file could not be read, so that lines loaded earlier do not remain.
    Parse(text.value_or(std::string()));
    return text.has_value();
}

void IniFile::Parse(const std::string& text)
{
    lines_.clear();
    // One "\r\n" anywhere selects that ending for the whole text when it is written back.
    eol_ = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string raw = text.substr(pos, end - pos);
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        pos = end + 1;

        Line line{raw, {}, {}};
        const std::string t = trim(raw);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            line.section = trim(t.substr(1, t.size() - 2));
            // An empty section field means "not a section line", so the blank keeps the keys below
            // from being counted to the section above.
            if (line.section.empty()) line.section = " ";  // "[]" still starts a section
        } else if (!t.empty() && t[0] != ';' && t[0] != '#') {
            std::size_t eq = t.find('=');
            // The first "=" ends the name, so "a=b=c" has the key "a" and the value "b=c". A line
            // that begins with "=" has no name and is kept as plain text.
            if (eq != std::string::npos && eq > 0) line.key = trim(t.substr(0, eq));
        }
        lines_.push_back(std::move(line));
    }
}

int IniFile::findSection(const std::string& section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!lines_[i].section.empty() && sameName(lines_[i].section, section)) return static_cast<int>(i);
    return -1;
}

int IniFile::findKey(int sectionLine, const std::string& key) const
{
    for (std::size_t i = static_cast<std::size_t>(sectionLine) + 1; i < lines_.size(); ++i) {
        // The next section line ends the search, so the same key in a later section is not taken.
        if (!lines_[i].section.empty()) break;
        if (!lines_[i].key.empty() && sameName(lines_[i].key, key)) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> IniFile::Read(const std::string& section, const std::string& key) const
{
    const int s = findSection(section);
    if (s < 0) return std::nullopt;
    const int k = findKey(s, key);
    if (k < 0) return std::nullopt;
    const std::string& t = lines_[static_cast<std::size_t>(k)].text;
    std::string value = trim(t.substr(t.find('=') + 1));
    // Spaces outside the quotes are already gone, while those inside stay: Name = " a " gives a
    // blank, "a" and a blank. A single quote character alone is left as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
}

void IniFile::Write(const std::string& section, const std::string& key, const std::string& text)
{
    // A value is one line: a line break in it would start keys of its own.
    const std::string value = text.substr(0, text.find_first_of("\r\n"));
    Line line{key + "=" + value, {}, key};
    int s = findSection(section);
    if (s < 0) {
        // A blank line sets the new section apart, unless the file is empty or already ends with
        // one.
        if (!lines_.empty() && !trim(lines_.back().text).empty()) lines_.push_back({"", {}, {}});
        lines_.push_back({"[" + section + "]", section, {}});
        lines_.push_back(std::move(line));
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        lines_[static_cast<std::size_t>(k)] = std::move(line);
        return;
    }
    // After the last key of the section, before any blank lines that end it.
    std::size_t at = static_cast<std::size_t>(s) + 1;
    // With the section at index 0, keys at 1 and 2, a blank line at 3 and the next section at 4,
    // at goes from 1 to 3, and the new key lands before the blank line. Comments count as lines to
    // stay behind.
    for (std::size_t i = at; i < lines_.size() && lines_[i].section.empty(); ++i)
        if (!trim(lines_[i].text).empty()) at = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

std::string IniFile::Text() const
{
    std::string out;
    // The last line gets an ending too, even if the text read had none: "a\nb" comes back as
    // "a\nb\n".
    for (const Line& l : lines_) out += l.text + eol_;
    return out;
}

bool IniFile::Save(const std::string& path, std::string* reason) const
{
    try {
        WriteFileDurably(path, Text());
        return true;
    } catch (const FileFormatError& e) {
        if (reason) *reason = e.what();
        return false;
    }
}

}  // namespace tracely
