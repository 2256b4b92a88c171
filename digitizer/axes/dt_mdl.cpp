#include "axes/dt_mdl.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "axes/dictionary_store.h"
#include "axes/dictionary_text.h"
#include "axes/heading_filter.h"
#include "axes/starter_dictionary.h"
#include "model/file_io.h"
#include "model/messages.h"
#include "model/service_paths.h"

namespace tracely {

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

// The database file named for the SQLite driver as a URI whose bytes outside the plain
// ASCII letters, digits and "/-._~" are escaped as %HH: SQLite turns the escapes back
// into the path's own bytes, so a directory whose name is not UTF-8 (a Latin-1 "é")
// holds the database like any other. A plain name would reach SQLite through a QString
// as UTF-8 and name another file.
QString databaseUri(const std::string& path)
{
    static const char* const hex = "0123456789ABCDEF";
    // An absolute path follows an empty authority ("file:///dir/..."), so that a path
    // beginning with "//" is not taken for a host name.
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return QString::fromLatin1(uri.data(), static_cast<qsizetype>(uri.size()));
}

bool removeFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool fileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(path), ec);
}

QVariant bound(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// Each module has a connection of its own (tests open several side by side).
QString newConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("tracely-dictionary-%1").arg(++counter);
}

bool driverMissing(std::string& error)
{
    if (QSqlDatabase::isDriverAvailable(kDriver)) return false;
    error = "the SQLite driver of Qt (QSQLITE) is not installed";
    return true;
}

// Fills freshly created tables with the starter dictionary, in one transaction.
bool createStarter(QSqlDatabase& db, std::string& error)
{
    if (!db.transaction()) {
        error = ErrorText(db.lastError());
        return false;
    }
    if (CreateDictionaryTables(db, error) && InsertHeadings(db, StarterHeadings(), error) &&
        InsertUnits(db, StarterUnits(), error) && db.commit())
        return true;
    if (error.empty()) error = ErrorText(db.lastError());
    db.rollback();
    return false;
}

// Both tables emptied and refilled; the caller holds the transaction.
bool refill(QSqlDatabase& db, const std::vector<THeadingRecord>& headings, const std::vector<TUnitRecord>& units,
            std::string& error)
{
    QSqlQuery q(db);
    if (!q.exec("DELETE FROM Dictionary024") || !q.exec("DELETE FROM Dictionary025")) {
        error = QueryError(q);
        return false;
    }
    return InsertHeadings(db, headings, error) && InsertUnits(db, units, error);
}

// A usable dictionary database: it passes its integrity check (a file that is no SQLite
// database fails it too) and holds both tables with every field. A database without
// any table is new and gets the starter dictionary.
bool checkOrCreate(QSqlDatabase& db, std::string& error)
{
    {
        QSqlQuery check(db);
        if (!check.exec("PRAGMA quick_check") || !check.next()) {
            error = QueryError(check);
            return false;
        }
        if (const QString verdict = check.value(0).toString(); verdict != "ok") {
            error = "it is damaged (" + verdict.toStdString() + ")";
            return false;
        }
    }
    if (db.tables().isEmpty()) return createStarter(db, error);
    error = MissingDictionaryParts(db);
    return error.empty();
}

}  // namespace

TDtMdl::~TDtMdl() { Close(); }

void TDtMdl::Open(const std::string& baseDir, IMessages& messages)
{
    Close();
    path_ = WithTrailingSlash(baseDir) + kDictionaryFileName;
    std::string error;
    // Frames made before the module was opened fill their lists now.
    if (openFileDatabase(error)) {
        emit DictionaryChanged();
        return;
    }
    messages.ShowError("The dictionary database " + path_ + " cannot be used: " + error +
                       ". The starter dictionary serves this run; importing a dictionary backup file "
                       "replaces the database.");
    std::string ignored;  // a missing driver was the reason reported above
    openStarterInMemory(ignored);
    emit DictionaryChanged();
}

void TDtMdl::Close() { closeConnection(); }

bool TDtMdl::openConnection(const QString& databaseName, std::string& error)
{
    closeConnection();
    if (driverMissing(error)) return false;
    const QString name = newConnectionName();
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        if (databaseName.startsWith(QLatin1String("file:"))) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        db.setDatabaseName(databaseName);
        opened = db.open();
        if (!opened) error = ErrorText(db.lastError());
    }
    if (!opened) {
        QSqlDatabase::removeDatabase(name);
        return false;
    }
    connection_ = name;
    return true;
}

void TDtMdl::closeConnection()
{
    if (connection_.isEmpty()) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    connection_.clear();
    inMemory_ = false;
}

bool TDtMdl::openFileDatabase(std::string& error)
{
    if (IsDirectory(path_)) {
        error = "it is a directory";
        return false;
    }
    if (!openConnection(databaseUri(path_), error)) return false;
    bool usable;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        usable = checkOrCreate(db, error);
    }
    if (!usable) closeConnection();
    return usable;
}

bool TDtMdl::openStarterInMemory(std::string& error)
{
    if (!openConnection(QStringLiteral(":memory:"), error)) return false;
    bool created;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        created = createStarter(db, error);
    }
    if (!created) {
        closeConnection();
        return false;
    }
    inMemory_ = true;
    return true;
}

