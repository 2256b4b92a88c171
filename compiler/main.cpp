// tabulor: asks for an SRC file name on standard input and compiles the SRC and AXS pair
// into an EXFOR entry. TABULOR_DATE=YYYYMMDD sets the run date (otherwise the local date).
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "tabulor/driver.h"

namespace {

tabulor::RunDate LocalDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool DateFromText(std::string_view text, tabulor::RunDate& date) {
    if (text.size() != 8) return false;
    int v[3];
    const int widths[3] = {4, 2, 2};
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        auto r = std::from_chars(text.data() + at, text.data() + at + widths[i], v[i]);
        if (r.ec != std::errc() || r.ptr != text.data() + at + widths[i]) return false;
        at += widths[i];
    }
    if (v[1] < 1 || v[1] > 12 || v[2] < 1 || v[2] > 31) return false;
    date = {v[0], v[1], v[2]};
    return true;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    tabulor::RunEnvironment env;
    env.date = LocalDate();
    if (const char* text = std::getenv("TABULOR_DATE")) DateFromText(text, env.date);
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (!ec) env.currentDirectory = cwd.string();
    return tabulor::Run(std::cin, std::cout, env);
}
