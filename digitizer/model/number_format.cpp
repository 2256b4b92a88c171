#include "model/number_format.h"

namespace tracely {

std::string FormatNumber(const PrecisionSet&, double) { return "."; }

}  // namespace tracely
