#pragma once
// Process-wide settings of the digitizer, read from and written to the settings file
// "TracelyWzrd.Ini" in the base directory, and the precision sets of the table editor.
#include <cstdint>
#include <string>

#include "model/one_based.h"
#include "model/records.h"

namespace tracely {

class TDigitizerSession;

// How the table editor writes one column's numbers (FormatNumber).
struct PrecisionSet {
    bool ExpForm = false;      // exponent form; never stored in the settings file
    std::int32_t Decimal = 5;  // digits after the point in fixed form
    bool EraseZero = true;     // drop trailing zeros in fixed form
    double MaxFixed = 999;     // largest magnitude kept in fixed form
    double MinFixed = 0.01;    // smallest magnitude kept in fixed form
    std::int32_t Mean = 6;     // significant digits in exponent form
    bool EraseZeroExp = true;  // drop trailing zeros of the mantissa in exponent form
    std::int32_t DigitAfterE = 2;  // minimum number of exponent digits
    bool operator==(const PrecisionSet&) const = default;
};

inline constexpr int kColumnPrecisionSets = 18;

// Every key of the settings file but "BMPFiles" (the picture directory, kept with the
// service paths) and "File Name" (the session's project file name).
struct TSettings {
    std::string ImageName;            // [Project] Image Name: last picture of "New from File"
    std::uint8_t SizeLen = 9;         // [Sets] Size_len: side of a magnifier cell (screen pixels)
    std::uint8_t QntLen = 12;         // [Sets] Qnt_len: magnifier radius (image pixels)
    std::int32_t PointSize = 4;       // [Sets] Point Size: arm length of the marks
    std::uint8_t CursorType = 0;      // [Sets] Cursor type: kept and written back only
    double ZoomFactor = 3.0;          // [Sets] Zoom Factor: kept and written back only
    TColor LastPointColor = 0xFF00FF; // [Sets] Last Point Color (magenta)
    std::int32_t MainWidth = 1055;    // [Options] Main window width
    std::int32_t MainHeight = 675;    // [Options] Main window height
    bool MainMaximized = false;       // [Options] Main window maximized
    PrecisionSet DefaultPrecision = DefaultSet();       // [Precision]
    OneBased<PrecisionSet, kColumnPrecisionSets> ColumnPrecision;  // [Prec_Def_1..18]

    static PrecisionSet DefaultSet()
    {
        PrecisionSet s;
        s.MinFixed = 0.1;
        return s;
    }
    bool operator==(const TSettings&) const = default;
};

// Reads the settings file of the base directory into the session: fills the service
// paths, reads every key (defaults for missing or unreadable ones), creates the service
// directories and clears the diagnostic list. `baseDir` ends with "/".
void LoadSettings(TDigitizerSession& session, const std::string& baseDir);
// The same with the base directory of this installation (BaseDirectory()).
void LoadSettings(TDigitizerSession& session);

// Writes every key with the values the session holds, in the order of the settings
// table; other keys already in the file stay as they are. "Digit after E" is never
// written. Returns false (after an "ERROR" box) when the file cannot be written.
bool SaveSettings(TDigitizerSession& session);

}  // namespace tracely
