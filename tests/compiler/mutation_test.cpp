// Thousands of damaged versions of the golden SRC and AXS files: every run must end with
// a message or " entry is correct", with a status that agrees, and never crash or write a
// value that is not a number.
#include <gtest/gtest.h>

#include <random>

#include "compiler_support.h"

namespace tabulor_test {
namespace {

std::string Mutate(const std::string& text, std::mt19937& rng) {
    std::vector<std::string> lines = Lines(text);
    if (lines.empty()) lines.push_back("");
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    const int edits = 1 + static_cast<int>(pick(3));
    for (int e = 0; e < edits && !lines.empty(); ++e) {
        std::size_t i = pick(lines.size());
        switch (pick(6)) {
            case 0:  // a byte flipped
                if (!lines[i].empty()) lines[i][pick(lines[i].size())] = static_cast<char>(pick(256));
                break;
            case 1:  // a line cut
                lines[i].resize(lines[i].empty() ? 0 : pick(lines[i].size()));
                break;
            case 2:  // a line duplicated
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
                break;
            case 3:  // a line dropped
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            case 4:  // two lines swapped
                std::swap(lines[i], lines[pick(lines.size())]);
                break;
            case 5:  // a digit or a sign put in
                lines[i].insert(pick(lines[i].size() + 1), 1, "0123456789-.E, "[pick(15)]);
                break;
        }
    }
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    if (!out.empty() && pick(4) == 0) out.resize(out.size() - 2);  // no line end at the end
    return out;
}

TEST(Mutation, EveryDamagedRunEndsWithAVerdict) {
    const char* fixtures[] = {"linear_yerr", "log_y", "errors_flag_7cols", "two_graphs_flags",
                              "minmax", "moved_axes", "rotated"};
    std::mt19937 rng(20130801);
    int correct = 0, failed = 0;
    for (const char* name : fixtures) {
        const std::string src = Fixture(name, "work.src"), axs = Fixture(name, "work.axs");
        for (int n = 0; n < 450; ++n) {
            const int which = n % 3;  // SRC, AXS or both
            const std::string s = which == 1 ? WithCrLf(src) : Mutate(src, rng);
            const std::string a = which == 0 ? WithCrLf(axs) : Mutate(axs, rng);
            StreamResult r = Compile(s, a, "1\n2\n3\n0.5\n1\n1\n\n");
            const std::string last = LastLine(r.out);
            ASSERT_FALSE(last.empty()) << name << " #" << n << "\n" << s << "\n" << a;
            if (r.status == tabulor::kRunCorrect) {
                ++correct;
                ASSERT_EQ(last, " entry is correct") << name << " #" << n;
                ASSERT_EQ(r.exf.find("inf"), std::string::npos);
                ASSERT_EQ(r.exf.find("nan"), std::string::npos);
                ASSERT_NE(r.exf.find("ENDENTRY"), std::string::npos);
            } else {
                ++failed;
                ASSERT_EQ(r.status, tabulor::kRunFailed);
                ASSERT_NE(last, " entry is correct") << name << " #" << n;
            }
        }
    }
    // Both verdicts occur, so the mutations reach past the first records.
    EXPECT_GT(correct, 100);
    EXPECT_GT(failed, 100);
}

}  // namespace
}  // namespace tabulor_test
