/*
 * Reads the local date and stamps it on an ENTRY record, at the same column whatever the record's
 * length.
 */
#include "handoff/date_stamp.h"

#include <QDate>
#include <cstdio>

namespace tracely {

TDate Today()
{
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

std::string DateStamped(const std::string& entryLine, const TDate& date)
{
    std::string line = entryLine.substr(0, 25);
    line.resize(25, ' ');
    char digits[32];
    // The remainders bound the widths: 2024, 3, 7 gives "20240307".
    std::snprintf(digits, sizeof digits, "%04d%02d%02d", date.Year % 10000, date.Month % 100, date.Day % 100);
    return line + digits;
}

}  // namespace tracely
