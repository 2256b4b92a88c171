/*
 * Decides from a record's status and family alone whether the heading queries return it.
 */
#include "axes/heading_filter.h"

#include <string_view>

#include "axes/dictionary_text.h"

namespace tracely {

bool HdTblFilterRecord(const THeadingRecord& record)
{
    const std::string status = TrimBlanks(record.StatFlag);
    if (status != "TRA" && status != "EXT") return false;
    // Must precede front(), which is undefined on an empty string.
    if (record.FamilyCode.empty()) return false;
    constexpr std::string_view kVisibleFamilies = "*02468ACEGIJKLMNP";
    return kVisibleFamilies.find(record.FamilyCode.front()) != std::string_view::npos;
}

}  // namespace tracely
