/*
 * Turns real numbers into their shortest text and joins lists with commas, working from texts the
 * elements already made.
 */
#include "game/utils/FormatArg.h"

#include <charconv>
#include <cmath>

namespace game {

std::string FormatArg::numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also -0
    char buf[400];
    const double mag = std::fabs(value);
    // Tested on the magnitude, so negative numbers switch notation at the same limits.
    if (mag >= 1e-6 && mag < 1e21) {
        auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        return std::string(buf, r.ptr);
    }
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string s(buf, r.ptr);
    // to_chars pads the exponent to two digits ("1e-07"); drop the padding.
    auto e = s.find('e');
    if (e != std::string::npos && e + 2 < s.size()) {
        // Starts after the "e" and its sign and keeps the last digit: "1e-07" becomes "1e-7", and
        // "1e+21" stays as it is.
        std::size_t digits = e + 2;
        while (digits + 1 < s.size() && s[digits] == '0') s.erase(digits, 1);
    }
    return s;
}

std::string FormatArg::join(const std::vector<FormatArg>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The comma goes before every element but the first, so an empty list gives "".
        if (i) out += ',';
        out += list[i].text_;
    }
    return out;
}

}  // namespace game
