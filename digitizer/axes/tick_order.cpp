/*
 * Compares tick rows by their parsed values and sorts them in place, parsing the texts anew at
 * each comparison.
 */
#include "tick_order.h"

#include <utility>

#include "number_text.h"

namespace tracely {

namespace {

bool TickKey(const TAxPnt& row, float& key)
{
    double v = 0.0;
    if (!ParseNumber(row.Value, v) || !FitsSingle(v)) return false;
    key = ToSingle(v);
    return true;
}

}  // namespace

bool TickBefore(const TAxPnt& a, const TAxPnt& b)
{
    float ka = 0.0f, kb = 0.0f;
    return TickKey(a, ka) && TickKey(b, kb) && ka < kb;
}

void SortTickRows(std::vector<TAxPnt>& rows)
{
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Strict comparison stops at equal or unreadable neighbours, so no row passes them.
        for (std::size_t j = i; j > 0 && TickBefore(rows[j], rows[j - 1]); --j)
            std::swap(rows[j], rows[j - 1]);
    }
}

}  // namespace tracely
