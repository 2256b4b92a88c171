// The compiler's console: message and trace lines on standard output, the answers and
// pauses on standard input. A failure writes its message and ends the run through Stop.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace tabulor {

// Thrown to end the run after a failure message; the driver pauses when asked and
// returns a failure status.
struct Stop {
    bool pause = true;
};

enum class Answer { Number, EndOfInput, NotANumber };

class Console {
public:
    Console(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

    void Line(std::string_view text);
    [[noreturn]] void Fail(std::string_view text, bool pause = true);

    // One line of input without its line end; false at the end of input.
    bool ReadLine(std::string& line);
    // One line read and dropped; the end of input lets the run go on.
    void Pause();
    // A free-format number: blank lines are skipped, the rest of the line is dropped.
    Answer ReadNumber(double& value);

private:
    std::istream& in_;
    std::ostream& out_;
};

}  // namespace tabulor
