#include "tabulor/dgn_writer.h"

#include <algorithm>

#include "tabulor/shortest.h"

namespace tabulor {

DgnWriter::DgnWriter(std::ostream& out, int helpers) : out_(out), helpers_(helpers) {
    // Room for a batch filling, one being written, and three for each helper, so that a
    // helper kept from its work a moment does not hold pass 1 up at once.
    ring_.resize(3 * static_cast<std::size_t>(helpers_.Count()) + 2);
    for (auto& b : ring_) {
        b = std::make_unique<Batch>();
        b->writer = this;
    }
}

DgnWriter::~DgnWriter() { Flush(); }

void DgnWriter::Allocate(Batch& b) {
    b.records = std::make_unique_for_overwrite<Record[]>(kBatchRecords);
    b.text = std::make_unique_for_overwrite<char[]>(kTextRoom);
}

void DgnWriter::Write(const double* values, int count) {
    Record& r = NextRecord();
    std::copy(values, values + count, r.values);
    r.count = static_cast<std::uint8_t>(count);
    r.keptAt = nullptr;
    if (Filling().count == kBatchRecords) Submit();
}

void DgnWriter::Convert(Batch& b) {
    char* p = b.text.get();
    for (std::size_t k = 0; k < b.count; ++k) {
        const Record& r = b.records[k];
        Decimal d[9];
        for (int i = 0; i < r.count; ++i) {
            *p++ = ' ';
            const double v = r.values[i];
            if (v == 0) {
                *p++ = '0';  // either zero, so a read back loses the sign
            } else {
                d[i] = ShortestDecimal(v);
                p = WriteShortest(p, v, d[i]);
            }
        }
        *p++ = '\n';
        if (!r.keptAt) continue;
        // The fields of the numbers as the record reads back (a zero of either sign is the
        // zero field), the flag correction applied to Y and DY when it is in force.
        KeptPoint& kp = *r.keptAt;
        kp.x = FieldCodeOf(r.values[2], d[2]);
        kp.dx = FieldCodeOf(r.values[3], d[3]);
        kp.y = r.correcting ? FieldCodeOf(r.correctedY) : FieldCodeOf(r.values[4], d[4]);
        kp.dy = r.correcting ? FieldCodeOf(r.correctedDY) : FieldCodeOf(r.values[5], d[5]);
    }
    b.textSize = static_cast<std::size_t>(p - b.text.get());
}

void DgnWriter::Batch::Run() {
    Convert(*this);
    writer->WriteInTurn(*this);
}

void DgnWriter::WriteInTurn(Batch& b) {
    std::unique_lock<std::mutex> lock(turnMutex_);
    turn_.wait(lock, [&] { return nextToWrite_ == b.seq; });
    lock.unlock();
    out_.write(b.text.get(), static_cast<std::streamsize>(b.textSize));
    lock.lock();
    ++nextToWrite_;
    lock.unlock();
    turn_.notify_all();
}

void DgnWriter::Submit() {
    Batch& b = Filling();
    b.seq = filled_++;
    if (b.count == kBatchRecords) {
        helpers_.Start(b);
    } else {
        b.Run();  // the last, short batch: converted here while the helpers finish theirs
    }
    if (filled_ - retired_ == ring_.size()) Retire();
}

// The oldest batch handed in, once it is in the stream, is free for new records.
void DgnWriter::Retire() {
    Batch& oldest = *ring_[retired_ % ring_.size()];
    helpers_.Wait(oldest);
    oldest.count = 0;
    ++retired_;
}

void DgnWriter::Flush() {
    if (Filling().count > 0) Submit();
    while (retired_ < filled_) Retire();
}

}  // namespace tabulor
