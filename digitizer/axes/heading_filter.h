#pragma once
// The record filter of the heading table: which headings of dictionary 24 the heading
// boxes, the heading lookup and the search grid offer.
#include "axes/dt_mdl.h"

namespace tracely {

// Visible when its status, trimmed, is "TRA" or "EXT" and the first character of its
// family code is one of * 0 2 4 6 8 A C E G I J K L M N P (an empty family code is not
// visible). The error and resolution families (B, D, F, H, ...) stay hidden: their
// columns come from the error marks, never from a heading box.
bool HdTblFilterRecord(const THeadingRecord& record);

}  // namespace tracely
