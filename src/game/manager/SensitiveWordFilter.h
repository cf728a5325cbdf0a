#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One client's sensitive words: as registered, and folded, longest first.
struct SensitiveWords {
    std::vector<std::string> words;
    std::vector<std::string> folded;
};

// The sensitive-word list (from the table "Sensitive") with a test and a masking
// replace. Latin letters match without regard to case; every character of a found word
// becomes "*". Where words overlap, the longest one starting first wins. Class level:
// thin wrappers over the running client's list (from its context), or over a detached
// one while no client runs.
class SensitiveWordFilter {
public:
    SensitiveWordFilter() = delete;

    static SensitiveWords& list();

    // The list becomes `words` (empty words are left out: they would match everywhere).
    static void regSensitiveWords(const std::vector<std::string>& words);
    static bool containsBadWords(std::string_view text);
    static std::string replaceSensitiveWord(std::string_view text);
    static const std::vector<std::string>& words() { return list().words; }

private:
    // Length in bytes of the longest word at `pos` of the folded text, or 0.
    static std::size_t matchAt(const std::vector<std::string>& words, std::string_view folded, std::size_t pos);
};

}  // namespace game
