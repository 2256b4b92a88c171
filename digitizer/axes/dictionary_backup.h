#pragma once
// Reading the IAEA's EXFOR dictionary backup file (as distributed with the EXFOR checking
// programs): an index of the dictionaries with their field formats and code counts,
// then one fixed-column line per code. Only dictionaries 24 (data headings) and 25
// (data units) are kept.
#include <istream>
#include <string>
#include <vector>

#include "axes/dt_mdl.h"

namespace tracely {

struct TDictionaryBackup {
    std::vector<THeadingRecord> Headings;  // in file order
    std::vector<TUnitRecord> Units;
};

// Longest line and most codes of one dictionary the reader accepts: bounds that a
// damaged file cannot move (the IAEA file has lines of 126 characters and some hundred
// codes per dictionary).
inline constexpr std::size_t kMaxBackupLineLength = 4096;
inline constexpr std::size_t kMaxBackupCodes = 100000;

// Reads the file; on failure `error` says, in the user's terms, why the file is not a
// dictionary backup file or where it is damaged, and `backup` is left empty.
bool ReadDictionaryBackup(const std::string& path, TDictionaryBackup& backup, std::string& error);
// The same on a stream; the error does not name a file.
bool ParseDictionaryBackup(std::istream& in, TDictionaryBackup& backup, std::string& error);

}  // namespace tracely
