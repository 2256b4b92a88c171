#pragma once
// Narrowing the heading list of the search dialog by the text typed into it.
#include <string>
#include <vector>

#include "axes/dt_mdl.h"

namespace tracely {

// The records that match `text`, best first, as positions in `records`.
//
// The text is split into words at blanks. A record matches when every word, without
// regard to case, begins a word of its Code or of its Expansion (a word begins at the
// start or after a character that is neither letter nor digit): "EN" finds EN-MIN and
// "Energy of ...", "cm" finds ANG-CM, "half" finds "Half-life ...", "angle c.m."
// finds the centre-of-mass angles. Order: the record whose Code is the whole text, then
// those whose Code begins with the first word, then the others; table order within each
// group. An empty text keeps every record in table order.
std::vector<std::size_t> SearchHeadings(const std::vector<THeadingRecord>& records, const std::string& text);

}  // namespace tracely
