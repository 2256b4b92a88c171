/*
 * Turns kept points into fixed-width text rows. Curve cuts a curve into pieces, full ones go to
 * the helper threads, and Retire puts their text into the output in the order they were filled.
 * The counters filled_ and retired_ number the pieces, and their remainder by the ring size picks
 * the slot, so a slot is refilled only after its text has been put out. Finish has to be called
 * before anything else is written to the same output.
 */
#include "tabulor/exf_rows.h"

#include <algorithm>
#include <cstring>

namespace tabulor {

DataRows::DataRows(OutBuffer& out, const KeptPoints& points, Console& console, int helpers)
    : out_(out), points_(points), con_(console), helpers_(helpers) {
    ring_.resize(3 * static_cast<std::size_t>(helpers_.Count()) + 2);  // as the DGN writer's batches
    for (auto& p : ring_) {
        p = std::make_unique<Piece>();
        p->points = &points_;
    }
}

void DataRows::Curve(const std::vector<ColumnKind>& columns, FieldCode var1, FieldCode var2, std::size_t count) {
    // Capped at Size(), since an unsigned difference below zero would wrap to a huge count.
    const std::size_t left = points_.Size() - std::min(next_, points_.Size());
    const std::size_t rows = std::min(count, left);
    for (std::size_t done = 0; done < rows;) {
        Piece& p = *ring_[filled_ % ring_.size()];
        // Allocated on a slot's first use and kept, so a short run pays for few buffers.
        if (!p.text) p.text = std::make_unique_for_overwrite<char[]>(kPieceRows * kRowRoom);
        p.columnCount = std::min(columns.size(), std::size(p.columns));
        std::copy_n(columns.begin(), p.columnCount, p.columns);
        p.var1 = var1;
        p.var2 = var2;
        p.first = next_;
        // 10000 rows give pieces of 4096, 4096 and 1808.
        p.count = std::min(kPieceRows, rows - done);
        next_ += p.count;
        done += p.count;
        ++filled_;
        if (p.count == kPieceRows) {
            helpers_.Start(p);
        } else {
            p.Run();  // a curve's last, short piece: laid out here while the helpers finish theirs
        }
        // A full ring frees its oldest slot here, before the next turn refills it.
        if (filled_ - retired_ == ring_.size()) Retire();
    }
    if (rows < count) {
        Finish();
        con_.Fail(" points missing in pass 2");
    }
}

void DataRows::Finish() {
    while (retired_ < filled_) Retire();
}

void DataRows::Retire() {
    Piece& p = *ring_[retired_ % ring_.size()];
    helpers_.Wait(p);
    ++retired_;
    out_.Put(std::string_view(p.text.get(), p.textSize));
    if (p.unshowable) con_.Fail(" value out of range in pass 2");  // the pieces after it are not written
}

void DataRows::Piece::Run() {
    KeptPoints::Reader reader(*points, first);
    char* w = text.get();
    unshowable = false;
    for (std::size_t r = 0; r < count; ++r) {
        const KeptPoint& kp = reader.Next();
        char* row = w;
        for (std::size_t i = 0; i < columnCount; ++i) {
            // kRowRoom counts this break and the one ending the row.
            if (i == 6) *w++ = '\n';
            FieldCode code = kZeroField;
            bool blankWhenZero = false;
            switch (columns[i]) {
                case ColumnKind::Var1: code = var1; break;
                case ColumnKind::Var2: code = var2; break;
                case ColumnKind::X: code = kp.x; break;
                case ColumnKind::DX: code = kp.dx, blankWhenZero = true; break;
                case ColumnKind::Y: code = kp.y; break;
                case ColumnKind::DY: code = kp.dy, blankWhenZero = true; break;
                case ColumnKind::Flag: code = reader.Flag(), blankWhenZero = true; break;
            }
            if (blankWhenZero && code == kZeroField) {
                std::memset(w, ' ', kFieldWidth);
            } else if (code == kUnshowableField) {
                // Drops the half-built row, so the text ends after the last complete one.
                textSize = static_cast<std::size_t>(row - text.get());
                unshowable = true;
                return;
            } else {
                PutField(code, w);
            }
            w += kFieldWidth;
        }
        *w++ = '\n';
    }
    textSize = static_cast<std::size_t>(w - text.get());
}

}  // namespace tabulor
