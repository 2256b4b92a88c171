/*
 * Holds two constant tables, one of data headings and one of units, built from short rows by two
 * helper functions. A heading and a unit are related through the unit family: the heading row EN
 * names family E, and the unit rows EV, KEV and MEV carry the same E. Each table is created on the
 * first call of its accessor and handed out by const reference, so callers share one copy and
 * cannot change it.
 */
#include "axes/starter_dictionary.h"

namespace tracely {

namespace {

// Code, family, unit family, explanation; every starter heading is in use ("TRA").
THeadingRecord heading(const char* code, const char* family, const char* unitFamily, const char* expansion)
{
    // Sets five fields; anything else in the record keeps the value its own type gives it. The
    // four arguments are all plain strings, so swapped family and unit family would still compile.
    // The order matters because the two code sets overlap: "A" as a family is incident energy, but
    // as a unit family it is angle.
    THeadingRecord r;
    r.Code = code;
    r.FamilyCode = family;
    r.UnitCode = unitFamily;
    r.Expansion = expansion;
    r.StatFlag = "TRA";
    return r;
}

// Fills UnitCode with the family the unit belongs to, not with the unit's own code, which goes
// into Code. This is the same field in which a heading names its unit family, so both sides must
// spell the family alike.
TUnitRecord unit(const char* code, const char* family, const char* expansion)
{
    TUnitRecord r;
    r.Code = code;
    r.UnitCode = family;
    r.Expansion = expansion;
    r.StatFlag = "TRA";
    return r;
}

}  // namespace

// Families: A incident energy, B its uncertainty, C resonance energy, E outgoing and
// level energy, F their uncertainty, G angle, H its uncertainty, * the quantity of the
// reaction; the uncertainties of the data have no family of their own. Unit families:
// E energy, A angle, B cross section, DA per solid angle, DE per energy, DAE both, NO
// no dimension, PC per-cent, TIME, TEM temperature, THK thickness, E/C momentum;
// "*" allows every unit.
const std::vector<THeadingRecord>& StarterHeadings()
{
    // Initialised once, on the first call, which the language makes safe even when several threads
    // arrive together. The rows are in ascending order of code without duplicates; keep that when
    // adding one. A unit family named here needs a row in StarterUnits: TEM is served by K, THK by
    // ATOMS/B and E/C by MEV/C. The exceptions are "*", "*S" and the empty text of MISC, for which
    // no unit row exists.
    static const std::vector<THeadingRecord> headings = {
        heading("ANG", "G", "A", "Angle (laboratory)"),
        heading("ANG-CM", "G", "A", "Angle in the centre-of-mass system"),
        heading("ANG-ERR", "H", "A", "Uncertainty of the angle"),
        heading("ANG-MAX", "G", "A", "Angular range: upper end"),
        heading("ANG-MIN", "G", "A", "Angular range: lower end"),
        heading("COS", "G", "NO", "Cosine of the angle (laboratory)"),
        heading("COS-CM", "G", "NO", "Cosine of the angle, centre of mass"),
        heading("DATA", "*", "*", "Value of the quantity given under REACTION"),
        heading("DATA-CM", "*", "*", "The REACTION quantity in the centre-of-mass system"),
        heading("DATA-ERR", "", "*", "Uncertainty of the value, explained under ERR-ANALYS"),
        heading("DATA-ERR1", "", "*", "First partial uncertainty of the value"),
        heading("DATA-ERR2", "", "*", "Second partial uncertainty of the value"),
        heading("DATA-MAX", "*", "*", "Upper bound of the REACTION quantity"),
        heading("DATA-MIN", "*", "*", "Lower bound of the REACTION quantity"),
        heading("E", "E", "E", "Energy of the outgoing particle (laboratory)"),
        heading("E-CM", "E", "E", "Outgoing particle energy, centre of mass"),
        heading("E-ERR", "F", "E", "Uncertainty of the outgoing particle energy"),
        heading("E-EXC", "E", "E", "Excitation energy"),
        heading("E-LVL", "E", "E", "Energy of the excited level"),
        heading("E-LVL-ERR", "F", "E", "Uncertainty of the level energy"),
        heading("E-MAX", "E", "E", "Outgoing energy range: upper end"),
        heading("E-MIN", "E", "E", "Outgoing energy range: lower end"),
        heading("ELEMENT", "I", "NO", "Atomic number Z of the element"),
        heading("EN", "A", "E", "Energy of the incident projectile (laboratory)"),
        heading("EN-CM", "A", "E", "Incident energy in the centre-of-mass system"),
        heading("EN-ERR", "B", "E", "Uncertainty of the incident energy"),
        heading("EN-MAX", "A", "E", "Incident energy range: upper end"),
        heading("EN-MEAN", "A", "E", "Mean incident energy of a spectrum"),
        heading("EN-MIN", "A", "E", "Incident energy range: lower end"),
        heading("EN-RES", "C", "E", "Energy of a resonance"),
        heading("EN-RSL", "B", "E", "Resolution of the incident energy"),
        heading("ERR-1", "", "*", "First partial uncertainty, explained under ERR-ANALYS"),
        heading("ERR-2", "", "*", "Second partial uncertainty, explained under ERR-ANALYS"),
        heading("ERR-DIG", "", "*", "Uncertainty from digitizing the figure"),
        heading("ERR-S", "", "*", "Statistical uncertainty"),
        heading("ERR-SYS", "", "*", "Systematic uncertainty, all parts together"),
        heading("ERR-T", "", "*", "Total uncertainty"),
        heading("FLAG", "Z", "NO", "Flag, explained under FLAG"),
        heading("HL", "6", "TIME", "Half-life of the nuclide"),
        heading("KT", "A", "E", "Temperature of a spectrum, as an energy"),
        heading("MASS", "J", "NO", "Mass number A of the nuclide"),
        heading("MISC", "", "", "Other information, explained under MISC-COL"),
        heading("MOM", "M", "E/C", "Momentum of the incident projectile"),
        heading("MONIT", "", "*S", "Value used for normalization (see MONITOR)"),
        heading("MONIT-ERR", "", "*S", "Uncertainty of the normalization value"),
        heading("NUMBER", "N", "NO", "Number of a fitted coefficient"),
        heading("Q-VAL", "E", "E", "Q-value of the reaction"),
        heading("TEMP", "8", "TEM", "Temperature of the sample"),
        heading("THICKNESS", "K", "THK", "Thickness of the sample"),
    };
    // The reference stays valid until static objects are destroyed at program exit.
    return headings;
}

const std::vector<TUnitRecord>& StarterUnits()
{
    // Built once like the headings, and also ascending by code without duplicates. Families B, DA,
    // DE, DAE and PC are named by no heading row, so their units are reached only through headings
    // with "*", such as DATA. Several units may share a family: MB and NB both belong to B.
    static const std::vector<TUnitRecord> units = {
        unit("ADEG", "A", "degrees of arc"),
        unit("ARB-UNITS", "NO", "arbitrary units"),
        unit("ATOMS/B", "THK", "atoms per barn"),
        unit("B", "B", "barn"),
        unit("B/EV", "DE", "barn per eV"),
        unit("B/MEV", "DE", "barn per MeV"),
        unit("B/SR", "DA", "barn per steradian"),
        unit("B/SR/MEV", "DAE", "barn per steradian and MeV"),
        unit("D", "TIME", "day"),
        unit("EV", "E", "electron volt"),
        unit("GEV", "E", "giga-electron volt"),
        unit("HR", "TIME", "hour"),
        unit("K", "TEM", "kelvin"),
        unit("KEV", "E", "kilo-electron volt"),
        unit("MB", "B", "millibarn"),
        unit("MB/MEV", "DE", "millibarn per MeV"),
        unit("MB/SR", "DA", "millibarn per steradian"),
        unit("MB/SR/MEV", "DAE", "millibarn per steradian and MeV"),
        unit("MEV", "E", "mega-electron volt"),
        unit("MEV/C", "E/C", "MeV over the speed of light"),
        unit("MICRO-B", "B", "microbarn"),
        unit("MILLI-EV", "E", "milli-electron volt"),
        unit("MIN", "TIME", "minute"),
        unit("MSEC", "TIME", "millisecond"),
        unit("MU-B/SR", "DA", "microbarn per steradian"),
        unit("NB", "B", "nanobarn"),
        unit("NO-DIM", "NO", "no dimension"),
        unit("NSEC", "TIME", "nanosecond"),
        unit("PER-CENT", "PC", "per cent"),
        unit("SEC", "TIME", "second"),
        unit("YR", "TIME", "year"),
    };
    return units;
}

}  // namespace tracely
