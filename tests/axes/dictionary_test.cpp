// The dictionary database: created from the starter dictionary, the heading filter,
// the heading lookup and the unit queries, and what happens to an unusable database.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "axes/dictionary_fixture.h"
#include "axes/dt_mdl.h"
#include "axes/heading_filter.h"
#include "axes/starter_dictionary.h"
#include "model/messages.h"

namespace tracely {
namespace {

using namespace tracely::testing;
namespace fs = std::filesystem;

// Compares whole strings and respects case, so "EN" is not found on the strength of "EN-MIN".
bool Contains(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Binary mode keeps every byte as stored, which the before and after comparisons rely on. A file
// that cannot be opened gives an empty string, the same result as an empty file.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Members are destroyed in reverse order: the dictionary goes first, then the message recorder it
// was given, and last the temporary directory that holds its database file. Moving `dir` below
// `dictionary` would remove the directory while the dictionary may still have the file open.
class DictionaryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    RecordingMessages messages;
    TDtMdl dictionary;

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The trailing slash is required, because DatabaseFile appends the file name to it directly.
    std::string Base() const { return dir.path().toStdString() + "/"; }
    std::string DatabaseFile() const { return Base() + "d4acc1.sqlite"; }

    // The small dictionary of these tests, in an order that is not alphabetical.
    void FillSmallDictionary()
    {
        // On the empty directory Open first builds the starter dictionary; the call below then
        // replaces it with these rows.
        dictionary.Open(Base(), messages);
        std::string error;
        // Of the ten headings five stay visible. EN-ERR (family B), MONIT (no family) and WRD (an
        // odd digit) fall to the family rule, OLD and the second ANG to their status OBS. A
        // failing ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(dictionary.ReplaceDictionaries(
            {Heading("EN", "A", "E"), Heading("DATA", "*", "*"), Heading("EN-ERR", "B", "E"),
             Heading("OLD", "A", "E", "OBS"), Heading("ANG", "G", "A", "EXT"), Heading("MONIT", "", "*S"),
             Heading("ANG", "G", "NO", "OBS"), Heading("TEMP", "8", "TEM"), Heading("WRD", "1", "S"),
             Heading("FUNNY", "E", "E'X")},
            {Unit("MEV", "E"), Unit("ADEG", "A"), Unit("KEV", "E"), Unit("ODD", "E'X"), Unit("EV", "E")}, error))
            << error;
    }
};

TEST_F(DictionaryTest, AMissingDatabaseIsCreatedFromTheStarterDictionaryAndKeptForTheNextRun)
{
    dictionary.Open(Base(), messages);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(dictionary.InMemory());
    ASSERT_TRUE(fs::exists(DatabaseFile()));
    EXPECT_EQ(dictionary.HeadingCount(), static_cast<int>(StarterHeadings().size()));
    EXPECT_EQ(dictionary.UnitCount(), static_cast<int>(StarterUnits().size()));
    // The starter set holds both visible and hidden headings, so the counts above cover all
    // records while this list covers only what the filter lets through.
    const std::vector<std::string> list = dictionary.HeadingList();
    for (const char* shown : {"EN", "E", "ANG", "DATA", "EN-MIN", "ELEMENT"}) EXPECT_TRUE(Contains(list, shown)) << shown;
    // Error headings have no family that the filter lets through.
    for (const char* hidden : {"EN-ERR", "DATA-ERR", "ERR-T", "MONIT"}) EXPECT_FALSE(Contains(list, hidden)) << hidden;
    const std::vector<std::string> energies = dictionary.UnitList("E");
    for (const char* u : {"EV", "KEV", "MEV"}) EXPECT_TRUE(Contains(energies, u)) << u;
    EXPECT_FALSE(Contains(energies, "MB"));

    // The next run opens the file it finds, and what was replaced in it stays.
    std::string error;
    // One heading and one unit that the small and starter checks do not use make the replaced
    // content easy to tell from a newly created starter dictionary.
    ASSERT_TRUE(dictionary.ReplaceDictionaries({Heading("X1", "A", "E")}, {Unit("U1", "E")}, error)) << error;
    // Closed before the second object opens the file, so the list read below comes from the disk
    // and not from anything this object still holds.
    dictionary.Close();
    TDtMdl next;
    next.Open(Base(), messages);
    EXPECT_EQ(next.HeadingList(), std::vector<std::string>{"X1"});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DictionaryTest, EveryStarterEntryIsComplete)
{
    for (const THeadingRecord& h : StarterHeadings()) {
        EXPECT_FALSE(h.Expansion.empty()) << h.Code;
        // The limits here and below count bytes, since size() does; a character outside ASCII
        // would use up more than one in UTF-8.
        EXPECT_LE(h.Code.size(), 10u) << h.Code;
        EXPECT_LE(h.Expansion.size(), 55u) << h.Code;
        EXPECT_LE(h.UnitCode.size(), 4u) << h.Code;
    }
    for (const TUnitRecord& u : StarterUnits()) {
        EXPECT_FALSE(u.UnitCode.empty()) << u.Code;
        EXPECT_LE(u.Expansion.size(), 35u) << u.Code;
    }
}

