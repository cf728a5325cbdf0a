/*
 * Turns cell text into numbers and compares cells whose kinds may differ. toNumber checks the
 * whole text against a decimal grammar before parsing it, so a partly numeric text is refused
 * rather than read up to the bad character. toInt32 and looseEquals both rest on it but treat a
 * refusal differently: the first yields 0, the second reports no match.
 */
#include "game/model/csvData/CsvValue.h"

#include <charconv>
#include <cmath>

#include "game/utils/MathUtils.h"

namespace game {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string CsvValue::toString() const {
    switch (kind()) {
        case Kind::Int: return std::to_string(int_);
        case Kind::Text: return std::string(asText());
        default: return "null";
    }
}

std::optional<double> CsvValue::toNumber(std::string_view text) {
    std::string_view s = trim(text);
    if (s.empty()) return 0.0;
    // Decimal literal only: [sign] digits [. digits] [exponent], or [sign] . digits ...
    std::size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }
    std::size_t start = i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    // A lone sign or point has no digits and is refused, while "5." and ".5" each have one and
    // pass.
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        std::size_t ed = e;
        while (e < s.size() && isDigit(s[e])) ++e;
        if (e == ed) return std::nullopt;
        i = e;
    }
    if (i != s.size()) return std::nullopt;
    double v = 0;
    // The sign is left out because from_chars does not accept a leading plus; a minus is put back
    // on return.
    std::string_view body = s.substr(start);
    // Declared out here because body may view it until from_chars has run.
    std::string tmp;
    if (!body.empty() && body.front() == '.') {
        // from_chars wants a digit first
        tmp = "0";
        tmp += body;
        body = tmp;
    }
    auto r = std::from_chars(body.data(), body.data() + body.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow reads as infinity, underflow as zero, as a number literal would.
        bool tiny = body.find_first_of("eE") != std::string_view::npos &&
                    body.find('-', body.find_first_of("eE")) != std::string_view::npos;
        v = tiny ? 0.0 : HUGE_VAL;
    } else if (r.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -v : v;
}

std::int32_t CsvValue::toInt32(std::string_view text) {
    // Fast path: plain digits that fit without wrapping.
    std::size_t n = text.size();
    // Nine digits reach at most 999999999, so v cannot overflow; "-", " 7" or "1.5" drop through
    // to toNumber.
    if (n > 0 && n <= 9) {
        std::size_t i = text[0] == '-' ? 1 : 0;
        if (i < n) {
            std::int32_t v = 0;
            for (; i < n && isDigit(text[i]); ++i) v = v * 10 + (text[i] - '0');
            if (i == n) return text[0] == '-' ? -v : v;
        }
    }
    auto d = toNumber(text);
    return d ? MathUtils::ToInt32(*d) : 0;
}

bool CsvValue::looseEquals(const CsvValue& a, const CsvValue& b) {
    if (a.isNone() || b.isNone()) return false;
    // Two texts compare byte for byte, so "1.0" and "1" differ, though each equals the integer 1
    // below.
    if (a.kind() == b.kind()) return a.isInt() ? a.int_ == b.int_ : a.asText() == b.asText();
    const CsvValue& text = a.isText() ? a : b;
    const CsvValue& num = a.isText() ? b : a;
    auto d = toNumber(text.asText());
    // A double holds every 32-bit integer exactly, so the cast loses nothing.
    return d && *d == double(num.int_);
}

}  // namespace game
