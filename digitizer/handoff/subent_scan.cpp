/*
 * Finds the COMMON and DATA sections of the first two subentries in one pass over the entry text.
 * ScanSections hands the lines in order to a single TScanner, which writes straight into the
 * result and keeps between lines what it expects next. Line sorts a line by its keyword, and
 * fieldLine takes the heading and unit lines that follow a DATA record. The tests in Line depend
 * on their order: subentry and BIB records come before the section records, and those before the
 * reading state.
 */
#include "handoff/subent_scan.h"

#include <algorithm>

#include "handoff/exfor_fields.h"

namespace tracely {

namespace {

// How the next line of a DATA section is read: Headings leads to Units and Units to Values; None
// means that no such section is being read.
enum class TReading { None, Headings, Units, Values };

bool opensSubentry(const std::string& k)
{
    return k == "SUBENT" || k == "SUBENT    C" || k == "SUBENT    I" || k == "NOSUBENT" || k == "NOSUBENT  C" ||
           k == "NOSUBENT  I";
}

// The count of columns 12-22: 0 when the line has 12 characters or fewer, -1 when the
// field is empty or not an integer (a number beyond 32 bits included).
std::int64_t countOf(const std::string& line)
{
    if (line.size() <= 12) return 0;
    std::optional<std::int64_t> n = CountField(line);
    if (!n) return -1;
    return *n;
}

class TScanner {
public:
    explicit TScanner(TSectionScan& out) : out_(out) {}

    // False when the line ends the scan.
    bool Line(const std::vector<std::string>& text, std::size_t at)
    {
        const std::string& line = text[at];
        const auto no = static_cast<std::int32_t>(at);
        const std::string key = KeywordOf(line);
        if (opensSubentry(key)) {
            // A NOSUBENT record counts too: a NOSUBENT followed by a SUBENT makes the latter
            // subentry 2.
            if (++count_ > 2) return false;
            TSubent& s = cur();
            s = TSubent{};
            s.NoSubent = key.find("NOSUBENT") != std::string::npos;
            inSubent_ = true;
            return true;
        }
        // Lines ahead of the first subentry have no record to go to, as cur() needs count_ to be 1
        // or 2.
        if (count_ < 1 || count_ > 2 || cur().NoSubent) return true;
        TSubent& s = cur();

        if (key == "ENDSUBENT") {
            inSubent_ = inBib_ = false;
            state_ = TReading::None;
            return true;
        }
        if (!inSubent_) return true;
        if (key == "BIB" || key == "ENDBIB" || key == "NOBIB") {
            inBib_ = key == "BIB";
            state_ = TReading::None;
            return true;
        }
        if (inBib_) {
            if (key.empty() || key == "COMMON" || key == "DATA" || key == "NOCOMMON" || key == "NODATA") {
                inBib_ = false;
                state_ = TReading::None;
            }
            return true;
        }
        if (key == "COMMON") {
            s.CommonLine = no;
            const std::int64_t n = countOf(line);
            s.CommonFields = n < INT32_MIN || n > INT32_MAX ? -1 : static_cast<std::int32_t>(n);
            state_ = TReading::None;
            return true;
        }
        if (key == "NOCOMMON") {
            // Start and end on one line mark a section without content; CommonLine is set just as
            // for a COMMON record.
            s.CommonLine = s.EndCommonLine = no;
            state_ = TReading::None;
            return true;
        }
        if (key == "ENDCOMMON") {
            s.EndCommonLine = no;
            return true;
        }
        if (key == "NODATA") {
            // DataLine is set here as well, so it cannot tell NODATA from DATA; TPrcRsltDlg looks
            // at the keyword of that line.
            s.DataLine = s.EndDataLine = no;
            return true;
        }
        // DATA can also be the first column heading. While headings are being read, such a line
        // must go to fieldLine instead of opening a new section.
        if (key == "DATA" && state_ != TReading::Headings) {
            s.DataLine = no;
            // The count is held in one signed byte: above 127 it cannot be held at all.
            const std::int64_t n = countOf(line);
            if (n > 127) return tooMany();
            // An unreadable count (-1) becomes 0, which makes fieldLine count the headings itself.
            s.DataColumns = static_cast<std::int32_t>(std::max<std::int64_t>(n, 0));
            s.LinesPerRow = LinesPerRow(s.DataColumns);
            startFields(TReading::Headings, s.DataColumns);
            return true;
        }
        switch (state_) {
        case TReading::Headings:
        case TReading::Units: return fieldLine(line, s, no);
        case TReading::Values:
            if (key == "ENDDATA") {
                // Only whole rows count: 7 value lines at 2 lines per row give 3. The lower bound
                // of 1 keeps the division from failing on 0 lines per row.
                s.DataRows = valueLines_ / std::max(s.LinesPerRow, 1);
                s.EndDataLine = no;
                state_ = TReading::None;
            } else {
                ++valueLines_;
            }
            return true;
        case TReading::None: break;
        }
        if (key == "ENDDATA") s.EndDataLine = no;
        return true;
    }

private:
    TSubent& cur() { return out_.Subents[static_cast<std::size_t>(count_ - 1)]; }

    void startFields(TReading state, int remaining)
    {
        state_ = state;
        index_ = 1;
        remaining_ = remaining;
    }

    // The false passes through Line to the loop in ScanSections and ends the scan there.
    bool tooMany()
    {
        out_.TooManyFieldsIn = count_;
        return false;
    }

    // One line of headings or units.
    bool fieldLine(const std::string& line, TSubent& s, std::int32_t no)
    {
        auto& into = state_ == TReading::Headings ? s.Headings : s.Units;
        if (state_ == TReading::Headings && s.DataColumns == 0) {
            // No column count: the headings up to the first empty field count.
            int taken = 0;
            for (int k = 1; k <= kFieldsPerLine; ++k) {
                std::string f = TrimmedField(line, k);
                if (f.empty()) break;
                if (index_ > TSubent::MaxFields) return tooMany();
                into[index_++] = std::move(f);
                ++taken;
            }
            s.DataColumns = taken;
            // As many units are expected as headings were found. With none found, the next line
            // still passes as the units line, but nothing is stored from it.
            startFields(TReading::Units, taken);
            return true;
        }
        const int take = std::min(remaining_, kFieldsPerLine);
        for (int k = 1; k <= take; ++k) {
            // A count of 20 fills slots 1 to 18 and stops the scan at the 19th field.
            if (index_ > TSubent::MaxFields) return tooMany();
            into[index_++] = TrimmedField(line, k);
        }
        // The comparison is strict: when exactly one full line of fields was left, this line
        // completes the block and no further one is awaited.
        if (remaining_ > kFieldsPerLine) {
            remaining_ -= kFieldsPerLine;
            return true;
        }
        if (state_ == TReading::Headings) {
            startFields(TReading::Units, s.DataColumns);
        } else {
            state_ = TReading::Values;
            s.FirstValueLine = no + 1;
            valueLines_ = 0;
        }
        return true;
    }

    TSectionScan& out_;
    int count_ = 0;
    bool inSubent_ = false;
    bool inBib_ = false;
    TReading state_ = TReading::None;
    int index_ = 1;
    int remaining_ = 0;
    int valueLines_ = 0;
};

}  // namespace

TSectionScan ScanSections(const std::vector<std::string>& entryText)
{
    TSectionScan out;
    TScanner scanner(out);
    for (std::size_t i = 0; i < entryText.size(); ++i)
        if (!scanner.Line(entryText, i)) break;
    return out;
}

}  // namespace tracely
