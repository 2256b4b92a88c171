/*
 * Turns the text of a dictionary backup into heading and unit records. The index is read first and
 * yields the field widths and the number of codes of dictionaries 24 and 25. The code lines after
 * it are cut up with those widths, and at the end the records gathered are counted against the
 * index. The inner steps say what is wrong and at which line; ReadDictionaryBackup puts the file
 * name around that. After a failure the caller gets empty tables, not the records read so far.
 */
#include "axes/dictionary_backup.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

#include "axes/dictionary_text.h"

namespace tracely {

namespace {

constexpr int kHeadings = 24;
constexpr int kUnits = 25;
// 1-based columns of a code line: dictionary number 1-3, status 5-7, date 9-14, code
// 16-46, then the dictionary's own fields in the formats of its index line.
constexpr std::size_t kCodeStart = 16;
// Columns 16 to 46, so 16 + 31 = 47 is where the fields start; the three constants change
// together.
constexpr std::size_t kCodeWidth = 31;
constexpr std::size_t kFieldsStart = 47;

// What the index says of one dictionary.
struct TIndexEntry {
    std::vector<std::size_t> widths;  // of every field after the code
    std::string formats;
    std::size_t codes = 0;
};

// An entry stays empty until its index line is met. readIndex fails if one is still empty, which
// is why the later steps dereference both without a test.
struct TIndex {
    std::optional<TIndexEntry> headings;
    std::optional<TIndexEntry> units;
};

std::string_view columns(std::string_view line, std::size_t first, std::size_t width)
{
    // Columns count from 1, so first must be at least 1. A line that ends early gives a shorter or
    // empty piece, where substr alone could throw. The result points into the caller's text and is
    // valid only as long as that is.
    const std::size_t from = first - 1;
    if (from >= line.size()) return {};
    return line.substr(from, width);
}

std::optional<std::size_t> number(std::string_view s)
{
    std::size_t value = 0;
    if (s.empty()) return std::nullopt;
    // The whole text has to be digits: 12a stops before the end, -1 is no unsigned number and a
    // value too large sets ec, so each gives nullopt.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// The dictionary number in columns 1-3 followed by a blank, as every line but the
// blank separator has it.
std::optional<int> dictionaryNumber(std::string_view line)
{
    if (line.size() < 4 || line[3] != ' ') return std::nullopt;
    const std::string n = TrimBlanks(line.substr(0, 3));
    const auto v = number(n);
    if (!v) return std::nullopt;
    // Three columns hold at most 999, so the cast cannot overflow.
    return static_cast<int>(*v);
}

std::vector<std::string> words(std::string_view s)
{
    std::vector<std::string> w;
    std::istringstream in{std::string(s)};
    for (std::string t; in >> t;) w.push_back(t);
    return w;
}

// "A20,I01,A55" into the widths of the fields after the first (the code).
std::optional<std::vector<std::size_t>> fieldWidths(const std::string& formats)
{
    std::vector<std::size_t> widths;
    std::istringstream in(formats);
    bool first = true;
    for (std::string f; std::getline(in, f, ',');) {
        if (f.size() < 2 || f[0] < 'A' || f[0] > 'Z') return std::nullopt;
        const auto w = number(std::string_view(f).substr(1));
        if (!w || *w == 0 || *w > kMaxBackupLineLength) return std::nullopt;
        if (!first) widths.push_back(*w);
        first = false;
    }
    if (first) return std::nullopt;
    return widths;
}

// An index line: number, name, a count, the field formats, the number of codes.
bool readIndexLine(std::string_view line, TIndex& index)
{
    const auto dictionary = dictionaryNumber(line);
    if (!dictionary) return false;
    // The name may itself hold blanks, so the last three words are found by counting from the end.
    // Starting at position 4 is allowed because dictionaryNumber refuses shorter lines.
    const std::vector<std::string> w = words(line.substr(4));
    if (w.size() < 4) return false;
    const auto codes = number(w[w.size() - 1]);
    const auto widths = fieldWidths(w[w.size() - 2]);
    if (!codes || !widths || !number(w[w.size() - 3])) return false;
    TIndexEntry entry{*widths, w[w.size() - 2], *codes};
    // Lines of other dictionaries must be well formed too but are not stored. If a dictionary is
    // listed twice, the later line wins.
    if (*dictionary == kHeadings) index.headings = entry;
    if (*dictionary == kUnits) index.units = entry;
    return true;
}

// The fields after the code, each trimmed; a line cut short gives blank fields.
std::vector<std::string> codeFields(std::string_view line, const TIndexEntry& entry)
{
    std::vector<std::string> fields;
    std::size_t column = kFieldsStart;
    for (std::size_t width : entry.widths) {
        // With widths 2 and 3 the fields are columns 47-48 and 49-51. Each width gives one result
        // even on a short line, so the callers may index by position.
        fields.push_back(TrimBlanks(columns(line, column, width)));
        column += width;
    }
    return fields;
}

bool isStatus(std::string_view s)
{
    if (s.size() != 3) return false;
    for (char c : s)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

bool isDate(std::string_view s)
{
    if (s.size() != 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

class TBackupParser {
public:
    TBackupParser(std::istream& in, TDictionaryBackup& backup) : in_(in), backup_(backup) {}

    bool Run(std::string& error)
    {
        if (!readIndex(error) || !readCodes(error)) return false;
        return checkCounts(error);
    }

private:
    // Reads one line of at most kMaxBackupLineLength characters; false at the end.
    bool nextLine(std::string& line, std::string& error)
    {
        // A result of false means the end of the input when error is still empty, and a line too
        // long when it is not. The callers tell the two apart that way, so error has to be empty
        // on entry.
        line.clear();
        if (!in_.good()) return false;
        char c;
        bool any = false;
        while (in_.get(c)) {
            any = true;
            if (c == '\n') break;
            // A line of 4096 characters passes; one more, a carriage return included, is refused
            // before it is stored. lineNo_ counts finished lines, hence the 1 added.
            if (line.size() == kMaxBackupLineLength) {
                error = "line " + std::to_string(lineNo_ + 1) + " is longer than " +
                        std::to_string(kMaxBackupLineLength) + " characters";
                return false;
            }
            line.push_back(c);
        }
        // An empty line has read at least its newline and counts as a line; nothing read at all is
        // the end. A last line without a newline is still returned.
        if (!any) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++lineNo_;
        return true;
    }

    bool hasControlByte(const std::string& line) const
    {
        // The unsigned type matters: as signed values, bytes from 0x80 up would be negative and
        // pass for control bytes. A tab counts as one too.
        for (unsigned char c : line)
            if (c < 0x20 || c == 0x7F) return true;
        return false;
    }

    std::string at() const { return "line " + std::to_string(lineNo_); }

    // The index runs from the first line up to the first blank line.
    bool readIndex(std::string& error)
    {
        static const std::string kNotBackup = "it is not an EXFOR dictionary backup file";
        std::string line;
        while (true) {
            if (!nextLine(line, error)) {
                // An input that ends before the blank line, or whose very first line is too long,
                // is taken for another kind of file; a long line further on counts as damage.
                error = error.empty() || lineNo_ == 0 ? kNotBackup : "it is damaged: " + error;
                return false;
            }
            if (TrimBlanks(line).empty()) break;
            if (hasControlByte(line) || !readIndexLine(line, index_)) {
                error = lineNo_ == 1 ? kNotBackup
                                     : "it is damaged: " + at() + " is not a line of the dictionary index";
                return false;
            }
        }
        if (!index_.headings || !index_.units) {
            error = kNotBackup + " (its index lists no dictionaries 24 and 25)";
            return false;
        }
        // The fields that the tables take, in the order of the IAEA's layout.
        if (index_.headings->widths.size() != 7) {
            error = "its dictionary 24 has the fields " + index_.headings->formats + ", which Tracely does not read";
            return false;
        }
        if (index_.units->widths.size() != 3) {
            error = "its dictionary 25 has the fields " + index_.units->formats + ", which Tracely does not read";
            return false;
        }
        return true;
    }

    bool readCodes(std::string& error)
    {
        std::string line;
        while (nextLine(line, error)) {
            if (TrimBlanks(line).empty()) continue;
            const auto dictionary = dictionaryNumber(line);
            // Lines of dictionaries that are not kept must pass this test too, but are skipped
            // before their columns are looked at.
            if (!dictionary || hasControlByte(line)) {
                error = "it is damaged: " + at() + " is not a dictionary line";
                return false;
            }
            if (*dictionary != kHeadings && *dictionary != kUnits) continue;
            const std::string_view status = columns(line, 5, 3);
            const std::string_view date = columns(line, 9, 6);
            const std::string code = TrimBlanks(columns(line, kCodeStart, kCodeWidth));
            if (!isStatus(status) || columns(line, 8, 1) != " " || !isDate(date) || code.empty()) {
                error = "it is damaged: " + at() + " is not a code line of dictionary " + std::to_string(*dictionary);
                return false;
            }
            if (*dictionary == kHeadings)
                addHeading(line, std::string(status), code);
            else
                addUnit(line, std::string(status), std::string(date), code);
            // Tested after each record, so an endless run of code lines is stopped at record
            // 100001 instead of filling memory.
            if (backup_.Headings.size() > kMaxBackupCodes || backup_.Units.size() > kMaxBackupCodes) {
                error = "it is damaged: dictionary " + std::to_string(*dictionary) + " has more than " +
                        std::to_string(kMaxBackupCodes) + " codes";
                return false;
            }
        }
        // The loop ends the same way for a line too long, the end of the file and a failed read;
        // error and the stream's bad bit tell them apart.
        if (!error.empty()) {
            error = "it is damaged: " + error;
            return false;
        }
        if (in_.bad()) {
            error = "it cannot be read to its end";
            return false;
        }
        return true;
    }

    void addHeading(std::string_view line, std::string status, std::string code)
    {
        std::vector<std::string> f = codeFields(line, *index_.headings);
        THeadingRecord r;
        r.Code = std::move(code);
        r.StatFlag = std::move(status);
        r.DataType = std::move(f[0]);
        r.DataSubtype = std::move(f[1]);
        r.FamilyCode = std::move(f[2]);
        r.PlottingFlags = std::move(f[3]);
        r.UnitCode = std::move(f[4]);
        r.UseFlag = std::move(f[5]);
        r.Expansion = std::move(f[6]);
        backup_.Headings.push_back(std::move(r));
    }

    void addUnit(std::string_view line, std::string status, std::string date, std::string code)
    {
        std::vector<std::string> f = codeFields(line, *index_.units);
        TUnitRecord r;
        r.Code = std::move(code);
        r.StatFlag = std::move(status);
        r.DateUp = std::move(date);
        r.Expansion = std::move(f[0]);
        r.UnitCode = std::move(f[1]);
        r.Factor = std::move(f[2]);
        backup_.Units.push_back(std::move(r));
    }

    // A file cut short, or with lines lost, holds fewer codes than its index lists.
    bool checkCounts(std::string& error) const
    {
        for (const auto& [number, entry, read] :
             {std::tuple{kHeadings, &*index_.headings, backup_.Headings.size()},
              std::tuple{kUnits, &*index_.units, backup_.Units.size()}}) {
            // A count of 0 would match a file without such lines, and the comparison below would
            // let an empty table through, so it is refused by itself.
            if (entry->codes == 0) {
                error = "its dictionary " + std::to_string(number) + " holds no codes";
                return false;
            }
            if (read != entry->codes) {
                error = "it is damaged or cut short: its index lists " + std::to_string(entry->codes) +
                        " codes of dictionary " + std::to_string(number) + ", the file holds " +
                        std::to_string(read);
                return false;
            }
        }
        return true;
    }

    std::istream& in_;
    TDictionaryBackup& backup_;
    TIndex index_;
    std::size_t lineNo_ = 0;
};

}  // namespace

bool ParseDictionaryBackup(std::istream& in, TDictionaryBackup& backup, std::string& error)
{
    backup = {};
    // Needed because nextLine leaves error alone at the end of the input, and readCodes takes any
    // text in it for a failure.
    error.clear();
    TBackupParser parser(in, backup);
    if (parser.Run(error)) return true;
    backup = {};
    return false;
}

bool ReadDictionaryBackup(const std::string& path, TDictionaryBackup& backup, std::string& error)
{
    backup = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "The file " + path + " cannot be opened. The dictionary is unchanged.";
        return false;
    }
    if (ParseDictionaryBackup(in, backup, error)) return true;
    // The parser's texts begin with "it" or "its" and have no full stop, so they fit into this
    // sentence.
    error = "The file " + path + " was not imported: " + error + ". The dictionary is unchanged.";
    return false;
}

}  // namespace tracely
