/*
 * Finds and masks listed words by comparing case-folded copies. Registering fills two lists, the
 * words as given and a folded one sorted longest first; the test and the masking both walk a
 * folded copy of the text and ask matchAt at each character start. Folding keeps the byte count,
 * so an index into the folded copy also fits the original text.
 */
#include "game/manager/SensitiveWordFilter.h"

#include <algorithm>

#include "game/ground/RunningClient.h"

namespace game {

namespace {
// ASCII letters only: folding bytes keeps UTF-8 sequences (all bytes >= 0x80) intact.
std::string fold(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

SensitiveWords& SensitiveWordFilter::list() {
    if (auto* l = ofRunningClient<SensitiveWords>()) return *l;
    static SensitiveWords detached;
    return detached;
}

void SensitiveWordFilter::regSensitiveWords(const std::vector<std::string>& words) {
    SensitiveWords& l = list();
    l.words.clear();
    l.folded.clear();
    for (auto& w : words) {
        if (w.empty()) continue;
        l.words.push_back(w);
        l.folded.push_back(fold(w));
    }
    // This order makes the first hit in matchAt the longest: with "ab" and "abc" listed, "abcd"
    // becomes "***d", not "**cd".
    std::stable_sort(l.folded.begin(), l.folded.end(), [](const std::string& a, const std::string& b) {
        return a.size() > b.size();
    });
    l.folded.erase(std::unique(l.folded.begin(), l.folded.end()), l.folded.end());
}

std::size_t SensitiveWordFilter::matchAt(const std::vector<std::string>& words, std::string_view folded,
                                         std::size_t pos) {
    // Callers keep pos below the text's size, since compare throws past the end; a word longer
    // than what remains simply compares unequal.
    for (auto& w : words)
        if (folded.compare(pos, w.size(), w) == 0) return w.size();
    return 0;
}

bool SensitiveWordFilter::containsBadWords(std::string_view text) {
    const auto& folded = list().folded;
    if (folded.empty()) return false;
    const std::string f = fold(text);
    for (std::size_t i = 0; i < f.size(); ++i)
        if (!continuation(static_cast<unsigned char>(f[i])) && matchAt(folded, f, i) > 0) return true;
    return false;
}

std::string SensitiveWordFilter::replaceSensitiveWord(std::string_view text) {
    const auto& folded = list().folded;
    if (folded.empty()) return std::string(text);
    const std::string f = fold(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < f.size()) {
        // Matches start only on character boundaries.
        std::size_t n = continuation(static_cast<unsigned char>(f[i])) ? 0 : matchAt(folded, f, i);
        if (n == 0) {
            out += text[i++];
            continue;
        }
        // Stars count characters, not bytes: a word of two three-byte characters has n = 6 and
        // gives two stars.
        for (std::size_t k = i; k < i + n; ++k)
            if (!continuation(static_cast<unsigned char>(f[k]))) out += '*';
        i += n;
    }
    return out;
}

}  // namespace game
