// libFuzzer target for the SRC and AXS reader: the input is split at its first NUL byte
// into an SRC text and an AXS text, and both passes run on them in memory.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "tabulor/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = all.find('\0');
    const std::string src = all.substr(0, cut);
    const std::string axs = cut == std::string::npos ? std::string() : all.substr(cut + 1);
    std::istringstream srcIn(src), axsIn(axs), answers("1\n2\n3\n0.5\n1\n1\n\n");
    std::ostringstream exf, out;
    const int status = tabulor::CompileStreams(srcIn, axsIn, exf, answers, out, {2013, 8, 1});
    const std::string text = out.str();
    const bool correct = text.size() >= 18 && text.compare(text.size() - 18, 18, " entry is correct\n") == 0;
    if ((status == 0) != correct) __builtin_trap();  // the verdict and the status disagree
    return 0;
}