struct FilterCase {
    const char* name;
    // Status and family are the two inputs that vary; the test keeps the code and the unit family
    // fixed.
    const char* status;
    const char* family;
    bool visible;
};
// Parameterised cases print their names in the runner's output.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class HeadingFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(HeadingFilterTest, ShowsOnlyHeadingsInUseOfTheValueFamilies)
{
    const FilterCase& c = GetParam();
    EXPECT_EQ(HdTblFilterRecord(Heading("H", c.family, "E", c.status)), c.visible);
}

// Blanks around the status are ignored, yet its case matters: " TRA " passes and "tra" does not. A
// family must be present, and a blank one counts as none. The name of each case becomes part of
// the test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, HeadingFilterTest,
    ::testing::Values(FilterCase{"TransmittedIncidentEnergy", "TRA", "A", true},
                      FilterCase{"ExtensionAngle", "EXT", "G", true},
                      FilterCase{"StatusWithBlanks", " TRA ", "*", true},
                      FilterCase{"EvenDigitFamily", "TRA", "6", true}, FilterCase{"LastLetterP", "TRA", "P", true},
                      FilterCase{"ObsoleteHeading", "OBS", "A", false},
                      FilterCase{"LowerCaseStatus", "tra", "A", false},
                      FilterCase{"ErrorFamilyB", "TRA", "B", false}, FilterCase{"OddDigitFamily", "TRA", "1", false},
                      FilterCase{"FamilyZ", "TRA", "Z", false}, FilterCase{"EmptyFamily", "TRA", "", false},
                      FilterCase{"BlankFamily", "TRA", " ", false}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST_F(DictionaryTest, TheHeadingListKeepsTableOrderAndShowsOnlyVisibleRecords)
{
    FillSmallDictionary();
    // DATA stands before ANG here, as it does in the table, so a list sorted by code would fail.
    EXPECT_EQ(dictionary.HeadingList(), (std::vector<std::string>{"EN", "DATA", "ANG", "TEMP", "FUNNY"}));
}

TEST_F(DictionaryTest, TheHeadingLookupFindsTheVisibleRecordOfExactlyThatCode)
{
    FillSmallDictionary();
    THeadingRecord found;
    // Two records carry the code ANG, and both belong to family G; only the status separates them.
    ASSERT_TRUE(dictionary.FindHeading("ANG", &found));
    EXPECT_EQ(found.UnitCode, "A");  // the visible one, not the obsolete twin behind it
    EXPECT_EQ(found.StatFlag, "EXT");
    // These fail for different reasons: wrong case, a trailing blank, a mere prefix, records that
    // exist but are filtered out, and an empty code. The last text would match every row if it
    // were pasted into the SQL instead of being compared as a value.
    for (const char* missing : {"en", "EN ", "E", "EN-ERR", "OLD", "MONIT", "", "EN' OR '1'='1"})
        EXPECT_FALSE(dictionary.FindHeading(missing)) << missing;
}

TEST_F(DictionaryTest, UnitListsFollowTheHeadingsUnitFamily)
{
    FillSmallDictionary();
    // Units in the order they were inserted, which the lists below must keep.
    const std::vector<std::string> all{"MEV", "ADEG", "KEV", "ODD", "EV"};
    EXPECT_EQ(dictionary.UnitList("E"), (std::vector<std::string>{"MEV", "KEV", "EV"}));
    EXPECT_EQ(dictionary.UnitList("A"), std::vector<std::string>{"ADEG"});
    EXPECT_EQ(dictionary.UnitList("E'X"), std::vector<std::string>{"ODD"});  // a bound value, not SQL text
    EXPECT_TRUE(dictionary.UnitList("TEM").empty());
    // An empty family, "S" and the entries with a star put no restriction on the units. An unknown
    // family such as TEM above gets an empty list instead, not this fallback.
    for (const char* everyUnit : {"", "*", "*S", "S"}) EXPECT_EQ(dictionary.UnitList(everyUnit), all) << everyUnit;
    EXPECT_TRUE(dictionary.UnitExists("KEV"));
    EXPECT_FALSE(dictionary.UnitExists("kev"));
    EXPECT_FALSE(dictionary.UnitExists("MB"));
}

TEST_F(DictionaryTest, AReplacementThatFailsHalfwayLeavesBothTablesAsTheyWere)
{
    FillSmallDictionary();
    {  // a rule in the database that refuses one unit, so the failure comes after both deletes
        // A second connection under its own name, on the file that `dictionary` also has open. The
        // block ends the life of `q` and `db` before removeDatabase is called, because Qt warns
        // about a connection that is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "trigger");
        db.setDatabaseName(QString::fromStdString(DatabaseFile()));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // RAISE(ABORT) undoes only the statement that failed and leaves the transaction open. The
        // deletes and any rows already inserted therefore come back only if ReplaceDictionaries
        // rolls back itself.
        ASSERT_TRUE(q.exec("CREATE TRIGGER refuse BEFORE INSERT ON Dictionary025 WHEN NEW.Code = 'BOOM' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        db.close();
    }
    QSqlDatabase::removeDatabase("trigger");
    std::string error;
    EXPECT_FALSE(dictionary.ReplaceDictionaries({Heading("NEW", "A", "E")}, {Unit("GOOD", "E"), Unit("BOOM", "E")},
                                                error));
    // The trigger's own text must reach the caller, so the error carries the database's reason and
    // not just a general failure.
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    EXPECT_EQ(dictionary.HeadingList(), (std::vector<std::string>{"EN", "DATA", "ANG", "TEMP", "FUNNY"}));
    // Five is the unit count of the small dictionary. Together with the heading list this shows
    // that both tables were restored, although only a unit was refused.
    EXPECT_EQ(dictionary.UnitCount(), 5);
}

TEST_F(DictionaryTest, AReplacementTellsTheFrames)
{
    dictionary.Open(Base(), messages);
    int told = 0;
    // Connected after Open, so only signals from the replacement are counted. Without a receiver
    // object the lambda runs directly during the emit, and `told` is up to date when
    // ReplaceDictionaries returns.
    QObject::connect(&dictionary, &TDtMdl::DictionaryChanged, [&] { ++told; });
    std::string error;
    ASSERT_TRUE(dictionary.ReplaceDictionaries({Heading("EN", "A", "E")}, {Unit("MEV", "E")}, error));
    // One signal covers both tables, not one for each.
    EXPECT_EQ(told, 1);
}

struct UnusableCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case list cannot capture anything and get
    // all they need through `path`.
    std::string (*make)(const std::string& path);  // makes the unusable database, returns a word of the message
};
// Parameterised cases print their names in the runner's output.
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to the existing fixture, so these cases share its
// directory, recorder and dictionary.
class UnusableDatabaseTest : public DictionaryTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableDatabaseTest, IsReportedOnceAndTheStarterDictionaryServesTheRun)
{
    const std::string reason = GetParam().make(DatabaseFile());
    // Read after the case has made its database and before Open sees it. A directory has no bytes
    // to compare, so it gets an empty string and the last check skips it.
    const std::string before = fs::is_regular_file(DatabaseFile()) ? ReadBytes(DatabaseFile()) : "";
    dictionary.Open(Base(), messages);
    // An ASSERT, because the lines below index the first message and must not run without one.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "ERROR");
    EXPECT_NE(messages.shown[0].text.find(DatabaseFile()), std::string::npos) << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find(reason), std::string::npos) << messages.shown[0].text;
    EXPECT_TRUE(dictionary.InMemory());
    EXPECT_TRUE(dictionary.FindHeading("EN"));
    EXPECT_EQ(dictionary.HeadingCount(), static_cast<int>(StarterHeadings().size()));
    if (fs::is_regular_file(DatabaseFile())) EXPECT_EQ(ReadBytes(DatabaseFile()), before);  // not touched
}

