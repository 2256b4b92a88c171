#pragma once
// The order of the tick list: ascending by value. Two rows compare by their Value texts
// read as numbers and rounded to 32-bit floats; a text that does not convert compares
// equal to everything.
#include <vector>

#include "model/records.h"

namespace tracely {

// True when row a goes before row b.
bool TickBefore(const TAxPnt& a, const TAxPnt& b);

// Stable sort by TickBefore. Since "equal to everything" is no strict ordering, this is
// an insertion sort, which stays well-defined with any comparison: a row whose value
// does not convert stays in place and the numeric rows on each side of it are sorted
// among themselves.
void SortTickRows(std::vector<TAxPnt>& rows);

}  // namespace tracely
