/*
 * Takes a backup file into the dictionary database, for the window and for the command line. Both
 * ways go through ImportDictionary, which reads and checks the whole file before it asks for the
 * tables to be replaced, and fills the counts only after that has worked. They differ in where the
 * outcome goes: to the caller's IMessages, or to stderr and stdout with an exit code.
 */
#include "axes/dictionary_import.h"

#include <QCoreApplication>
#include <cstdio>

#include "axes/dictionary_backup.h"
#include "axes/heading_filter.h"
#include "model/messages.h"
#include "model/service_paths.h"
#include "model/stderr_messages.h"

namespace tracely {

bool ImportDictionary(TDtMdl& dictionary, const std::string& path, TDictionaryImportCounts& counts,
                      std::string& error)
{
    counts = {};
    TDictionaryBackup backup;
    if (!ReadDictionaryBackup(path, backup, error)) return false;
    std::string why;
    if (!dictionary.ReplaceDictionaries(backup.Headings, backup.Units, why)) {
        error = "The file " + path + " was not imported: the dictionary database cannot be changed (" + why +
                "). The dictionary is unchanged.";
        return false;
    }
    counts.Headings = static_cast<int>(backup.Headings.size());
    counts.Units = static_cast<int>(backup.Units.size());
    // Headings that do not pass the filter have been handed to the database all the same, so this
    // number is at most counts.Headings.
    for (const THeadingRecord& h : backup.Headings)
        if (HdTblFilterRecord(h)) ++counts.OfferedHeadings;
    return true;
}

std::string ImportDictionaryReport(const std::string& path, const TDictionaryImportCounts& counts)
{
    return "Dictionary imported from " + path + ": " + std::to_string(counts.Headings) + " data headings (" +
           std::to_string(counts.OfferedHeadings) + " offered for variables) and " + std::to_string(counts.Units) +
           " data units";
}

bool ImportDictionaryFile(TDtMdl& dictionary, const std::string& path, IMessages& messages)
{
    TDictionaryImportCounts counts;
    std::string error;
    if (!ImportDictionary(dictionary, path, counts, error)) {
        messages.ShowError(error);
        return false;
    }
    messages.ShowInfo(ImportDictionaryReport(path, counts));
    return true;
}

int RunImportDictionaryMode(int& argc, char** argv)
{
    // The program name, the option and the file make three.
    if (argc != 3) {
        std::fprintf(stderr, "tracely: --import-dictionary needs exactly one dictionary backup file\n");
        return 1;
    }
    // Copied before the application object exists, because Qt takes the arguments it knows out of
    // argv. It also keeps a reference to argc, which therefore has to outlive app.
    const std::string path = argv[2];
    QCoreApplication app(argc, argv);
    StderrMessages messages;
    TDtMdl dictionary;
    dictionary.Open(BaseDirectory(), messages);
    TDictionaryImportCounts counts;
    std::string error;
    if (!ImportDictionary(dictionary, path, counts, error)) {
        messages.ShowError(error);
        return 1;
    }
    const std::string line = ImportDictionaryReport(path, counts) + " into " + dictionary.DatabasePath() + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace tracely
