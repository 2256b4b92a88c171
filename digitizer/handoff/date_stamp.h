#pragma once
// The date stamp of the ENTRY record: the day the digitizer took the compiled entry.
#include <string>

namespace tracely {

struct TDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

// The local date of today.
TDate Today();

// The first 25 characters of the line (padded with blanks when it is shorter), then the
// date as 8 digits, year, month, day, in columns 26-33; nothing follows it.
std::string DateStamped(const std::string& entryLine, const TDate& date);

}  // namespace tracely
