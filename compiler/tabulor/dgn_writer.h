// Writing the DGN file. Its numbers are the compiler's largest cost: four shortest
// round-trip conversions for every point, and the value fields pass 2 keeps are made from
// the same decimals. Records are therefore collected in batches of fixed size, and each
// full batch is turned into its text and kept fields by one of a few helper threads while
// pass 1 reads on. A batch is written to the file only after the batches filled before it
// (its helper waits its turn), and a point's kept fields go to the place pass 1 took for
// it in the point store, so the file's bytes, the kept points and what a failed run leaves
// behind do not depend on the helpers.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <ostream>
#include <vector>

#include "tabulor/helper_threads.h"
#include "tabulor/kept_points.h"
#include "tabulor/value_field.h"

namespace tabulor {

class DgnWriter {
public:
    // helpers: the number of helper threads; -1 takes them from the machine's cores.
    explicit DgnWriter(std::ostream& out, int helpers = -1);
    // Writes what is still pending, so that a failed run leaves its partial file.
    ~DgnWriter();
    DgnWriter(const DgnWriter&) = delete;
    DgnWriter& operator=(const DgnWriter&) = delete;

    // One record of count numbers (at most 9), not kept for pass 2.
    void Write(const double* values, int count);
    // A point record of 9 numbers (Var1, Var2, XVal, DX, YVal, DY, FlagNo, Action, Coef),
    // appended to `kept` with `flag` at once; its fields are there after the next Flush.
    // When the flag correction is in force (correcting), the kept Y and DY fields are
    // those of correctedY and correctedDY instead of the record's own numbers.
    void WritePoint(const double* values, bool correcting, double correctedY, double correctedDY, FieldCode flag,
                    KeptPoints& kept) {
        KeptPoint* at = kept.Place(flag);  // first: a record is taken only when it can be filled
        Record& r = NextRecord();
        std::memcpy(r.values, values, sizeof r.values);
        r.correctedY = correctedY;
        r.correctedDY = correctedDY;
        r.keptAt = at;
        r.count = 9;
        r.correcting = correcting;
        if (Filling().count == kBatchRecords) Submit();
    }
    // Writes every record given so far to the stream and fills in their kept points.
    void Flush();

private:
    static constexpr std::size_t kBatchRecords = 4096;
    // A record's text is at most 9 numbers of 24 characters, each behind a blank, and its
    // line end; the digits are moved in copies of fixed size, hence the room behind.
    static constexpr std::size_t kRecordRoom = 9 * 25 + 1;
    static constexpr std::size_t kTextRoom = kBatchRecords * kRecordRoom + 64;

    struct Record {
        double values[9];
        double correctedY, correctedDY;
        KeptPoint* keptAt;  // null: not kept
        std::uint8_t count;
        bool correcting;
    };

    // A batch is converted and then written when the batches before it are in the stream.
    struct Batch final : HelperThreads::Task {
        DgnWriter* writer = nullptr;
        std::unique_ptr<Record[]> records;  // made with the batch's first record
        std::size_t count = 0;
        std::unique_ptr<char[]> text;
        std::size_t textSize = 0;
        std::size_t seq = 0;  // the batch's place in the file
        void Run() override;
    };

    static void Convert(Batch& b);
    Batch& Filling() { return *ring_[filled_ % ring_.size()]; }
    Record& NextRecord() {
        Batch& b = Filling();
        if (!b.records) Allocate(b);
        return b.records[b.count++];
    }
    static void Allocate(Batch& b);
    void Submit();
    void Retire();
    void WriteInTurn(Batch& b);

    std::ostream& out_;
    std::vector<std::unique_ptr<Batch>> ring_;  // filling at filled_, oldest unretired at retired_
    std::size_t filled_ = 0, retired_ = 0;      // sequence numbers of batches
    std::mutex turnMutex_;
    std::condition_variable turn_;
    std::size_t nextToWrite_ = 0;  // guarded by turnMutex_
    HelperThreads helpers_;        // last, so that its threads end before the batches go
};

}  // namespace tabulor