INSTANTIATE_TEST_SUITE_P(
    Databases, UnusableDatabaseTest,
    ::testing::Values(
        UnusableCase{"NotADatabase",
                     [](const std::string& path) {
                         // The temporary stream is closed at the end of this statement, so all
                         // 5000 bytes are on disk before Open runs.
                         std::ofstream(path, std::ios::binary) << std::string(5000, 'x');
                         return std::string("not a database");
                     }},
        UnusableCase{"ForeignTables",
                     [](const std::string& path) {
                         {
                             QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
                             db.setDatabaseName(QString::fromStdString(path));
                             db.open();
                             // This is a proper SQLite file with a table of the expected name, so
                             // opening it succeeds and the fault shows only when the fields are
                             // examined: DataType is absent.
                             QSqlQuery(db).exec("CREATE TABLE Dictionary024 (Code CHAR(10))");
                             db.close();
                         }
                         QSqlDatabase::removeDatabase("foreign");
                         return std::string("Dictionary024 has no field DataType");
                     }},
        UnusableCase{"ADirectory",
                     [](const std::string& path) {
                         // The path exists but is no file.
                         fs::create_directory(path);
                         return std::string("directory");
                     }}),
    [](const ::testing::TestParamInfo<UnusableCase>& info) { return std::string(info.param.name); });

