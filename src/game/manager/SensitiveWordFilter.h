#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The sensitive-word list (from the table "Sensitive") with a test and a masking
// replace. Latin letters match without regard to case; every character of a found word
// becomes "*". Where words overlap, the longest one starting first wins. Class level.
class SensitiveWordFilter {
public:
    SensitiveWordFilter() = delete;

    // The list becomes `words` (empty words are left out: they would match everywhere).
    static void regSensitiveWords(const std::vector<std::string>& words);
    static bool containsBadWords(std::string_view text);
    static std::string replaceSensitiveWord(std::string_view text);
    static const std::vector<std::string>& words() { return words_; }

private:
    // Length in bytes of the longest word at `pos` of the folded text, or 0.
    static std::size_t matchAt(std::string_view folded, std::size_t pos);
    static inline std::vector<std::string> words_;   // as registered
    static inline std::vector<std::string> folded_;  // folded, longest first
};

}  // namespace game
