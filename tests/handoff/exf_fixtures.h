#pragma once
// Small EXF texts laid out as the compiler writes them: a bibliography subentry and one
// data subentry whose BIB, COMMON and DATA sections the test chooses.
#include <string>
#include <vector>

namespace tracely::test {

using Lines = std::vector<std::string>;
using Row = std::vector<std::string>;

inline std::string Left(const std::string& s) { return s + std::string(s.size() < 11 ? 11 - s.size() : 0, ' '); }
inline std::string Right(const std::string& s) { return std::string(s.size() < 11 ? 11 - s.size() : 0, ' ') + s; }

inline std::string LeftFields(const Row& fields)
{
    std::string l;
    for (const std::string& f : fields) l += Left(f);
    return l;
}

inline std::string RightFields(const Row& fields)
{
    std::string l;
    for (const std::string& f : fields) l += Right(f);
    return l;
}

inline std::string Record(const std::string& keyword, int n1, int n2)
{
    return Left(keyword) + Right(std::to_string(n1)) + Right(std::to_string(n2));
}

// Entry A0001 with the given ERR-ANALYS lines in subentry 2's BIB and a DATA section of
// at most six columns (one line per row).
inline Lines Entry(const Lines& errAnalys, const Row& headings, const Row& units, const std::vector<Row>& rows)
{
    Lines e = {"ENTRY      A0001     202401",
               "SUBENT        A0001001",
               Record("BIB", 6, 6),
               "TITLE",
               "AUTHOR",
               "INSTITUTE",
               "REFERENCE",
               "FACILITY",
               "HISTORY    (20240105C)",
               "ENDBIB",
               "NOCOMMON",
               "ENDSUBENT",
               "SUBENT        A0001002",
               Record("BIB", 3, static_cast<int>(errAnalys.size()) + 2),
               "REACTION"};
    e.insert(e.end(), errAnalys.begin(), errAnalys.end());
    e.push_back("STATUS     (CURVE)  Unsym C");
    e.push_back("ENDBIB");
    e.push_back(Record("COMMON", 2, 3));
    e.push_back(LeftFields({"EN-ERR-DIG", "ERR-DIG"}));
    e.push_back(LeftFields({"KEV", "B"}));
    e.push_back(RightFields({"0.10000", "0.20000"}));
    e.push_back("ENDCOMMON");
    e.push_back(Record("DATA", static_cast<int>(headings.size()), static_cast<int>(rows.size())));
    e.push_back(LeftFields(headings));
    e.push_back(LeftFields(units));
    for (const Row& r : rows) e.push_back(RightFields(r));
    e.push_back("ENDDATA");
    e.push_back("ENDSUBENT");
    e.push_back(Record("ENDENTRY", 2, 2));
    return e;
}

}  // namespace tracely::test
