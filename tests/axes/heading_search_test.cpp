// The search dialog's narrowing of the heading list by the typed text.
#include <gtest/gtest.h>

#include "axes/dictionary_fixture.h"
#include "axes/heading_search.h"

namespace tracely {
namespace {

using namespace tracely::testing;

// Built on the first call and returned by reference each time, so an index from SearchHeadings
// refers to the same record in every later call.
const std::vector<THeadingRecord>& Records()
{
    static const std::vector<THeadingRecord> r = {
        Heading("ANG", "G", "A", "TRA", "Angle, laboratory system"),
        Heading("ANG-CM", "G", "A", "TRA", "Angle, c.m. system"),
        Heading("E", "E", "E", "TRA", "Energy of outgoing particle"),
        Heading("EN", "A", "E", "TRA", "Energy of incident projectile"),
        Heading("EN-MAX", "A", "E", "TRA", "Upper limit of incident energy range"),
        Heading("HL", "6", "TIME", "TRA", "Half-life of nuclide"),
        Heading("LEN", "8", "L", "TRA", "Sample length"),
    };
    return r;
}

struct SearchCase {
    const char* name;
    const char* text;
    // Expected codes in the order they are to be offered, not merely as a set.
    std::vector<std::string> codes;
};
// Parameterised cases print their names in the runner's output.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class HeadingSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(HeadingSearchTest, NarrowsByCodeAndByWordsOfTheExpansion)
{
    std::vector<std::string> codes;
    // The search returns positions in the list it was given, not records, so each is turned back
    // into its code here.
    for (std::size_t i : SearchHeadings(Records(), GetParam().text)) codes.push_back(Records()[i].Code);
    EXPECT_EQ(codes, GetParam().codes);
}

// For "en" the exact code EN leads, EN-MAX begins with it, and E follows because its expansion
// starts with "Energy". LEN is left out: "en" lies inside its code, while "cm" finds ANG-CM
// because it starts the part after the hyphen. With two words both must match, so "incident range"
// drops EN, which has only the first.
INSTANTIATE_TEST_SUITE_P(
    Texts, HeadingSearchTest,
    ::testing::Values(
        SearchCase{"EmptyTextKeepsTableOrder", "  ", {"ANG", "ANG-CM", "E", "EN", "EN-MAX", "HL", "LEN"}},
        // The exact code first, then codes beginning with the text, then words of the expansions.
        SearchCase{"ExactCodeThenPrefixThenExpansion", "en", {"EN", "EN-MAX", "E"}},
        SearchCase{"SingleLetterPrefersTheExactCode", "E", {"E", "EN", "EN-MAX"}},
        SearchCase{"PartOfACode", "cm", {"ANG-CM"}},
        SearchCase{"WordStartInTheExpansion", "half", {"HL"}},
        SearchCase{"InsideAWordIsNoMatch", "ngle", {}},
        SearchCase{"EveryWordMustMatch", "incident range", {"EN-MAX"}},
        SearchCase{"PunctuationInTheText", "angle c.m.", {"ANG-CM"}},
        SearchCase{"NothingFound", "neutron", {}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tracely
