#pragma once
// The dictionary data module: the EXFOR dictionaries 24 (data headings) and 25 (data
// units) in the SQLite database "d4acc1.sqlite" of the base directory. Created once at
// start-up, passed explicitly to the heading frames and the search dialog.
#include <QObject>
#include <QString>
#include <string>
#include <vector>

namespace tracely {

class IMessages;

// One record of Dictionary024. Texts are stored trimmed; an empty text is a blank field.
struct THeadingRecord {
    std::string Code;
    std::string FamilyCode;
    std::string UnitCode;  // the family of units allowed for the heading
    std::string Expansion;
    std::string StatFlag;  // TRA, EXT, OBS, ...
    std::string DataType;
    std::string DataSubtype;
    std::string PlottingFlags;
    std::string UseFlag;
    bool operator==(const THeadingRecord&) const = default;
};

// One record of Dictionary025.
struct TUnitRecord {
    std::string Code;
    std::string Expansion;
    std::string UnitCode;  // the unit's family, matched against a heading's UnitCode
    std::string DateUp;
    std::string StatFlag;
    std::string Factor;
    std::string SortCode;
    std::string LongNotes;
    bool operator==(const TUnitRecord&) const = default;
};

class TDtMdl : public QObject {
    Q_OBJECT
public:
    TDtMdl() = default;
    TDtMdl(const TDtMdl&) = delete;
    TDtMdl& operator=(const TDtMdl&) = delete;
    ~TDtMdl() override;

    // Opens (creating from the starter dictionary when missing) the database in
    // `baseDir`; a database that cannot be opened is reported once through `messages`
    // and the starter dictionary serves the run.
    void Open(const std::string& baseDir, IMessages& messages);
    void Close();

    // The visible headings (HdTblFilterRecord), in table order, codes trimmed.
    std::vector<std::string> HeadingList() const;
    // The visible records, in table order (the search dialog's grid).
    std::vector<THeadingRecord> VisibleHeadings() const;
    // The visible record whose Code equals `code` exactly; false when there is none.
    bool FindHeading(const std::string& code, THeadingRecord* found = nullptr) const;
    // The unit codes offered for the unit family `unitCode`, in result order, trimmed:
    // every unit for an empty family, one beginning with "*" and "S".
    std::vector<std::string> UnitList(const std::string& unitCode) const;
    bool UnitExists(const std::string& code) const;

    // Replaces the records of both tables in one transaction. On failure the tables
    // stay as they were and `error` tells why. Emits DictionaryChanged after success.
    // When the run is on the starter dictionary because the database file could not be
    // used, the new dictionary is written into a fresh database file (the unusable one
    // is kept beside it as "d4acc1.sqlite.damaged").
    bool ReplaceDictionaries(const std::vector<THeadingRecord>& headings,
                             const std::vector<TUnitRecord>& units, std::string& error);

    // Number of records of each table (every record, visible or not).
    int HeadingCount() const;
    int UnitCount() const;
    // True while the run uses the starter dictionary in memory instead of the file.
    bool InMemory() const { return inMemory_; }
    bool IsOpen() const { return !connection_.isEmpty(); }
    // Full path of the database file (known after Open).
    const std::string& DatabasePath() const { return path_; }

signals:
    // The module was opened or both tables were replaced; the heading frames refill
    // their lists.
    void DictionaryChanged();

private:
    bool openConnection(const QString& databaseName, std::string& error);
    void closeConnection();
    bool openFileDatabase(std::string& error);
    bool openStarterInMemory(std::string& error);
    bool replaceInFreshFile(const std::vector<THeadingRecord>& headings,
                            const std::vector<TUnitRecord>& units, std::string& error);

    QString connection_;
    std::string path_;
    bool inMemory_ = false;
};

}  // namespace tracely
