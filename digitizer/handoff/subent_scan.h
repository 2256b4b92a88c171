#pragma once
// The section scan of the entry text: the COMMON and DATA sections of the first two
// subentries, found by their records, with the DATA headings and units, for the table
// dialogs of the Processing Results.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/one_based.h"

namespace tracely {

// One scanned subentry. Line numbers are 0-based indexes into the entry text; a fresh
// record has every line number and count 0.
struct TSubent {
    static constexpr int MaxFields = 18;

    bool NoSubent = false;  // the subentry is a NOSUBENT record
    std::int32_t CommonLine = 0;
    std::int32_t EndCommonLine = 0;
    std::int32_t CommonFields = 0;  // -1 when the count field is empty or not an integer
    std::int32_t DataLine = 0;
    std::int32_t FirstValueLine = 0;
    std::int32_t DataRows = 0;
    std::int32_t EndDataLine = 0;
    std::int32_t DataColumns = 0;
    std::int32_t LinesPerRow = 0;
    OneBased<std::string, MaxFields> Headings;
    OneBased<std::string, MaxFields> Units;

    bool operator==(const TSubent&) const = default;
};

struct TSectionScan {
    std::array<TSubent, 2> Subents;  // subentries 1 and 2
    // The scan ended at a DATA section of more than 18 fields (a count above 127
    // included), which does not fit a table: the number of its subentry (1 or 2), 0
    // when there was none.
    int TooManyFieldsIn = 0;

    const TSubent& Second() const { return Subents[1]; }
};

// Walks the entry text and records the sections of subentries 1 and 2. A third
// subentry ends the scan; a NOSUBENT subentry records only its flag. The scan never
// fails: whatever ends it early, the records keep what was read up to that line.
TSectionScan ScanSections(const std::vector<std::string>& entryText);

}  // namespace tracely
