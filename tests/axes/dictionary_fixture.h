/*
 * Supplies the input of the dictionary tests in two forms. Heading and Unit fill records directly.
 * IndexLine, HeadingLine and UnitLine place each field at its column through Put, and SmallBackup
 * joins such lines into a whole file that WriteFile can store in a temporary directory. The counts
 * in the index lines have to agree with the code lines below them.
 */
#pragma once
// Small dictionaries for the dictionary tests: records built in the test, and backup
// files composed field by field in the IAEA's fixed columns.
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "axes/dt_mdl.h"

namespace tracely::testing {

inline THeadingRecord Heading(const std::string& code, const std::string& family, const std::string& unitFamily,
                              const std::string& status = "TRA", const std::string& expansion = "")
{
    THeadingRecord r;
    r.Code = code;
    r.FamilyCode = family;
    r.UnitCode = unitFamily;
    r.StatFlag = status;
    r.Expansion = expansion.empty() ? "Heading " + code : expansion;
    return r;
}

inline TUnitRecord Unit(const std::string& code, const std::string& family)
{
    TUnitRecord r;
    r.Code = code;
    r.UnitCode = family;
    r.Expansion = "unit " + code;
    r.StatFlag = "TRA";
    return r;
}

// Writes `text` at 1-based `column` of `line`, blank-padding as needed.
inline void Put(std::string& line, std::size_t column, const std::string& text)
{
    // The column must be 1 or more, since column - 1 is unsigned. Text is overwritten in place:
    // "EN" at column 16 makes the line at least 17 characters long and leaves the rest alone.
    if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
    line.replace(column - 1, text.size(), text);
}

inline std::string IndexLine(int dictionary, const std::string& name, const std::string& formats, int codes)
{
    std::string line;
    // Right-aligns the number in three columns: "  8", " 24".
    Put(line, 1, (dictionary < 10 ? "  " : dictionary < 100 ? " " : "") + std::to_string(dictionary));
    Put(line, 5, name);
    Put(line, 37, "1 " + formats);
    const std::string n = std::to_string(codes);
    // Right-aligns the count so that its last digit is in column 89: a single digit starts at 89,
    // "202" at 87.
    Put(line, 90 - n.size(), n);
    return line;
}

// The widths after the code match the columns used in HeadingLine: 1, 1, 1, 7, 4, 1 and 55
// characters from column 47 put the unit family at 57 and the expansion at 62.
inline const char* const kHeadingFormats = "A20,I01,I01,A01,I07,A04,A01,A55";
inline const char* const kUnitFormats = "A20,A35,A04,E11";

inline std::string HeadingLine(const std::string& status, const std::string& code, const std::string& family,
                               const std::string& unitFamily, const std::string& expansion)
{
    std::string line;
    Put(line, 1, " 24");
    Put(line, 5, status);
    Put(line, 9, "202401");
    Put(line, 16, code);
    Put(line, 47, "3");  // data type
    Put(line, 48, "1");  // data subtype
    Put(line, 49, family);
    Put(line, 50, "1000000");
    Put(line, 57, unitFamily);
    Put(line, 62, expansion);
    // Writes no data; it pads the line with blanks to 126 characters.
    Put(line, 126, " ");
    return line;
}

inline std::string UnitLine(const std::string& code, const std::string& expansion, const std::string& family,
                            const std::string& factor)
{
    std::string line;
    Put(line, 1, " 25");
    Put(line, 5, "TRA");
    Put(line, 9, "202402");
    Put(line, 16, code);
    Put(line, 47, expansion);
    Put(line, 82, family);
    // The factor ends in column 96: "1.E+6" starts at 92. An empty factor just pads the line to 96
    // characters.
    Put(line, 97 - factor.size(), factor);
    return line;
}

// A complete small backup file: an index of three dictionaries (one that the reader
// skips), a blank line, then their codes.
inline std::string SmallBackup()
{
    // The last number of each index line is the count of its code lines: 1, 3 and 2. The obsolete
    // heading counts as well. Tests replace lines by number, so the order matters: 1 to 3 are the
    // index, 4 is blank, 6 to 8 are the headings, 9 and 10 the units.
    const std::vector<std::string> lines = {
        IndexLine(8, "Elements", "A13,A02,A20", 1),
        IndexLine(24, "Data headings", kHeadingFormats, 3),
        IndexLine(25, "Data units", kUnitFormats, 2),
        "                      ",
        "  8 TRA 202401   1                            H Hydrogen",
        HeadingLine("TRA", "EN", "A", "E", "Incident energy"),
        HeadingLine("OBS", "EN-OLD", "A", "E", "An obsolete energy"),
        HeadingLine("TRA", "DATA-ERR", " ", "*", "Uncertainty of the data"),
        UnitLine("MEV", "million electron volts", "E", "1.E+6"),
        UnitLine("SEE TEXT", "explained in the text", "", ""),
    };
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

inline std::string WriteFile(const QTemporaryDir& dir, const std::string& name, const std::string& bytes)
{
    const std::string path = dir.path().toStdString() + "/" + name;
    // Binary mode writes line ends and NUL bytes unchanged. The temporary stream is closed at the
    // end of the statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace tracely::testing
