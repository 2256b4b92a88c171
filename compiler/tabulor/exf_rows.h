// The DATA rows of the EXF file, one row per kept point: the file's second largest cost
// after the DGN numbers. The rows of a curve are laid out in pieces of fixed size by the
// helper threads and put into the file strictly in order by the thread of pass 2, which
// also ends the run at the first row that cannot be written, after the rows before it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tabulor/console.h"
#include "tabulor/helper_threads.h"
#include "tabulor/kept_points.h"
#include "tabulor/text_io.h"
#include "tabulor/value_field.h"

namespace tabulor {

// What a DATA column shows of each row.
enum class ColumnKind { Var1, Var2, X, DX, Y, DY, Flag };

class DataRows {
public:
    // helpers: the number of helper threads; -1 takes them from the machine's cores.
    DataRows(OutBuffer& out, const KeptPoints& points, Console& console, int helpers = -1);
    DataRows(const DataRows&) = delete;
    DataRows& operator=(const DataRows&) = delete;

    // The rows of a curve of `count` points, from the next point kept on: the columns'
    // fields (an EXFOR line of six, the seventh on a line of its own), var1 and var2 the
    // fields of the curve's variables. Ends the run with " points missing in pass 2"
    // when fewer points are left, after the rows of those there are.
    void Curve(const std::vector<ColumnKind>& columns, FieldCode var1, FieldCode var2, std::size_t count);
    // Puts every row handed in; ends the run with " value out of range in pass 2" at a
    // row with a field that cannot be shown.
    void Finish();

private:
    static constexpr std::size_t kPieceRows = 4096;
    static constexpr std::size_t kRowRoom = 7 * kFieldWidth + 2;

    struct Piece final : HelperThreads::Task {
        const KeptPoints* points = nullptr;
        ColumnKind columns[7];
        std::size_t columnCount = 0;
        FieldCode var1 = kZeroField, var2 = kZeroField;
        std::size_t first = 0, count = 0;
        std::unique_ptr<char[]> text;
        std::size_t textSize = 0;
        bool unshowable = false;  // the rows stop before one that cannot be shown
        void Run() override;
    };

    void Retire();

    OutBuffer& out_;
    const KeptPoints& points_;
    Console& con_;
    std::size_t next_ = 0;  // the next point kept
    std::vector<std::unique_ptr<Piece>> ring_;
    std::size_t filled_ = 0, retired_ = 0;  // sequence numbers of pieces
    HelperThreads helpers_;                 // last, so that its threads end before the pieces go
};

}  // namespace tabulor
