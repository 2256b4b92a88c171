#pragma once
// A settings file of sections and keys ("[Section]", then "Key=Value" lines). Section
// and key names compare without regard to case, as the settings files of the Windows
// program did. Writing a key replaces its value where it stands, or appends it at the
// end of its section (the section at the end of the file); every other line of the file
// is kept as it was.
#include <optional>
#include <string>
#include <vector>

namespace tracely {

class IniFile {
public:
    // Reads the file; a missing or unreadable file gives an empty one. Returns whether
    // the file was read.
    bool Load(const std::string& path);
    // Parses text held in memory.
    void Parse(const std::string& text);

    // The value of a key, spaces around it and one pair of enclosing quotes removed.
    std::optional<std::string> Read(const std::string& section, const std::string& key) const;
    void Write(const std::string& section, const std::string& key, const std::string& value);

    std::string Text() const;
    // Writes the text to a file beside `path`, flushes it to disk and renames it over
    // `path`. On failure the old file stays and `reason` (when given) says why.
    bool Save(const std::string& path, std::string* reason = nullptr) const;

private:
    struct Line {
        std::string text;    // the line as it is written
        std::string section; // for a section line: its name; else empty
        std::string key;     // for a key line: its name; else empty
    };
    // Index of the section line, or -1.
    int findSection(const std::string& section) const;
    // Index of the key line inside the section starting at `sectionLine`, or -1.
    int findKey(int sectionLine, const std::string& key) const;

    std::vector<Line> lines_;
    std::string eol_ = "\n";
};

}  // namespace tracely
