/*
 * Carries dictionary records between the model's Latin-1 strings and two SQLite tables.
 * CreateDictionaryTables lays out the tables and MissingDictionaryParts checks an existing
 * database for them; after either, the insert functions append rows and HeadingFromQuery turns
 * result rows back into records. Nothing here begins a transaction, so after a failed insert the
 * earlier rows stay unless the caller rolls back. The functions that return bool fill `error` on
 * failure and leave it untouched on success.
 */
#include "axes/dictionary_store.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace tracely {

namespace {

// Field names and declared widths of the two tables. SQLite does not hold texts to the
// widths; they document the EXFOR field sizes.
const char* const kCreateHeadings =
    "CREATE TABLE Dictionary024 (Code CHAR(10), DataType CHAR(1), DataSubtype CHAR(1), "
    "FamilyCode CHAR(1), PlottingFlags CHAR(7), UnitCode CHAR(4), UseFlag CHAR(1), "
    "Expansion CHAR(55), statFlag CHAR(3))";
const char* const kCreateUnits =
    "CREATE TABLE Dictionary025 (Code CHAR(10), DateUp VARCHAR(6), statFlag CHAR(3), "
    "Expansion CHAR(35), UnitCode CHAR(4), Factor CHAR(11), SortCode CHAR(3), LongNotes TEXT)";

// MissingDictionaryParts looks for these names, so a column added to a CREATE statement above
// belongs here too; otherwise a database without it passes the check.
const QStringList kHeadingFields = {"Code",     "DataType",  "DataSubtype", "FamilyCode", "PlottingFlags",
                                    "UnitCode", "UseFlag",   "Expansion",   "statFlag"};
const QStringList kUnitFields = {"Code",     "DateUp", "statFlag", "Expansion",
                                 "UnitCode", "Factor", "SortCode", "LongNotes"};

// One byte becomes one character: 0xE9 is bound as U+00E9, and FieldText turns it back into 0xE9.
QVariant bound(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

bool run(QSqlDatabase& db, const char* sql, std::string& error)
{
    QSqlQuery q(db);
    if (q.exec(QString::fromLatin1(sql))) return true;
    error = QueryError(q);
    return false;
}

}  // namespace

const char* const kHeadingColumns =
    "Code, FamilyCode, UnitCode, Expansion, statFlag, DataType, DataSubtype, PlottingFlags, UseFlag";

std::string FieldText(const QSqlQuery& query, int index)
{
    const QVariant v = query.value(index);
    if (v.isNull()) return {};
    // Characters above U+00FF have no Latin-1 byte and do not survive this step.
    return v.toString().toLatin1().toStdString();
}

std::string ErrorText(const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    // Blank text counts as none, and the last fallback keeps the result from being empty: callers
    // take an empty error string to mean that no reason was given yet.
    if (text.isEmpty()) text = error.driverText().trimmed();
    if (text.isEmpty()) text = QStringLiteral("unknown database error");
    return text.toStdString();
}

std::string QueryError(const QSqlQuery& query) { return ErrorText(query.lastError()); }

THeadingRecord HeadingFromQuery(const QSqlQuery& q)
{
    THeadingRecord r;
    // The numbers are positions in kHeadingColumns, not in the table: FamilyCode is 1 here but
    // fourth in the CREATE statement, so a query with SELECT * would mix up the fields.
    r.Code = FieldText(q, 0);
    r.FamilyCode = FieldText(q, 1);
    r.UnitCode = FieldText(q, 2);
    r.Expansion = FieldText(q, 3);
    r.StatFlag = FieldText(q, 4);
    r.DataType = FieldText(q, 5);
    r.DataSubtype = FieldText(q, 6);
    r.PlottingFlags = FieldText(q, 7);
    r.UseFlag = FieldText(q, 8);
    return r;
}

bool CreateDictionaryTables(QSqlDatabase& db, std::string& error)
{
    // A failure of the first statement skips the second. SQLite can roll back CREATE TABLE, so a
    // caller's transaction covers both.
    return run(db, kCreateHeadings, error) && run(db, kCreateUnits, error);
}

std::string MissingDictionaryParts(QSqlDatabase& db)
{
    const QStringList tables = db.tables();
    for (const auto& [table, fields] : {std::pair{QStringLiteral("Dictionary024"), &kHeadingFields},
                                        std::pair{QStringLiteral("Dictionary025"), &kUnitFields}}) {
        // This match is case-sensitive, unlike QSqlRecord::indexOf below. The first gap ends the
        // check, so the text names one part only.
        if (!tables.contains(table)) return "it has no table " + table.toStdString();
        const QSqlRecord columns = db.record(table);
        for (const QString& field : *fields)
            if (columns.indexOf(field) < 0)
                return "its table " + table.toStdString() + " has no field " + field.toStdString();
    }
    return {};
}

bool InsertHeadings(QSqlDatabase& db, const std::vector<THeadingRecord>& headings, std::string& error)
{
    QSqlQuery q(db);
    if (!q.prepare("INSERT INTO Dictionary024 (Code, DataType, DataSubtype, FamilyCode, PlottingFlags, "
                   "UnitCode, UseFlag, Expansion, statFlag) VALUES (:Code, :DataType, :DataSubtype, "
                   ":FamilyCode, :PlottingFlags, :UnitCode, :UseFlag, :Expansion, :statFlag)")) {
        error = QueryError(q);
        return false;
    }
    for (const THeadingRecord& r : headings) {
        q.bindValue(":Code", bound(r.Code));
        q.bindValue(":DataType", bound(r.DataType));
        q.bindValue(":DataSubtype", bound(r.DataSubtype));
        q.bindValue(":FamilyCode", bound(r.FamilyCode));
        q.bindValue(":PlottingFlags", bound(r.PlottingFlags));
        q.bindValue(":UnitCode", bound(r.UnitCode));
        q.bindValue(":UseFlag", bound(r.UseFlag));
        q.bindValue(":Expansion", bound(r.Expansion));
        q.bindValue(":statFlag", bound(r.StatFlag));
        if (!q.exec()) {
            error = QueryError(q);
            return false;
        }
    }
    return true;
}

bool InsertUnits(QSqlDatabase& db, const std::vector<TUnitRecord>& units, std::string& error)
{
    QSqlQuery q(db);
    if (!q.prepare("INSERT INTO Dictionary025 (Code, DateUp, statFlag, Expansion, UnitCode, Factor, "
                   "SortCode, LongNotes) VALUES (:Code, :DateUp, :statFlag, :Expansion, :UnitCode, "
                   ":Factor, :SortCode, :LongNotes)")) {
        error = QueryError(q);
        return false;
    }
    // The statement keeps its values between runs, so each pass binds every placeholder, LongNotes
    // included: without the null, a unit without notes would take over the notes of the unit
    // before it.
    for (const TUnitRecord& r : units) {
        q.bindValue(":Code", bound(r.Code));
        q.bindValue(":DateUp", bound(r.DateUp));
        q.bindValue(":statFlag", bound(r.StatFlag));
        q.bindValue(":Expansion", bound(r.Expansion));
        q.bindValue(":UnitCode", bound(r.UnitCode));
        q.bindValue(":Factor", bound(r.Factor));
        q.bindValue(":SortCode", bound(r.SortCode));
        // The notes are a memo field: null when there are none.
        q.bindValue(":LongNotes", r.LongNotes.empty() ? QVariant() : bound(r.LongNotes));
        if (!q.exec()) {
            error = QueryError(q);
            return false;
        }
    }
    return true;
}

}  // namespace tracely
