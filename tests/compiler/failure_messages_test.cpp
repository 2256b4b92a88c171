// Every failure of a run: the message it ends with, the failure status, and no entry.
#include <gtest/gtest.h>

#include "compiler_support.h"
#include "work_texts.h"

namespace tabulor_test {
namespace {

// Feeds the compiler small SRC and AXS texts held in strings, together with the lines a user would
// type, and compares the console output, the exit status and the EXF text. Cases() builds a table
// of faulty inputs; one test runs the whole table and another looks up a row by its label for a
// closer check. The later tests cover runs that go on past a fault or an odd record: curve ends,
// min-max pairs, escaped characters and flag numbering. SRC, AXS and typed answers are consumed in
// step, so a change to one text usually needs a matching change in the others.
const std::string kPoint = "     0350 0300\n";

// The row count of the first DATA record (columns 23-33).
int DataRows(const std::string& exf) {
    // Only a line that begins with "DATA " counts, so neither ENDDATA nor a column heading further
    // along a line is taken. In "DATA                 4          1" the field at offset 22, 11
    // wide, is "          1"; stoi skips the blanks and gives 1.
    for (const std::string& line : Lines(exf)) {
        if (line.rfind("DATA ", 0) == 0 && line.size() >= 33) return std::stoi(line.substr(22, 11));
    }
    // No real row count is negative, so a missing DATA record fails the comparison even where 0
    // rows are expected.
    return -1;
}
// Messages show a file name padded to 80 columns: 5 characters and 75 blanks. The blanks stay even
// when more text follows, as in " error in X.SRC", the padding, then "file".
const std::string kSrcName = std::string("X.SRC") + std::string(75, ' ');
const std::string kAxsName = std::string("X.AXS") + std::string(75, ' ');

// One row of the failure table. The label appears in the trace of a failed check and is also the
// key by which a single row is looked up, so labels must stay distinct.
struct FailureCase {
    const char* label;
    std::string src;
    std::string axs;
    std::string answers;
    std::string message;  // the last line of the output, or the line before it
    // Counts lines back from the last one. It is 1 only for the nonlinear axis, whose message is
    // followed by a line of numbers; rows that leave it out get 0.
    int fromEnd = 0;
};

// Many of the short SRC texts stop right after the record at fault, because the run must end
// there. AXS texts are read in order: the headings with their units, the tick values, the curve
// name, the value of each variable in use, then the flag texts. A variable given as "-999" has no
// unit line, so "-999\n-999\nEN\nMEV\nDATA\nB\n" holds no variable at all.
std::vector<FailureCase> Cases() {
    // Opens the work and its first graph, which is why the messages of the rows built on it say
    // graph 1.
    const std::string w = "BEGW\nBEGG\n";
    // "LINE" must not pass for the type "LIN": unlike LNX and LNY, which are told by three
    // columns, the type is compared beyond its third character.
    const std::string scxBad = kLnx + "SCX\nLINE\n";
    // 26 graphs are one more than the 25 allowed. The graphs are complete and valid, so nothing
    // but their number can stop the run.
    std::string manyGraphs = "BEGW\n" + Repeat(Graph(kPoint), 26) + "ENDW\n";
    // Each graph takes its own headings, ticks and curve name, so the whole AXS text is repeated
    // as often as the graph. Too few copies would end in an end-of-file message instead of the
    // limit.
    std::string manyGraphsAxs = Repeat(kAxs, 26);
    // All 101 curves lie in one graph and each brings its own axes.
    std::string manyCurves = "BEGW\nBEGG\n" + Repeat(kAxes + "BEGC\n" + kPoint + "ENDC\n", 101) + "ENDG\nENDW\n";
    // The headings belong to the graph and stand once; the ticks are repeated because the axes are
    // given anew before each curve.
    std::string manyCurvesAxs = kHeads + Repeat(kTicks + "C\n", 101);
    // The 101 FLG records share one curve, so the message names curve 1.
    std::string manyFlags = Work(Repeat("FLG\n" + kPoint, 101));
    std::string manyFlagsAxs = kAxs + Repeat("F\n", 101);
    // Each flag asks for two lines, an action and a number. Fewer answers would end the run at the
    // end of standard input before the limit on flags is reached.
    std::string manyFlagsAnswers = Repeat("1\n1\n", 101);
    std::string manyPoints = Work(Repeat(kPoint, 32768));
    // Limits are tried one past the last allowed value: 29 scale points, 31 LNX points, a
    // 12-character heading. For the nonlinear X scale, pixels 100, 350 and 600 are evenly spaced
    // but the ticks are 0, 2 and 10, where a straight line needs 5 in the middle. For the value
    // beyond the field, rows 500 and 499 stand for 1 and 10, so each row is a factor of ten and
    // row 100 would mean 10 to the power 400, more than a double can hold. LONGHEAD-XY fits 11
    // characters, but its error heading LONGHEAD-ERR needs 12.
    return {
        {"no BEGW", "BEGG\n", kAxs, "", " did not find key BEGW"},
        {"no ENDW", "BEGW\n" + Graph(kPoint) + "XXXX\n", kAxs, "", " did not find key ENDW or BEGG N 2"},
        {"illegal key", w + "ABCD\n", kAxs, "", " illegal sequence of keys N graph. 1ABCD"},
        {"LNX without END", w + "LNX\n     0100 0500\nSCX\n", kAxs, "", " did not find END of LNX graph.N 1 curve 1"},
        {"first LNX without SCX", w + kLnx + "LIN\n", kAxs, "", " did not find SCX graph.N 1"},
        {"SCX without type", w + scxBad, kAxs, "", " did not find type of SCX graph.N 1 curve 1"},
        {"SCX without END", w + kLnx + "SCX\nLIN\n     0100 0500\nENDC\n", kAxs, "",
         " did not find END of SCX graph.N 1 curve 1"},
        {"LNY without END", w + kLnx + kScx + "LNY\n     0100 0500\nSCY\n", kAxs, "",
         " did not find END of LNY graph.N 1 curve 1"},
        {"LNY without SCY", w + kLnx + kScx + "LNY\n     0100 0500\nEND\nLIN\n", kAxs, "", " did not find  SCY graph.N 1"},
        {"SCY without type", w + kLnx + kScx + kLny + "SCY\nLNY\n", kAxs, "", " did not find type of SCY graph.N 1"},
        {"SCY without END", w + kLnx + kScx + kLny + "SCY\nLOG\n     0100 0500\nBEGC\n", kAxs, "",
         " did not find END of SCY graph.N 1 curve 1"},
        {"curve before Y scale", w + kLnx + kScx + "BEGC\n", kAxs, "", " did not find  SCX or SCY graph.N 1"},
        {"scattered X axis",
         "BEGW\nBEGG\nLNX\n     0100 0500\n     0600 0500\nEND\nSCX\nLIN\n     0100 0470\n     0600 0530\nEND\n" + kLny +
             kScy + "BEGC\n" + kPoint + "ENDC\nENDG\nENDW\n",
         kAxs, "", " error axis >2"},
        {"nonlinear X scale",
         "BEGW\nBEGG\n" + kLnx + "SCX\nLIN\n     0100 0500\n     0350 0500\n     0600 0501\nEND\n" + kLny +
             "SCY\nLIN\n     0100 0500\n     0100 0300\n     0101 0100\nEND\nBEGC\n" + kPoint + "ENDC\nENDG\nENDW\n",
         kHeads + "0, 2, 10\n0, 1, 2\nC\n", "", " nonlinear axis", 1},
        {"SRC ends", w + kLnx, kAxs, "", " end of file" + kSrcName},
        {"SRC number unreadable", w + "LNX\n     01a0 0500\n", kAxs, "", " error in " + kSrcName + "file"},
        {"AXS ends", Work(kPoint), kHeads + kTicks, "", " end of file" + kAxsName},
        {"AXS number unreadable", Work(kPoint), kHeads + "0, ten\n0, 1\nC\n", "", " error in " + kAxsName + "file"},
        {"AXS ends before the variable", Work(kPoint), "DEG\nADEG\n-999\nEN\nMEV\nDATA\nB\n" + kTicks + "C\n", "",
         " end of file" + kAxsName},
        {"29 scale points", w + kLnx + "SCX\nLIN\n" + Repeat(kPoint, 29) + "END\n", kAxs, "",
         " more than 28 scale points in SCX graph.N 1 curve 1"},
        {"29 Y scale points", w + kLnx + kScx + kLny + "SCY\nLIN\n" + Repeat(kPoint, 29) + "END\n", kAxs, "",
         " more than 28 scale points in SCY graph.N 1 curve 1"},
        {"31 LNX points", w + "LNX\n" + Repeat(kPoint, 31) + "END\n", kAxs, "", " more than 30 points in LNX graph.N 1 curve 1"},
        {"26 graphs", manyGraphs, manyGraphsAxs, "", " more than 25 graphs"},
        {"101 curves", manyCurves, manyCurvesAxs, "", " more than 100 curves"},
        {"101 flag texts", manyFlags, manyFlagsAxs, manyFlagsAnswers, " more than 100 flag texts graph.N 1 curve 1"},
        {"12-character heading", Work(kPoint), "-999\n-999\nEN\nMEV\nDATA-DATA-XY\nB\n" + kTicks + "C\n", "",
         " heading or unit longer than 11 characters graph.N 1"},
        {"81-character curve name", Work(kPoint), kHeads + kTicks + std::string(81, 'N') + "\n", "",
         " curve name longer than 80 characters graph.N 1 curve 1"},
        {"81-character flag text", Work("FLG\n" + kPoint), kAxs + std::string(81, 'F') + "\n", "1\n1\n",
         " flag text longer than 80 characters graph.N 1 curve 1"},
        {"32768 points", manyPoints, kAxs, "", " more than 32767 points graph.N 1 curve 1"},
        {"one X scale point", "BEGW\nBEGG\n" + kLnx + "SCX\nLIN\n     0100 0500\nEND\n" + kLny + kScy + "BEGC\n" + kPoint + "ENDC\nENDG\nENDW\n",
         kHeads + "0\n0, 1\nC\n", "", " fewer than 2 scale points SCX graph.N 1 curve 1"},
        {"two Y scale points at one row", "BEGW\nBEGG\n" + kLnx + kScx + kLny + "SCY\nLIN\n     0100 0300\n     0100 0300\nEND\nBEGC\n" + kPoint + "ENDC\nENDG\nENDW\n",
         kAxs, "", " scale points at one position SCY graph.N 1 curve 1"},
        {"all axis points on one pixel",
         "BEGW\nBEGG\nLNX\n     0100 0500\n     0100 0500\nEND\nSCX\nLIN\n     0100 0500\n     0100 0500\nEND\n"
         "LNY\n     0100 0500\n     0100 0500\nEND\nSCY\nLIN\n     0100 0500\n     0100 0500\nEND\nBEGC\n" + kPoint + "ENDC\nENDG\nENDW\n",
         kAxs, "", " axis lines cannot be fitted graph.N 1 curve 1"},
        {"zero tick on LOG axis", "BEGW\nBEGG\n" + kLnx + kScx + kLny + "SCY\nLOG\n     0100 0500\n     0100 0300\nEND\nBEGC\n" + kPoint + "ENDC\nENDG\nENDW\n",
         kAxs, "", " tick value not positive on LOG axis SCY graph.N 1 curve 1"},
        {"value beyond the field", "BEGW\nBEGG\n" + kLnx + kScx + kLny + "SCY\nLOG\n     0100 0500\n     0100 0499\nEND\nBEGC\n     0350 0100\nENDC\nENDG\nENDW\n",
         kHeads + "0, 10\n1, 10\nC\n", "", " value out of range graph.N 1 curve 1"},
        {"flag question at end of input", Work("FLG\n" + kPoint), kAxs + "F\n", "", " end of standard input"},
        {"flag answer not a number", Work("FLG\n" + kPoint), kAxs + "F\n", "plus\n", " error in standard input"},
        {"division by zero refused", Work("FLG\n" + kPoint), kAxs + "F\n", "4\n0\n", " end of standard input"},
        {"graph without curves", "BEGW\nBEGG\n" + kAxes + "ENDG\nENDW\n", kAxs, "", " did not find BEGC graph.N 1"},
        {"X heading too long for its digitizing error", Work(kPoint), "-999\n-999\nENERGY\nMEV\nDATA\nB\n" + kTicks + "C\n", "",
         " heading ENERGY-ERR-DIG) does not fit 11 characters graph.N 1"},
        {"Y heading too long for its error", Work(kPoint + "ERY\n     0350 0290\n"),
         "-999\n-999\nEN\nMEV\nLONGHEAD-XY\nB\n" + kTicks + "C\n", "",
         " heading LONGHEAD-ERR) does not fit 11 characters graph.N 1"},
        // EXFOR entries are ASCII: a control byte or a byte above 126 is refused, named.
        {"tab in the X heading", Work(kPoint), "-999\n-999\nEN\tX\nMEV\nDATA\nB\n" + kTicks + "C\n", "",
         " character \\x09 not allowed in EXFOR in the X heading graph.N 1"},
        {"Latin-1 letter in the Y unit", Work(kPoint), "-999\n-999\nEN\nMEV\nDATA\nM\xE9\n" + kTicks + "C\n", "",
         " character \\xE9 not allowed in EXFOR in the Y unit graph.N 1"},
        {"DEL in a variable heading", Work(kPoint), "AN\x7FG\nADEG\n-999\nEN\nMEV\nDATA\nB\n" + kTicks + "C\n90\n",
         "", " character \\x7F not allowed in EXFOR in the heading of variable 1 graph.N 1"},
        {"carriage return inside a variable unit", Work(kPoint),
         "ANG\nAD\rEG\n-999\nEN\nMEV\nDATA\nB\n" + kTicks + "C\n90\n", "",
         " character \\x0D not allowed in EXFOR in the unit of variable 1 graph.N 1"},
        {"escape sequence in a curve name", Work(kPoint), kHeads + kTicks + "CURVE\x1B[2J\n", "",
         " character \\x1B not allowed in EXFOR in the curve name graph.N 1 curve 1"},
        {"UTF-8 letter in a flag text", Work("FLG\n" + kPoint), kAxs + "CAF\xC3\xA9\n", "1\n1\n",
         " character \\xC3 not allowed in EXFOR in the flag text graph.N 1 curve 1"},
    };
}

TEST(FailureMessages, EachFaultEndsTheRunWithItsMessage) {
    for (const FailureCase& c : Cases()) {
        // The assertion below leaves the whole test, so the label in the trace tells which row
        // stopped it.
        SCOPED_TRACE(c.label);
        StreamResult r = Compile(c.src, c.axs, c.answers);
        auto lines = Lines(r.out);
        // Guards the index on the next line: the subtraction is unsigned, and too few lines would
        // wrap round to a huge index.
        ASSERT_GT(lines.size(), static_cast<std::size_t>(c.fromEnd));
        EXPECT_EQ(lines[lines.size() - 1 - c.fromEnd], c.message);
        EXPECT_EQ(r.status, tabulor::kRunFailed);
        EXPECT_EQ(r.out.find(" entry is correct"), std::string::npos);
        // Not even the first lines of an entry may have been written when a run fails.
        EXPECT_TRUE(r.exf.empty());
    }
}

// A failure pauses for one line of input, except the missing "BEGW", which ends at once.
TEST(FailureMessages, OnlyTheMissingBegwEndsWithoutAPause) {
    // Both runs are offered the same line "KEEP"; what is left of it afterwards shows whether the
    // run paused.
    const struct {
        std::string src;
        std::string unread;
    } cases[] = {
        {"BEGG\n", "KEEP\n"},
        {"BEGW\nBEGG\nABCD\n", ""},
    };
    for (const auto& c : cases) {
        std::istringstream src(c.src), axs(kAxs), answers("KEEP\n");
        std::ostringstream exf, out;
        EXPECT_EQ(tabulor::CompileStreams(src, axs, exf, answers, out, {2013, 8, 1}), tabulor::kRunFailed);
        std::string rest;
        // The text holds no NUL byte, so this delimiter makes getline take everything left in the
        // stream, line ends included.
        std::getline(answers, rest, '\0');
        EXPECT_EQ(rest, c.unread) << c.src;
    }
}

TEST(FailureMessages, DivisionByZeroIsAskedAgain) {
    // Action 4 divides. The refusal goes back to the action prompt, so 4 has to be given again
    // before the new divisor 2; the empty line is left for the end of the run.
    StreamResult r = Compile(Work("FLG\n" + kPoint), kAxs + "F\n", "4\n0\n4\n2\n\n");
    EXPECT_EQ(r.status, tabulor::kRunCorrect);
    EXPECT_NE(r.out.find(" division by zero is refused\naction:"), std::string::npos);
    EXPECT_NE(r.exf.find("\n 5.0000    0.50000     1.0000    \n"), std::string::npos);  // 1.0 / 2
}

TEST(FailureMessages, ScatterAndNonlinearMessagesCarryTheirNumbers) {
    auto cases = Cases();
    for (const FailureCase& c : cases) {
        // The row is found by its label, so this text and the one in Cases() must be changed
        // together.
        if (std::string(c.label) != "nonlinear X scale") continue;
        auto lines = Lines(Compile(c.src, c.axs).out);
        ASSERT_GE(lines.size(), 2u);
        // ErrDigX, ErrDigY, the residual measure and the tolerance, each after a blank.
        std::istringstream numbers(lines.back());
        double v[4];
        for (double& x : v) ASSERT_TRUE(numbers >> x);
        // The run was refused because the measure exceeded the tolerance; fabs makes the
        // comparison independent of the tolerance's sign.
        EXPECT_GT(v[2], std::fabs(v[3]));
    }
}

// A curve ends at its "ENDC" whatever record came before it; no record past it is read
// as a point.
TEST(CurveEnd, EndcEndsTheCurveInEveryState) {
    struct Ending {
        const char* label;
        std::string body;
        std::string answers;
        int rows;
    };
    const std::string p = kPoint;
    // Each body leaves the curve in a different unfinished state just before ENDC. Points already
    // complete must survive, and a curve with no rows at all still gives a correct entry.
    const std::vector<Ending> endings = {
        {"MNMX alone", "MNMX\n", "", 0},
        {"ERRM alone", p + "ERRM\n", "", 1},
        {"CLF last", p + "CLF \n", "", 1},
        {"FLG last", p + "FLG\n", "1\n1\n", 1},
        {"ERX last", p + "ERX\n", "", 1},
        {"ERY last", p + "ERY\n", "", 1},
        {"error mode point without its error", "ERRM\n" + p, "", 1},
        {"pending first point of a pair", "MNMX\n" + p + p + p, "", 2},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.label);
        // The FLG body needs one more AXS line, the flag text after the curve name; the other
        // bodies must not have it.
        std::string axs = kAxs + (e.body.find("FLG") != std::string::npos ? "F\n" : "");
        StreamResult r = Compile(Work(e.body), axs, e.answers + "\n");
        EXPECT_EQ(r.status, tabulor::kRunCorrect) << r.out;
        EXPECT_EQ(LastLine(r.out), " entry is correct");
        EXPECT_EQ(DataRows(r.exf), e.rows) << r.exf;
        // ENDC must not be taken as the second point of an open min-max pair, which would bring up
        // this complaint.
        EXPECT_EQ(r.out.find("MIN-MAX is fault"), std::string::npos);
    }
}

// The echo lines of a faulty min-max pair show the record's key as its 4 bytes and the
// pixel numbers right-justified in 5 columns; a control byte of the key is shown escaped.
TEST(CurveEnd, MinMaxEchoKeepsTheWholeKey) {
    // The explicit length keeps the NUL byte and the "D" after it; built from the literal alone,
    // the string would stop at "AB".
    const std::string key("AB\0D", 4);
    // After the 4 key columns come two fields of 5, so "0210 " and " 300" are read as 210 and 300,
    // wherever the digits stand within their field.
    StreamResult r = Compile(Work("MNMX\n     0200 0400\n" + key + "0210  300\n"), kAxs, "0\n\n");
    ASSERT_EQ(r.status, tabulor::kRunCorrect) << r.out;
    // Both echo lines start with the key of the second record, although the first record has
    // blanks there. The pair is shown once before the message and once after it.
    const std::string first = "AB\\x00D  200  400\n", second = "AB\\x00D  210  300\n";
    EXPECT_NE(r.out.find(first + second + " the sequence of MIN-MAX is fault!  Please, check data!\n" + first +
                         second),
              std::string::npos)
        << r.out;
}

// Texts of the files (keys, names) reach the console with their control characters
// escaped; nothing raw reaches the terminal.
TEST(ConsoleEcho, ControlCharactersOfFileTextsAreShownEscaped) {
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, "C"
    // and "D" would become part of the escape.
    const StreamResult key = Compile("BEGW\nBEGG\nA\x1B" "CD\n", kAxs);
    EXPECT_EQ(LastLine(key.out), " illegal sequence of keys N graph. 1A\\x1BCD");

    TempTree tree;
    // The name has no extension and names no file, so it comes back in the missing-file message
    // with ".SRC" added.
    RunResult typed = RunIn(tree.Exe(), "NO\x07NAME\n");
    EXPECT_NE(typed.out.find("NO\\x07NAME.SRC"), std::string::npos) << typed.out;
    for (const std::string& out : {key.out, typed.out}) {
        // The cast keeps bytes from 0x80 up from turning negative where char is signed; without it
        // they would fail as control characters.
        for (char c : out) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
    }
}

// Flag numbers run over the graph: its FLG records are numbered 1, 2, ... in the order
// they are read (neither a new curve nor CLF restarts the count), and the graph's FLAG
// lines run to the highest number used, each with its own text.
TEST(Flags, FlagLinesRunToTheHighestFlagNumberUsedInTheGraph) {
    const std::string p = kPoint;
    // Two curves with three FLG records between them, the second curve after a fresh set of axes.
    std::string src = "BEGW\nBEGG\n" + kAxes + "BEGC\nFLG\n" + p + "FLG\n" + p + "ENDC\n" + kAxes +
                      "BEGC\nFLG\n" + p + "ENDC\nENDG\nENDW\n";
    // Flag texts follow the name of the curve that uses them, and the second curve's ticks come
    // before its name because its axes are given again.
    std::string axs = kHeads + kTicks + "ONE\nTEXT A\nTEXT B\n" + kTicks + "TWO\nTEXT C\n";
    StreamResult r = Compile(src, axs, "1\n1\n1\n1\n1\n1\n\n");
    ASSERT_EQ(r.status, tabulor::kRunCorrect) << r.out;
    // In an EXFOR BIB record the first number counts keywords and the second counts lines, so the
    // three FLAG lines add one to the 4 and three to the 8.
    EXPECT_NE(r.exf.find("BIB                  4          8\n"), std::string::npos) << r.exf;
    EXPECT_NE(r.exf.find("FLAG       (1.)TEXT A     \n           (2.)TEXT B     \n           (3.)TEXT C     \n"),
              std::string::npos)
        << r.exf;
    // Action 1 with the number 1 turns 1.0 into 2.0. The second point also shows 2.0, not 3.0, so
    // a later FLG replaces the correction before it. The last column is the flag number.
    EXPECT_NE(r.exf.find(" 5.0000     2.0000     1.0000    \n 5.0000     2.0000     2.0000    \n"
                         " 5.0000     2.0000     3.0000    \n"),
              std::string::npos)
        << r.exf;
}

// Two curves of one graph with a FLG each: two FLAG lines, and each curve's rows carry
// the number whose line explains them.
TEST(Flags, TwoFlaggedCurvesOfOneGraphGetTwoFlagLinesWithTheirOwnTexts) {
    // The second BEGC follows ENDC directly and keeps the axes of the first curve, so the AXS text
    // goes straight on to the second curve's name with no new ticks.
    std::string src = "BEGW\nBEGG\n" + kAxes + "BEGC\nFLG\n" + kPoint + "ENDC\nBEGC\nFLG\n" + kPoint +
                      "ENDC\nENDG\nENDW\n";
    StreamResult r = Compile(src, kAxs + "FIRST TEXT\nSECOND\nSECOND TEXT\n", "3\n2\n3\n4\n\n");
    ASSERT_EQ(r.status, tabulor::kRunCorrect) << r.out;
    // STATUS right after the second text shows that there is no third FLAG line.
    EXPECT_NE(r.exf.find("FLAG       (1.)FIRST TEXT \n           (2.)SECOND TEXT\nSTATUS"), std::string::npos)
        << r.exf;
    // Action 3 multiplies: 1.0 by 2 for the first curve and by 4 for the second.
    EXPECT_NE(r.exf.find("\n 5.0000     2.0000     1.0000    \n 5.0000     4.0000     2.0000    \nENDDATA"),
              std::string::npos)
        << r.exf;
}

// A FLG right after CLF counts: FLG, CLF, FLG in one curve gives flags 1 and 2, the
// second point corrected by the second flag alone.
TEST(Flags, AFlgRightAfterClfCounts) {
    // The answers pair up as action 1 with 5 for the first flag and action 3 with 2 for the
    // second.
    StreamResult r = Compile(Work("FLG\n" + kPoint + "CLF\nFLG\n" + kPoint), kAxs + "A\nB\n", "1\n5\n3\n2\n\n");
    ASSERT_EQ(r.status, tabulor::kRunCorrect) << r.out;
    EXPECT_NE(r.exf.find("FLAG       (1.)A          \n           (2.)B          \n"), std::string::npos) << r.exf;
    // The first point gets 1.0 + 5, the second is doubled (1.0 * 2).
    EXPECT_NE(r.exf.find("\n 5.0000     6.0000     1.0000    \n 5.0000     2.0000     2.0000    \n"),
              std::string::npos)
        << r.exf;
}

}  // namespace
}  // namespace tabulor_test
