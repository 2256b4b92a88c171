#pragma once
// The dictionary data module: the EXFOR dictionaries 24 (data headings) and 25 (data
// units) in the SQLite database "d4acc1.sqlite" of the base directory. Created once at
// start-up, passed explicitly to the heading frames and the search dialog.
#include <string>
#include <vector>

namespace tracely {

class IMessages;

struct THeadingRecord {
    std::string Code;
    std::string FamilyCode;
    std::string UnitCode;
    std::string Expansion;
    std::string StatFlag;
};

struct TUnitRecord {
    std::string Code;
    std::string Expansion;
    std::string UnitCode;
};

class TDtMdl {
public:
    TDtMdl() = default;
    TDtMdl(const TDtMdl&) = delete;
    TDtMdl& operator=(const TDtMdl&) = delete;
    ~TDtMdl();

    // Opens (creating from the starter dictionary when missing) the database in
    // `baseDir`; a database that cannot be opened is reported once through `messages`
    // and the starter dictionary serves the run.
    void Open(const std::string& baseDir, IMessages& messages);
    void Close();

    // The visible headings (HdTblFilterRecord), in table order, codes trimmed.
    std::vector<std::string> HeadingList() const;
    // The visible record whose Code equals `code` exactly; false when there is none.
    bool FindHeading(const std::string& code, THeadingRecord* found = nullptr) const;
    // The unit codes offered for the unit family `unitCode`, in result order, trimmed.
    std::vector<std::string> UnitList(const std::string& unitCode) const;
    bool UnitExists(const std::string& code) const;
};

}  // namespace tracely
