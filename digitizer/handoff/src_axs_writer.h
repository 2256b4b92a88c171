#pragma once
// Writing the work as the SRC and AXS files that the EXFOR compiler reads (and, for a
// work with unsymmetric errors, the second pair with "_" before the extension).
#include <string>

#include "model/project_file.h"
#include "model/session.h"

namespace tracely {

inline constexpr const char* kCurvesUndeterminedText = "Curves are undetermined";
// The compiler is handed the SRC file's name without its directory and takes names of
// at most 80 characters: the longest, base + "_.SRC", leaves 75 for the base.
inline constexpr int kMaxSrcAxsBase = 75;

// The files of the last write, read by the compiler run and the service file viewer.
struct TSrcAxsPaths {
    std::string Src;
    std::string Axs;
    std::string Src2;  // used only for a work with unsymmetric errors
    std::string Axs2;
    bool operator==(const TSrcAxsPaths&) const = default;
};

// The four names for the file name base `base` in `srcDir` (which ends with "/").
TSrcAxsPaths SrcAxsPathsFor(const std::string& srcDir, const std::string& base);

// The entry number can name the files: a safe file name without "." (the compiler
// takes everything after the first "." of a name as its extension).
bool IsSafeEntryFileBase(const std::string& entryNo);

// Saves the project, then writes the SRC and AXS files (and the second pair) into the
// SRC service directory and sets HasXErr2 and HasYErr2. False after an "ERROR" box:
// "Curves are undetermined" when there is no curve, and followed by ": " and the reason
// when a coordinate on a line to be written is no pixel coordinate (naming the axis or
// curve and the point) or a file cannot be written (naming the file and the system's
// reason); a message naming the cause when the entry number is not a safe file name or
// longer than 75 characters, an axis has more than 28 ticks or a pixel coordinate is
// above 9999. Every refusal comes before the project is saved; a failed write leaves
// the old SRC and AXS files as they were. A failed save of the project also stops it.
// `dialog` asks for a project file name when the work has none and cannot derive one.
bool WriteSrcAxs(TDigitizerSession& session, TSrcAxsPaths& paths, ISaveDialog* dialog = nullptr);

}  // namespace tracely
