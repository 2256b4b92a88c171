/*
 * Formats pixel coordinates as zero-padded decimal text.
 */
#include "records.h"

#include <cstdio>

namespace tracely {

std::string PadCoord(int value)
{
    char buf[16];
    // The width counts a minus sign: -5 gives "-005".
    std::snprintf(buf, sizeof buf, "%04d", value);
    return buf;
}

}  // namespace tracely