std::vector<THeadingRecord> TDtMdl::VisibleHeadings() const
{
    std::vector<THeadingRecord> visible;
    if (connection_.isEmpty()) return visible;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM Dictionary024 ORDER BY rowid").arg(kHeadingColumns))) return visible;
    while (q.next()) {
        THeadingRecord r = HeadingFromQuery(q);
        if (!HdTblFilterRecord(r)) continue;
        r.Code = TrimBlanks(r.Code);
        visible.push_back(std::move(r));
    }
    return visible;
}

std::vector<std::string> TDtMdl::HeadingList() const
{
    std::vector<std::string> codes;
    for (THeadingRecord& r : VisibleHeadings()) codes.push_back(std::move(r.Code));
    return codes;
}

bool TDtMdl::FindHeading(const std::string& code, THeadingRecord* found) const
{
    if (connection_.isEmpty()) return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM Dictionary024 WHERE Code = :Code ORDER BY rowid").arg(kHeadingColumns));
    q.bindValue(":Code", bound(code));
    if (!q.exec()) return false;
    while (q.next()) {
        THeadingRecord r = HeadingFromQuery(q);
        if (!HdTblFilterRecord(r)) continue;
        if (found) *found = std::move(r);
        return true;
    }
    return false;
}

std::vector<std::string> TDtMdl::UnitList(const std::string& unitCode) const
{
    std::vector<std::string> codes;
    if (connection_.isEmpty()) return codes;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    bool ok;
    if (unitCode.empty() || unitCode.front() == '*' || unitCode == "S") {
        ok = q.exec("SELECT * FROM Dictionary025");
    } else {
        q.prepare("SELECT Code, Expansion, UnitCode from Dictionary025 where UnitCode = :UnCd");
        q.bindValue(":UnCd", bound(unitCode));
        ok = q.exec();
    }
    if (!ok) return codes;
    while (q.next()) codes.push_back(TrimBlanks(FieldText(q, 0)));
    return codes;
}

bool TDtMdl::UnitExists(const std::string& code) const
{
    if (connection_.isEmpty()) return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare("SELECT Code FROM Dictionary025 WHERE Code = :Code LIMIT 1");
    q.bindValue(":Code", bound(code));
    return q.exec() && q.next();
}

namespace {

int countRows(const QString& connection, const char* sql)
{
    if (connection.isEmpty()) return 0;
    QSqlQuery q(QSqlDatabase::database(connection, false));
    return q.exec(sql) && q.next() ? q.value(0).toInt() : 0;
}

}  // namespace

int TDtMdl::HeadingCount() const { return countRows(connection_, "SELECT COUNT(*) FROM Dictionary024"); }
int TDtMdl::UnitCount() const { return countRows(connection_, "SELECT COUNT(*) FROM Dictionary025"); }

bool TDtMdl::ReplaceDictionaries(const std::vector<THeadingRecord>& headings, const std::vector<TUnitRecord>& units,
                                 std::string& error)
{
    error.clear();
    if (connection_.isEmpty()) {
        error = "the dictionary database is not open";
        return false;
    }
    if (inMemory_ && !path_.empty()) {
        if (!replaceInFreshFile(headings, units, error)) return false;
        emit DictionaryChanged();
        return true;
    }
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        error = ErrorText(db.lastError());
        return false;
    }
    if (!refill(db, headings, units, error) || !db.commit()) {
        if (error.empty()) error = ErrorText(db.lastError());
        db.rollback();
        return false;
    }
    emit DictionaryChanged();
    return true;
}

// The run is on the starter dictionary because the database file could not be used:
// the new dictionary goes into a new file, built beside the old one and put in its
// place only when complete, so that it lasts beyond this run.
bool TDtMdl::replaceInFreshFile(const std::vector<THeadingRecord>& headings, const std::vector<TUnitRecord>& units,
                                std::string& error)
{
    const std::string& target = path_;
    const std::string fresh = target + ".import";
    const std::string damaged = target + ".damaged";
    removeFile(fresh);
    removeFile(fresh + "-journal");
    bool written = false;
    const QString name = newConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        db.setDatabaseName(databaseUri(fresh));
        if (!db.open()) {
            error = ErrorText(db.lastError());
        } else if (db.transaction()) {
            written = CreateDictionaryTables(db, error) && refill(db, headings, units, error) && db.commit();
            if (!written) {
                if (error.empty()) error = ErrorText(db.lastError());
                db.rollback();
            }
        } else {
            error = ErrorText(db.lastError());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!written) {
        removeFile(fresh);
        error = "the new database " + fresh + " cannot be written: " + error;
        return false;
    }
    if (fileExists(target)) {
        removeFile(damaged);
        if (std::rename(target.c_str(), damaged.c_str()) != 0) {
            removeFile(fresh);
            error = "the unusable database " + path_ + " cannot be moved aside";
            return false;
        }
    }
    if (std::rename(fresh.c_str(), target.c_str()) != 0) {
        error = "the new database cannot be renamed to " + path_;
        return false;
    }
    std::string openError;
    if (openFileDatabase(openError)) return true;
    openStarterInMemory(openError);
    error = "the new database " + path_ + " cannot be opened";
    return false;
}

}  // namespace tracely
