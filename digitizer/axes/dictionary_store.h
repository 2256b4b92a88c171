#pragma once
// The two dictionary tables in an SQLite database: their schema, the check that a
// database holds them, and reading and writing their records. Every value reaches SQL
// as a bound parameter.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <string>
#include <vector>

#include "axes/dt_mdl.h"

namespace tracely {

// Creates both tables (they must not exist yet).
bool CreateDictionaryTables(QSqlDatabase& db, std::string& error);

// Empty when the database holds both tables with every field; else what is missing.
std::string MissingDictionaryParts(QSqlDatabase& db);

// Appends the records to the tables, in order (table order is insertion order).
bool InsertHeadings(QSqlDatabase& db, const std::vector<THeadingRecord>& headings, std::string& error);
bool InsertUnits(QSqlDatabase& db, const std::vector<TUnitRecord>& units, std::string& error);

// The columns of Dictionary024 in the order HeadingFromQuery reads them.
extern const char* const kHeadingColumns;
THeadingRecord HeadingFromQuery(const QSqlQuery& query);

// A field's text as the model keeps it (Latin-1 bytes); a null field is empty.
std::string FieldText(const QSqlQuery& query, int index);

// The text of an error for messages: SQLite's own words when it gave any.
std::string ErrorText(const QSqlError& error);
std::string QueryError(const QSqlQuery& query);

}  // namespace tracely
