/*
 * Matches typed words against heading records and ranks the hits. SearchHeadings folds both sides
 * to upper case, drops a record that misses a word, and sorts the positions of the rest by rank;
 * the records themselves stay where they are.
 */
#include "axes/heading_search.h"

#include <algorithm>
#include <sstream>

#include "axes/dictionary_text.h"

namespace tracely {

namespace {

bool isWordChar(char c)
{
    // Accented Latin-1 letters lie above 0x80; the cast is needed because char may be signed.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           static_cast<unsigned char>(c) >= 0x80;
}

// `word` (upper case) occurs in `text` (upper case) where a word of it begins.
bool beginsAWord(const std::string& text, const std::string& word)
{
    // An early hit may lie inside a word, so the search goes on: "MIN" in "ADMIN-MIN" fails at 2,
    // after "D", and succeeds at 6, after "-".
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        if (at == 0 || !isWordChar(text[at - 1])) return true;
    return false;
}

}  // namespace

std::vector<std::size_t> SearchHeadings(const std::vector<THeadingRecord>& records, const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(UpperAscii(text));
    for (std::string w; in >> w;) words.push_back(w);

    std::vector<std::size_t> found;
    if (words.empty()) {
        for (std::size_t i = 0; i < records.size(); ++i) found.push_back(i);
        return found;
    }
    const std::string whole = UpperAscii(TrimBlanks(text));
    std::vector<int> rank(records.size(), 0);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string code = UpperAscii(records[i].Code);
        const std::string expansion = UpperAscii(records[i].Expansion);
        const bool all = std::all_of(words.begin(), words.end(), [&](const std::string& w) {
            return beginsAWord(code, w) || beginsAWord(expansion, w);
        });
        if (!all) continue;
        // Typing "en" ranks the code EN 0, EN-MIN 1, and a record matched only by its expansion 2.
        rank[i] = code == whole ? 0 : code.rfind(words.front(), 0) == 0 ? 1 : 2;
        found.push_back(i);
    }
    // Stability keeps table order among equal ranks.
    std::stable_sort(found.begin(), found.end(), [&](std::size_t a, std::size_t b) { return rank[a] < rank[b]; });
    return found;
}

}  // namespace tracely
