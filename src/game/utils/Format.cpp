/*
 * Expands numbered placeholders in a single pass over the pattern. FormatList() copies the literal
 * text between braces and passes each placeholder's content to readIndex(), whose result picks the
 * argument. Malformed braces throw, while an odd index only falls back to 0 or inserts nothing.
 */
#include "game/utils/Format.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace game {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The placeholder's index: the text read as a decimal number with its fraction cut
// off; empty or not a number reads 0. Negative or huge values come back as -1 (no
// argument can match them).
long long readIndex(std::string_view piece) {
    while (!piece.empty() && isBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && isBlank(piece.back())) piece.remove_suffix(1);
    // This is what makes "{}" mean argument 0.
    if (piece.empty()) return 0;
    // Only a plain decimal number: optional sign, digits, optional fraction, optional exponent.
    std::size_t i = 0;
    if (piece[i] == '+' || piece[i] == '-') ++i;
    // Counts digits on both sides of the point, so "5." and ".5" are numbers but a lone "." is
    // not.
    std::size_t digits = 0;
    while (i < piece.size() && piece[i] >= '0' && piece[i] <= '9') ++i, ++digits;
    if (i < piece.size() && piece[i] == '.') {
        ++i;
        while (i < piece.size() && piece[i] >= '0' && piece[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < piece.size() && (piece[i] == 'e' || piece[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < piece.size() && (piece[j] == '+' || piece[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < piece.size() && piece[j] >= '0' && piece[j] <= '9') ++j, ++expDigits;
        // An exponent mark needs digits after it, so "1e" reads 0.
        if (expDigits == 0) return 0;
        i = j;
    }
    // Leftover characters disqualify the whole text: "1x" reads 0, not 1.
    if (i != piece.size()) return 0;
    // strtod needs a terminated string, which a view into the pattern does not provide.
    const std::string text(piece);
    const double value = std::trunc(std::strtod(text.c_str(), nullptr));
    // Rejecting large values before the cast keeps it defined. "1e999" becomes infinity and gives
    // -1, while "-0.5" is cut to zero and gives 0.
    if (!std::isfinite(value) || value < 0 || value > 1e9) return value == 0 ? 0 : -1;
    return static_cast<long long>(value);
}

}  // namespace

std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    if (pattern.empty()) return out;
    bool inside = false;
    // Start of the text not yet consumed: a literal outside braces, an index inside them. With
    // arguments x and y, "a{1}b" copies "a", inserts y and leaves "b" for the final append.
    std::size_t boundary = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (!inside) {
            if (c == '{') {
                out.append(pattern.substr(boundary, i - boundary));
                inside = true;
                boundary = i + 1;
            } else if (c == '}') {
                throw FormatError();
            }
        } else {
            if (c == '}') {
                const long long index = readIndex(pattern.substr(boundary, i - boundary));
                // The sign is tested before the cast, since -1 would turn into a huge unsigned
                // index.
                if (index >= 0 && static_cast<std::size_t>(index) < args.size())
                    out += args[static_cast<std::size_t>(index)].text();
                inside = false;
                boundary = i + 1;
            } else if (c == '{') {
                throw FormatError();
            }
        }
    }
    if (inside) throw FormatError();
    out.append(pattern.substr(boundary));
    return out;
}

}  // namespace game