TEST_F(DictionaryTest, AReplacementAfterAnUnusableDatabaseWritesAFreshFileAndKeepsTheOldOneAside)
{
    std::ofstream(DatabaseFile(), std::ios::binary) << "garbage, not SQLite";
    dictionary.Open(Base(), messages);
    ASSERT_TRUE(dictionary.InMemory());
    std::string error;
    // While InMemory is true there is no usable file to update, so this call has to write a new
    // one and move the garbage out of its place.
    ASSERT_TRUE(dictionary.ReplaceDictionaries({Heading("EN", "A", "E")}, {Unit("MEV", "E")}, error)) << error;
    EXPECT_FALSE(dictionary.InMemory());
    EXPECT_EQ(ReadBytes(DatabaseFile() + ".damaged"), "garbage, not SQLite");
    EXPECT_FALSE(fs::exists(DatabaseFile() + ".import"));
    dictionary.Close();

    // A separate recorder, since `messages` has already been given to the Open that met the
    // garbage; this one shows that the next run has nothing to report.
    RecordingMessages later;
    TDtMdl next;
    next.Open(Base(), later);
    EXPECT_TRUE(later.shown.empty());
    EXPECT_EQ(next.HeadingList(), std::vector<std::string>{"EN"});
    EXPECT_EQ(next.UnitList("E"), std::vector<std::string>{"MEV"});
}

}  // namespace
}  // namespace tracely
