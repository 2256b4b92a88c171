/*
 * Reads blank-separated numbers through a view of the current line that is kept between calls, so
 * a record may span lines and a call may start in mid-line.
 */
#include "tabulor/dgn.h"

#include <charconv>

#include "tabulor/readers.h"

namespace tabulor {

void DgnReader::Read(double* values, int count) {
    for (int i = 0; i < count; ++i) {
        for (;;) {
            while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) rest_.remove_prefix(1);
            if (!rest_.empty()) break;
            if (!lines_.Next(rest_) || lines_.LastWasCut()) console_.Fail(" end of file" + NameField(name_));
        }
        std::size_t len = 0;
        while (len < rest_.size() && rest_[len] != ' ' && rest_[len] != '\t') ++len;
        auto res = std::from_chars(rest_.data(), rest_.data() + len, values[i]);
        // The number must use up its whole token: "1.5x" converts but stops at the x, and so
        // fails.
        if (res.ec != std::errc() || res.ptr != rest_.data() + len) {
            console_.Fail(" end of file" + NameField(name_));
        }
        rest_.remove_prefix(len);
    }
}

}  // namespace tabulor
