#pragma once
// Reading and writing EXFOR lines by their fixed fields: a keyword in columns 1-11,
// counts right-justified in columns 12-22 and 23-33, and 11-column fields six to a
// line. Also the entry text as lines of a file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tracely {

inline constexpr int kFieldWidth = 11;
inline constexpr int kFieldsPerLine = 6;

// Blanks (and tabs) removed at both ends.
std::string Trimmed(std::string_view text);

// Field k (1-based) of a line: columns 11(k-1)+1 to 11k, as far as the line reaches.
std::string_view FieldOf(std::string_view line, int k);
// The same, trimmed.
std::string TrimmedField(std::string_view line, int k);

// The keyword of a line: empty when column 1 is a blank (or the line is empty), else
// columns 1-11 trimmed.
std::string KeywordOf(std::string_view line);

// The integer of field 2 (columns 12-22): nothing when the field is empty or is not a
// plain integer (an optional sign and digits, within 64 bits).
std::optional<std::int64_t> CountField(std::string_view line, int k = 2);

// A text left-justified (headings, units, keywords) or right-justified (values,
// counts) in 11 columns; a longer text is cut to 11 so that the fields after it keep
// their columns.
std::string LeftField(std::string_view text);
std::string RightField(std::string_view text);

// Lines that one row of n fields takes: 1 for up to six fields, else (n - 1) div 6 + 1.
int LinesPerRow(int fields);

// The fields of a row spread over the lines `first`, `first + 1`, ... as the row's
// field count asks (fields that lie beyond a line's end are empty).
std::vector<std::string> RowFields(const std::vector<std::string>& lines, std::size_t first, int fields);

// Fields joined into lines of at most six fields each.
std::vector<std::string> RowLines(const std::vector<std::string>& fields);

// A record of a keyword and two counts ("DATA" with the columns and the rows).
std::string CountRecord(std::string_view keyword, std::int64_t n1, std::int64_t n2);

// The largest text file read whole (an EXF file of 40000 points a curve in 50 curves
// stays far below it).
inline constexpr std::int64_t kMaxTextFileBytes = std::int64_t{1} << 31;

// The bytes of a file; false with `error` set (naming the file and the reason).
bool ReadFileText(const std::string& path, std::string& bytes, std::string& error);
// Writes the bytes durably (a temporary file beside `path`, flushed to disk and renamed
// over it), so a failed write keeps the previous file; false with `error` set.
bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& error);

// The lines of a text file (LF or CR LF ends; a last line without an end counts, an
// empty file has none). False with `error` set when it cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string& error);
// Writes the lines, each ended by LF, through WriteFileReplacing.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string& error);

}  // namespace tracely
