// The driver's file names in a directory tree with EXE beside SRC: the source prefix,
// names taken as they are, derived extensions, replacement names, the deletion of old
// output files, and the end of the run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "compiler_support.h"
#include "work_texts.h"

namespace tabulor_test {
namespace {

// Runs the driver in temporary directory trees, types file names at its prompts and checks which
// files appear, what the console shows and how the run ends. Most tests put a valid SRC and AXS
// pair in place and start from the EXE directory, so a failure points to the handling of names and
// not to the contents. The typed input has to follow the dialogue: the name, any replacement
// names, then an empty line for the end. Other tests call the driver without a current directory,
// call the name helpers directly, or start the built program through the shell.
const std::string kGoodSrc = WithCrLf(Work("     0350 0300\n"));
const std::string kGoodAxs = WithCrLf(kAxs);

// The two extensions are given separately so that a test can pair names of different case or kind,
// such as ".txt" with ".axs".
void WritePair(const fs::path& dir, const std::string& base, const std::string& srcExt,
               const std::string& axsExt) {
    WriteFile(dir / (base + srcExt), kGoodSrc);
    WriteFile(dir / (base + axsExt), kGoodAxs);
}

// Gives a path the way the missing-file message shows it, filled with blanks to 80 columns. A path
// that is already that long comes back unchanged, so deep temporary directories still compare
// equal.
std::string Padded(const fs::path& p) {
    std::string s = p.string();
    return s.size() < 80 ? s + std::string(80 - s.size(), ' ') : s;
}

TEST(FileNames, TypedNameIsReadFromTheSrcDirectoryBesideExe) {
    TempTree tree;
    WritePair(tree.Src(), "A1234", ".SRC", ".AXS");
    RunResult r = RunIn(tree.Exe(), "A1234.SRC\n\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(LastLine(r.out), " entry is correct");
    EXPECT_TRUE(fs::exists(tree.Src() / "A1234.DGN"));
    EXPECT_TRUE(fs::exists(tree.Src() / "A1234.EXF"));
    // The 34 characters are the 33 columns of the ENTRY line and its line end; the entry number
    // comes from the file name and 201308 from the run date.
    EXPECT_EQ(ReadFile(tree.Src() / "A1234.EXF").substr(0, 34), "ENTRY            A1234     201308\n");
}

TEST(FileNames, NameWithoutExtensionGetsTheDigitizersSrcExtension) {
    TempTree tree;
    WritePair(tree.Src(), "A1234", ".SRC", ".AXS");
    EXPECT_EQ(RunIn(tree.Exe(), "A1234\n\n").status, 0);
    EXPECT_TRUE(fs::exists(tree.Src() / "A1234.EXF"));
}

TEST(FileNames, LowerCaseExtensionAndDirectoryGiveLowerCaseNames) {
    TempTree tree;
    // The upper-case directory has to go first, so that only "src" is there to be found.
    // fs::remove takes an empty directory only, so this must come before any file is written.
    fs::remove(tree.Src());
    fs::create_directories(tree.Root() / "src");
    WritePair(tree.Root() / "src", "b5678", ".src", ".axs");
    RunResult r = RunIn(tree.Exe(), "b5678\n\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::exists(tree.Root() / "src" / "b5678.dgn"));
    EXPECT_TRUE(fs::exists(tree.Root() / "src" / "b5678.exf"));
}

TEST(FileNames, OwnExtensionIsKeptForTheSrcFileOnly) {
    TempTree tree;
    WritePair(tree.Src(), "A1234", ".txt", ".axs");
    EXPECT_EQ(RunIn(tree.Exe(), "A1234.txt\n\n").status, 0);
    // ".txt" stays on the source file, while the other files get derived extensions, in lower case
    // because the source's is not ".SRC".
    EXPECT_TRUE(fs::exists(tree.Src() / "A1234.exf"));
}

TEST(FileNames, AbsoluteNameIsTakenAsItIs) {
    TempTree tree;
    fs::create_directories(tree.Root() / "data");
    WritePair(tree.Root() / "data", "C9999", ".SRC", ".AXS");
    RunResult r = RunIn(tree.Exe(), (tree.Root() / "data" / "C9999.SRC").string() + "\n\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::exists(tree.Root() / "data" / "C9999.EXF"));
    EXPECT_FALSE(fs::exists(tree.Src() / "C9999.EXF"));
}

TEST(FileNames, DotInADirectoryNameDoesNotCutTheBase) {
    TempTree tree;
    // The full path now holds two dots. Cutting at the first one would turn
    // ".../share.d/SRC/D1111.SRC" into ".../share" and put the entry in the wrong place.
    const fs::path home = tree.Root() / "share.d";
    fs::create_directories(home / "EXE");
    fs::create_directories(home / "SRC");
    WritePair(home / "SRC", "D1111", ".SRC", ".AXS");
    EXPECT_EQ(RunIn(home / "EXE", "D1111.SRC\n\n").status, 0);
    EXPECT_TRUE(fs::exists(home / "SRC" / "D1111.EXF"));
}

TEST(FileNames, MissingSrcFileAsksForAReplacementName) {
    TempTree tree;
    WritePair(tree.Src(), "E2222", ".SRC", ".AXS");
    const fs::path replacement = tree.Src() / "E2222";  // no "." : the extension is appended
    // The typed lines are the missing name, the replacement and the empty line for the end.
    RunResult r = RunIn(tree.Exe(), "NOPE.SRC\n" + replacement.string() + "\n\n");
    auto lines = Lines(r.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "file name:");
    EXPECT_EQ(lines[1], " File: " + Padded(tree.Src() / "NOPE.SRC") + " does not exist ");
    // The prompt for a replacement has no colon, unlike the first prompt.
    EXPECT_EQ(lines[2], "file name");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::exists(tree.Src() / "E2222.EXF"));
}

TEST(FileNames, MissingAxsFileIsAskedForToo) {
    TempTree tree;
    WriteFile(tree.Src() / "F3333.SRC", kGoodSrc);
    WriteFile(tree.Root() / "other.AXS", kGoodAxs);
    // The source is found at once, so the second typed line answers the question for the AXS file.
    RunResult r = RunIn(tree.Exe(), "F3333.SRC\n" + (tree.Root() / "other.AXS").string() + "\n\n");
    EXPECT_NE(r.out.find(" File: " + Padded(tree.Src() / "F3333.AXS") + " does not exist \nfile name\n"),
              std::string::npos);
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST(FileNames, OldOutputFilesAreDeletedBeforePassOne) {
    TempTree tree;
    // The unknown key makes the run fail early, so no new entry can hide whether the old one was
    // deleted.
    WriteFile(tree.Src() / "G4444.SRC", WithCrLf("BEGW\nBEGG\nABCD\n"));
    WriteFile(tree.Src() / "G4444.AXS", kGoodAxs);
    WriteFile(tree.Src() / "G4444.EXF", "stale entry");
    WriteFile(tree.Src() / "G4444.DGN", "stale numbers");
    RunResult r = RunIn(tree.Exe(), "G4444.SRC\n\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(tree.Src() / "G4444.EXF"));
    // A new DGN file may have been started by then, so only the old text is ruled out, not the
    // file itself.
    EXPECT_NE(ReadFile(tree.Src() / "G4444.DGN"), "stale numbers");
}

TEST(FileNames, UnknownCurrentDirectoryIsReportedAndTheRunGoesOn) {
    TempTree tree;
    WritePair(tree.Src(), "H5555", ".SRC", ".AXS");
    // The first empty line is for the pause after the report; the name that follows is absolute
    // and needs no directory prefix.
    std::istringstream in("\n" + (tree.Src() / "H5555.SRC").string() + "\n\n");
    std::ostringstream out;
    int status = tabulor::Run(in, out, tabulor::RunEnvironment{{2013, 8, 1}, std::nullopt});
    EXPECT_EQ(Lines(out.str()).front(), "Failed to get current directory");
    EXPECT_EQ(status, 0) << out.str();
}

// Without a current directory the SRC service directory is looked for relative to the
// directory the compiler runs in, with the same choice of "SRC" or "src".
TEST(FileNames, UnknownCurrentDirectoryTakesTheServiceDirectoryRelatively) {
    TempTree tree;
    fs::remove(tree.Src());
    fs::create_directories(tree.Root() / "src");
    WritePair(tree.Root() / "src", "L1212", ".SRC", ".AXS");
    const fs::path before = fs::current_path();
    // The current directory belongs to the whole process, so it is put back before the checks and
    // before the tree goes away.
    fs::current_path(tree.Root());
    std::istringstream in("\nL1212\n\n");
    std::ostringstream out;
    // Must be asked while the tree's root is current, because the choice between "SRC" and "src"
    // depends on what exists there.
    const std::string prefix = tabulor::SourcePrefix(std::nullopt);
    int status = tabulor::Run(in, out, tabulor::RunEnvironment{{2013, 8, 1}, std::nullopt});
    fs::current_path(before);
    EXPECT_EQ(prefix, "src/");
    EXPECT_EQ(status, 0) << out.str();
    EXPECT_TRUE(fs::exists(tree.Root() / "src" / "L1212.EXF"));
}

TEST(FileNames, EndOfInputOrOverlongNamesEndTheRun) {
    TempTree tree;
    // The first two inputs fail at the first prompt, the last two at the prompt for a replacement.
    // Names of 81 characters are one past the limit.
    const struct {
        std::string input;
        std::string message;
    } cases[] = {
        {"", " end of standard input"},
        {std::string(81, 'A') + "\n", " file name longer than 80 characters"},
        {"NOPE.SRC\n", " end of standard input"},
        {"NOPE.SRC\n" + std::string(81, 'B') + "\n", " file name longer than 80 characters"},
    };
    for (const auto& c : cases) {
        RunResult r = RunIn(tree.Exe(), c.input);
        EXPECT_EQ(LastLine(r.out), c.message) << c.input;
        EXPECT_EQ(r.status, 1);
    }
}

TEST(FileNames, EntryNumberAndDerivedExtensions) {
    // The entry number is the last five characters of the base name, filled with blanks on the
    // right when it is shorter.
    EXPECT_EQ(tabulor::EntryNumber("/x/SRC/12345.EXF"), "12345");
    EXPECT_EQ(tabulor::EntryNumber("/x/SRC/AB12345.EXF"), "12345");
    EXPECT_EQ(tabulor::EntryNumber("/x/SRC/A12.EXF"), "A12  ");
    // Only an all-capital ".SRC" gives capitals; the mixed ".Src" falls back to lower case.
    EXPECT_EQ(tabulor::DerivedExtension("a/12345.SRC", ".axs"), ".AXS");
    EXPECT_EQ(tabulor::DerivedExtension("a/12345.src", ".axs"), ".axs");
    EXPECT_EQ(tabulor::DerivedExtension("a/12345.Src", ".axs"), ".axs");
    EXPECT_TRUE(tabulor::IsTakenAsIs("/abs/name"));
    // A drive letter counts as a full name on every platform, even with no slash after the colon.
    EXPECT_TRUE(tabulor::IsTakenAsIs("C:name"));
    EXPECT_FALSE(tabulor::IsTakenAsIs("rel/name"));
}

// The program itself: its exit status tells success from failure, and TABULOR_DATE sets
// the run date.
TEST(Program, ExitStatusAndRunDate) {
    TempTree tree;
    WritePair(tree.Src(), "J7777", ".SRC", ".AXS");
    WriteFile(tree.Src() / "K8888.SRC", WithCrLf("BEGW\nBEGG\nABCD\n"));
    WriteFile(tree.Src() / "K8888.AXS", kGoodAxs);
    // Runs the program from the EXE directory with its input and output redirected to files in the
    // tree. The output file is overwritten by each call, so it must be read before the next one.
    auto run = [&](const std::string& name) {
        WriteFile(tree.Root() / "in", name + "\n\n");
        std::string cmd = "cd '" + tree.Exe().string() + "' && TABULOR_DATE=19991231 '" TABULOR_BINARY "' < '" +
                          (tree.Root() / "in").string() + "' > '" + (tree.Root() / "out").string() + "'";
        int rc = std::system(cmd.c_str());
        // system() returns a wait status, not the exit code itself; a program ended by a signal
        // gives -1, which cannot be mistaken for success.
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    };
    EXPECT_EQ(run("J7777.SRC"), 0);
    EXPECT_EQ(LastLine(ReadFile(tree.Root() / "out")), " entry is correct");
    EXPECT_NE(ReadFile(tree.Src() / "J7777.EXF").find("HISTORY    (19991231C)"), std::string::npos);
    EXPECT_NE(run("K8888.SRC"), 0);
    EXPECT_EQ(LastLine(ReadFile(tree.Root() / "out")), " illegal sequence of keys N graph. 1ABCD");
}

}  // namespace
}  // namespace tabulor_test
