/*
 * Loads six headings and five units into a dictionary opened on the caller's directory, and reads
 * combo boxes back as string lists. The records tie together by family: a heading's UnitCode names
 * the unit family whose members the frame offers for it. The tests compare lists in exactly the
 * order given here, so reordering or adding a record changes their expected values.
 */
#pragma once
// A small dictionary in a temporary base directory for the heading frame and search
// dialog tests.
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "axes/dt_mdl.h"
#include "model/messages.h"

namespace tracely::testing {

// unitFamily lands in UnitCode, the field WidgetUnit fills too; "E" on EN therefore pairs it with
// MEV and KEV.
inline THeadingRecord WidgetHeading(const char* code, const char* family, const char* unitFamily,
                                    const char* expansion)
{
    THeadingRecord r;
    r.Code = code;
    r.FamilyCode = family;
    r.UnitCode = unitFamily;
    r.Expansion = expansion;
    r.StatFlag = "TRA";
    return r;
}

inline TUnitRecord WidgetUnit(const char* code, const char* family)
{
    TUnitRecord r;
    r.Code = code;
    r.UnitCode = family;
    r.StatFlag = "TRA";
    return r;
}

// EN, DATA, ANG, TEMP, HL visible (EN-ERR hidden); units of four families.
inline void FillWidgetDictionary(TDtMdl& dictionary, const QTemporaryDir& dir, IMessages& messages)
{
    dictionary.Open(dir.path().toStdString(), messages);
    std::string error;
    const bool ok = dictionary.ReplaceDictionaries(
        {WidgetHeading("EN", "A", "E", "Incident energy"), WidgetHeading("DATA", "*", "*", "The reaction quantity"),
         WidgetHeading("EN-ERR", "B", "E", "Incident energy uncertainty"),
         WidgetHeading("ANG", "G", "A", "Angle of emission"), WidgetHeading("TEMP", "8", "TEM", "Sample temperature"),
         WidgetHeading("HL", "6", "TIME", "Half-life")},
        {WidgetUnit("MEV", "E"), WidgetUnit("ADEG", "A"), WidgetUnit("KEV", "E"), WidgetUnit("K", "TEM"),
         WidgetUnit("MB", "B")},
        error);
    // By default a failed QVERIFY2 returns from this helper only, and the caller's init runs on.
    QVERIFY2(ok, error.c_str());
}

inline QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

}  // namespace tracely::testing
