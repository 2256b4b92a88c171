#pragma once
// Importing the IAEA's dictionary backup file into the dictionary database: by the
// window's menu entry and by "tracely --import-dictionary FILE".
#include <string>

#include "axes/dt_mdl.h"

namespace tracely {

class IMessages;

struct TDictionaryImportCounts {
    int Headings = 0;         // records of dictionary 24 read
    int Units = 0;            // records of dictionary 25 read
    int OfferedHeadings = 0;  // of the headings, those the heading boxes offer
};

// Reads `path` and replaces both tables in one transaction. On failure `error` is the
// message for the user and the dictionary is unchanged.
bool ImportDictionary(TDtMdl& dictionary, const std::string& path, TDictionaryImportCounts& counts,
                      std::string& error);

// The counts as the user is told them.
std::string ImportDictionaryReport(const std::string& path, const TDictionaryImportCounts& counts);

// For the window: the counts in an "INFORMATION" box, a refusal in an "ERROR" box. The
// heading frames refill their lists themselves (TDtMdl::DictionaryChanged).
bool ImportDictionaryFile(TDtMdl& dictionary, const std::string& path, IMessages& messages);

// "tracely --import-dictionary FILE" (argv[1] is the option): opens the dictionary of
// the base directory, imports, prints the counts; 0 after success, 1 otherwise. Creates
// the core application object itself.
int RunImportDictionaryMode(int& argc, char** argv);

}  // namespace tracely
