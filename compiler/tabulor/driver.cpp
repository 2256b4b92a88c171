/*
 * Runs a compilation from file names to finished entry. Run asks for the SRC name, derives the
 * AXS, DGN and EXF names from it, and clears old outputs; CompileStreams does the same two passes
 * on streams its caller supplies. Pass 1 reads SRC and AXS, fills the work tables and feeds the
 * DGN writer; pass 2 makes the entry from those tables, so the writer must be flushed between
 * them. Failures arrive as Stop, which both functions turn into an optional pause and a failure
 * status.
 */
#include "tabulor/driver.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "tabulor/console.h"
#include "tabulor/dgn.h"
#include "tabulor/pass1.h"
#include "tabulor/readers.h"
#include "tabulor/text_io.h"

namespace tabulor {

namespace fs = std::filesystem;

namespace {

std::size_t LastSlash(const std::string& name) {
    std::size_t p = name.find_last_of('/');
#ifdef _WIN32
    std::size_t q = name.find_last_of('\\');
    if (q != std::string::npos && (p == std::string::npos || q > p)) p = q;
#endif
    return p;
}

// Position of the first "." of the last path component, or npos.
std::size_t FirstDot(const std::string& name) {
    // Dots in directory names must not count as the start of an extension: "../SRC/12345" has
    // none.
    std::size_t slash = LastSlash(name);
    return name.find('.', slash == std::string::npos ? 0 : slash + 1);
}

bool Exists(const std::string& name) {
    // With an error code a failed query counts as "not there" instead of throwing past the
    // handlers of Stop.
    std::error_code ec;
    return fs::exists(name, ec) && !fs::is_directory(name, ec);
}

bool IsDirectory(const std::string& name) {
    std::error_code ec;
    return fs::is_directory(name, ec);
}

// A typed or replacement name: one line of at most 80 characters, used up to its last
// non-blank character.
std::string ReadName(Console& con) {
    std::string line;
    if (!con.ReadLine(line)) con.Fail(" end of standard input");
    // Checked before trimming, so trailing blanks count toward the limit.
    if (line.size() > static_cast<std::size_t>(kNameLength)) con.Fail(" file name longer than 80 characters");
    return std::string(TrimRight(line));
}

enum class Status { Old, New };

// Makes sure an input file exists, asking for a replacement name as often as needed, or
// deletes an old output file.
void CheckFile(std::string& name, Status status, Console& con) {
    for (;;) {
        const std::size_t dot = FirstDot(name);
        // The dot and up to three characters after it, kept for a replacement typed without an
        // extension: "B" in place of "A.SRC" becomes "B.SRC". The replacement is otherwise used as
        // typed, without the directory prefix Run gives the first name.
        const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot, 4);
        if (Exists(name)) {
            if (status == Status::New) {
                std::error_code ec;
                if (!fs::remove(name, ec)) con.Fail(" cannot delete " + NameField(name));
            }
            return;
        }
        if (status == Status::New) return;
        con.Line(" File: " + NameField(name) + " does not exist ");
        con.Line("file name");
        name = ReadName(con);
        if (FirstDot(name) == std::string::npos) name += ext;
    }
}

void Finish(Console& con) {
    con.Line(" entry is correct");
    con.Pause();
}

}  // namespace

// The service directory is a sibling of the current one: "/home/u/work" gives "/home/u/SRC/". The
// lower-case "src" is chosen only when it is a directory and "SRC" is not.
std::string SourcePrefix(const std::optional<std::string>& currentDirectory) {
    // Unknown: the service directory is looked for relative to the current directory.
    const std::string dir = currentDirectory.value_or(std::string());
    std::size_t slash = LastSlash(dir);
    std::string parent = slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
    if (!IsDirectory(parent + "SRC") && IsDirectory(parent + "src")) return parent + "src/";
    return parent + "SRC/";
}

// The colon covers names with a Windows drive letter; other names are put under the service
// directory.
bool IsTakenAsIs(const std::string& name) {
    return (!name.empty() && name[0] == '/') || name.find(':') != std::string::npos;
}

