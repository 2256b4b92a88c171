#pragma once
// The check of a work before its SRC and AXS files are written: one-line diagnostic
// messages about gaps that would make the EXFOR compiler fail or leave the entry
// incomplete. It never changes what the user digitized; the axis check stores each
// checked axis's quantization error as a side effect.
#include <stdexcept>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/work.h"

namespace tracely {

class TDigitizerSession;

// A min-max pair whose minimum or maximum pixel X is not an integer (for instance the
// pair was never finished). The check stops at it; the compile action must stop too
// and write nothing.
class ValidationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Clears diagnostics and appends the messages of the work in their fixed order. Axis
// checks that show a message box (an axis with a single tick) show it through messages.
// Throws ValidationError as described above.
void Validate(TGrphWork& work, std::vector<std::string>& diagnostics, IMessages& messages);

// The same on the session's work, filling the session's diagnostic list.
void Validate(TDigitizerSession& session);

}  // namespace tracely
