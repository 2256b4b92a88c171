#pragma once
// The merge of the second EXF file of a work with unsymmetric errors. The compiler runs
// twice: on the SRC file with the first error marks (minus side) and on the second SRC
// file with the second marks (plus side). The merge turns each error column that has
// second marks into a minus and a plus column of the DATA section of the entry text.
#include <string>
#include <vector>

namespace tracely {

struct TMergeLayout {
    int VarCount = 0;       // additional variables of the work, 0..2
    bool HasXErr2 = false;  // the second SRC file holds second X error marks
    bool HasYErr2 = false;
};

struct TMergeOutcome {
    bool Merged = false;
    // Why nothing was merged (the entry text is then unchanged).
    std::string Problem;
};

// The DATA record of an EXF text: the first line that begins with "DATA" and has a
// blank or nothing in columns 5 and 12; -1 when there is none.
int FindDataRecord(const std::vector<std::string>& lines);

// Merges the DATA section of `second` into `entry`. The columns of the merged section
// are the variables and X of the second file; the X error as "-" and "+" columns when
// the second file has one (minus values from the entry, plus values from the second
// file), else the entry's own symmetric X error column when it has one; Y; the Y error
// likewise. Each file's DATA record is found on its own (the BIB sections of the two
// files differ when only one of them has an error column). A section of more than six
// columns is written six fields to a line with the rest on continuation lines. Nothing
// is merged when either file has no DATA section, their row counts differ, or a column
// count does not fit the layout.
TMergeOutcome MergeSecondEntry(std::vector<std::string>& entry, const std::vector<std::string>& second,
                               const TMergeLayout& layout);

}  // namespace tracely