// Cuts at the first dot, so "12345.v2.SRC" gives "12345", with any directory part kept.
std::string BaseName(const std::string& name) {
    std::size_t dot = FirstDot(name);
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// "../SRC/X12345.exf" loses its extension, directory and surplus leading characters to give
// "12345".
std::string EntryNumber(const std::string& name) {
    std::string base = BaseName(name);
    std::size_t slash = LastSlash(base);
    if (slash != std::string::npos) base = base.substr(slash + 1);
    if (base.size() > 5) base = base.substr(base.size() - 5);
    return PadTo(base, 5);
}

// Follows the case of the SRC name's extension: ".SRC" gives ".AXS", while ".src", the mixed
// ".Src" or one without letters gives ".axs".
std::string DerivedExtension(const std::string& srcName, const std::string& lowerExt) {
    std::size_t dot = FirstDot(srcName);
    bool upper = false, lower = false;
    if (dot != std::string::npos) {
        for (unsigned char ch : srcName.substr(dot + 1)) {
            upper = upper || std::isupper(ch);
            lower = lower || std::islower(ch);
        }
    }
    std::string ext = lowerExt;
    if (upper && !lower) {
        for (char& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    return ext;
}

int CompileStreams(std::istream& src, std::istream& axs, std::ostream& exf, std::istream& answers,
                   std::ostream& out, const RunDate& date, const std::string& srcName,
                   const std::string& axsName, const std::string& /*dgnName*/, const std::string& exfName,
                   std::ostream* dgnOut) {
    Console con(answers, out);
    try {
        WorkTables tables;
        // A stream without a buffer drops what it is given. The writer is still needed then,
        // because it also makes the value fields kept for pass 2.
        std::ostream discard(nullptr);
        {
            SrcReader srcReader(src, srcName, con);
            AxsReader axsReader(axs, axsName, con);
            // Ends with this block, and its destructor flushes, so the kept fields are complete
            // before pass 2.
            DgnWriter dgn(dgnOut ? *dgnOut : discard);
            RunPass1(srcReader, axsReader, dgn, con, tables);
        }
        RunPass2(exf, tables, EntryNumber(exfName), date, con);
        Finish(con);
        return kRunCorrect;
    } catch (const Stop& stop) {
        if (stop.pause) con.Pause();
        return kRunFailed;
    }
}

int Run(std::istream& in, std::ostream& out, const RunEnvironment& env) {
    Console con(in, out);
    try {
        if (!env.currentDirectory) {
            con.Line("Failed to get current directory");
            con.Pause();
        }
        const std::string prefix = SourcePrefix(env.currentDirectory);
        con.Line("file name:");
        std::string typed = ReadName(con);
        std::string srcName = IsTakenAsIs(typed) ? typed : prefix + typed;
        if (FirstDot(srcName) == std::string::npos) {
            // The digitizer writes ".SRC"; a lower-case file alone is taken when it exists.
            srcName += !Exists(srcName + ".SRC") && Exists(srcName + ".src") ? ".src" : ".SRC";
        }
        CheckFile(srcName, Status::Old, con);
        // Taken after CheckFile, which may have replaced srcName. The other names come from this
        // base, so a replaced AXS name does not change the output names.
        const std::string base = BaseName(srcName);
        std::string axsName = base + DerivedExtension(srcName, ".axs");
        CheckFile(axsName, Status::Old, con);
        std::string dgnName = base + DerivedExtension(srcName, ".dgn");
        // Old outputs are deleted only once both inputs are found, yet before pass 1, so a run
        // failing there leaves no earlier entry to be mistaken for its own.
        CheckFile(dgnName, Status::New, con);
        std::string exfName = base + DerivedExtension(srcName, ".exf");
        CheckFile(exfName, Status::New, con);

        WorkTables tables;
        {
            std::ifstream src(srcName, std::ios::binary);
            if (!src) con.Fail(" cannot open " + NameField(srcName));
            std::ifstream axs(axsName, std::ios::binary);
            if (!axs) con.Fail(" cannot open " + NameField(axsName));
            std::ofstream dgnFile(dgnName, std::ios::binary | std::ios::trunc);
            if (!dgnFile) con.Fail(" cannot create " + NameField(dgnName));
            SrcReader srcReader(src, srcName, con);
            AxsReader axsReader(axs, axsName, con);
            DgnWriter dgn(dgnFile);
            try {
                RunPass1(srcReader, axsReader, dgn, con, tables);
            } catch (const Stop&) {
                dgn.Flush();  // a failed pass 1 leaves its partial DGN file
                throw;
            }
            // Helper threads may still hold batches: without this, closing the file would lose
            // them, and pass 2 would find kept points unfilled.
            dgn.Flush();
            // Closing writes out the stream's buffer, so a late write error, such as a full disk,
            // shows only in the test after it.
            dgnFile.close();
            if (!dgnFile) con.Fail(" cannot write " + NameField(dgnName));
        }
        std::ofstream exf(exfName, std::ios::binary | std::ios::trunc);
        if (!exf) con.Fail(" cannot create " + NameField(exfName));
        RunPass2(exf, tables, EntryNumber(exfName), env.date, con);
        exf.close();
        if (!exf) con.Fail(" cannot write " + NameField(exfName));
        Finish(con);
        return kRunCorrect;
    } catch (const Stop& stop) {
        if (stop.pause) con.Pause();
        return kRunFailed;
    }
}

}  // namespace tabulor
