// What pass 2 needs of every point, kept by pass 1 as it writes the point's DGN record:
// the value fields of XVal, DX and the flag-corrected YVal and DY, made from the numbers
// the DGN file reads back as, and the flag number in force. Points are kept in blocks of
// fixed size, so that the store never moves or copies what it already holds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "tabulor/value_field.h"

namespace tabulor {

struct KeptPoint {
    FieldCode x = kZeroField, dx = kZeroField, y = kZeroField, dy = kZeroField;
};

class KeptPoints {
public:
    // Appends a point with the field of the flag number in force (kZeroField for none).
    void Append(const KeptPoint& p, FieldCode flag) { *Place(flag) = p; }
    // Appends a point whose fields are stored later at the place returned, which stays
    // where it is (the DGN writer's helper threads fill it in); until then it holds
    // zero fields.
    KeptPoint* Place(FieldCode flag) {
        if (flagRuns_.empty() || flagRuns_.back().flag != flag) flagRuns_.push_back({count_, flag});
        if ((count_ & kBlockMask) == 0) blocks_.push_back(std::make_unique<KeptPoint[]>(kBlockSize));
        KeptPoint* p = &blocks_.back()[count_ & kBlockMask];
        ++count_;
        return p;
    }
    std::size_t Size() const { return count_; }

    // Hands the points out in the order they were kept.
    class Reader {
    public:
        explicit Reader(const KeptPoints& kept) : kept_(kept) {}
        // From point `from` on (a later reader of the same points: pass 2 reads them in
        // pieces side by side).
        Reader(const KeptPoints& kept, std::size_t from) : kept_(kept), next_(from) {
            const auto after = std::upper_bound(kept.flagRuns_.begin(), kept.flagRuns_.end(), from,
                                                [](std::size_t at, const FlagRun& r) { return at < r.first; });
            run_ = after == kept.flagRuns_.begin() ? 0 : static_cast<std::size_t>(after - kept.flagRuns_.begin() - 1);
        }
        bool AtEnd() const { return next_ == kept_.count_; }
        // The next point; its flag field is then Flag().
        const KeptPoint& Next() {
            while (run_ + 1 < kept_.flagRuns_.size() && kept_.flagRuns_[run_ + 1].first <= next_) ++run_;
            const KeptPoint& p = kept_.blocks_[next_ >> kBlockBits][next_ & kBlockMask];
            ++next_;
            return p;
        }
        FieldCode Flag() const { return kept_.flagRuns_.empty() ? kZeroField : kept_.flagRuns_[run_].flag; }

    private:
        const KeptPoints& kept_;
        std::size_t next_ = 0;
        std::size_t run_ = 0;
    };

private:
    static constexpr int kBlockBits = 16;
    static constexpr std::size_t kBlockSize = std::size_t(1) << kBlockBits;
    static constexpr std::size_t kBlockMask = kBlockSize - 1;

    struct FlagRun {
        std::size_t first;  // the first point of the run
        FieldCode flag;
    };

    std::vector<std::unique_ptr<KeptPoint[]>> blocks_;
    std::vector<FlagRun> flagRuns_;
    std::size_t count_ = 0;
};

}  // namespace tabulor
