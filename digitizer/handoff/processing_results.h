#pragma once
// What the Processing Results dialog shows after a compiler run, without its widgets:
// the compiler's messages and verdict, the entry text read from the EXF file (date
// stamped and, for a work with unsymmetric errors, merged with the second EXF file),
// and the quantization error of every axis.
#include <string>
#include <vector>

#include "handoff/compiler_run.h"
#include "handoff/date_stamp.h"
#include "model/session.h"

namespace tracely {

// A row of the "Quantization Errors" list.
struct TQntRow {
    std::string AxisName;
    std::string ErrorValue;
    bool operator==(const TQntRow&) const = default;
};

// One row per X axis in order, then one per Y axis: the axis's name and its
// quantization error, followed by " %" on a logarithmic direction or by a blank and
// the direction variable's unit on a linear one.
std::vector<TQntRow> QuantizationRows(const TGrphWork& work);

struct TProcessingResults {
    std::vector<std::string> Messages;   // the diagnostic memo
    bool Success = false;                // the compiler made a correct entry
    std::vector<std::string> EntryText;  // the EXF file's lines
    std::string ExfPath;
    std::string Exf2Path;
    std::vector<TQntRow> Quantization;
    int CommonBlockHeight = 0;  // set when the COMMON table is loaded
};

// Text of the diagnostic memo when "rslt.txt" is empty.
inline constexpr const char* kEmptyResultText = "The compiler wrote nothing: rslt.txt is empty.";

// Fills the results of a finished run. Success needs the verdict of the main run and,
// for a work with unsymmetric errors, of the second run too (whose messages are then
// added to the memo). With success the EXF file is read, stamped with `today`, merged
// with the second EXF file and written back at once; the second EXF, SRC and AXS files
// are deleted. False when the dialog is not to be shown: an EXF file could not be read
// (the reason went to an "ERROR" box).
bool FillProcessingResults(TProcessingResults& results, const TRunOutcome& run, TDigitizerSession& session,
                           const TSrcAxsPaths& paths, const TDate& today);

// "Save": writes the entry text to the EXF file when it has at least one line. False
// after an "ERROR" box.
bool SaveEntryText(const std::vector<std::string>& entryText, const std::string& exfPath, IMessages& messages);

}  // namespace tracely
