/*
 * Tests, measures, formats, splits, trims, replaces and escapes text, keeping no state between
 * calls. Cutting and trimming move string views over the caller's text and copy only the result,
 * while work on widths or unit positions converts to UTF-16 first. The splitting functions build
 * on one another: Split drops empty pieces, SplitAndTrim trims what is left, and SplitAndTrimEx
 * then compares with the null marker. Replacement comes in two kinds, a single pass that does not
 * look at its own output and a repeated search that does.
 */
#include "game/utils/StringUtils.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "game/utils/DeviceZone.h"
#include "game/utils/Utf16.h"

namespace game {

namespace {

// The fraction cut off toward zero, as a 32-bit integer (saturating; NaN gives 0).
std::int32_t wholePart(double v) {
    // The range is tested before the cast because converting a NaN or an out-of-range double to an
    // integer is undefined behaviour.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Pads but never cuts: 7 gives "07", 123 stays "123". The callers pass zero or more; a minus sign
// would land behind the padding.
std::string twoDigits(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string replaceAll(std::string_view text, std::string_view find, std::string_view with) {
    // An empty search text would match at the same position forever.
    if (find.empty()) return std::string(text);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t at = text.find(find, pos);
        if (at == std::string_view::npos) break;
        out.append(text.substr(pos, at - pos));
        out.append(with);
        // Continues behind the match in the source text, so inserted text is not searched again
        // and the loop ends even when the replacement contains the search text. Replacing "aa" by
        // "b" in "aaa" gives "ba".
        pos = at + find.size();
    }
    out.append(text.substr(pos));
    return out;
}

// The second argument is one whole string, not a set of characters: trimming "ab" from "ababc"
// leaves "c", but "bac" stays as it is.
std::string_view trimStart(std::string_view s, std::string_view c) {
    // An empty string would match without shortening the text, and the loop would not end.
    if (c.empty()) return s;
    while (s.size() >= c.size() && s.substr(0, c.size()) == c) s.remove_prefix(c.size());
    return s;
}

std::string_view trimEnd(std::string_view s, std::string_view c) {
    // Same guard as in trimStart: removing nothing would repeat forever.
    if (c.empty()) return s;
    while (s.size() >= c.size() && s.substr(s.size() - c.size()) == c) s.remove_suffix(c.size());
    return s;
}

// Local broken-down time of a Unix time in milliseconds; false when out of range.
bool localTime(double epochMs, std::tm& out) {
    // NaN and infinities must be turned away before the cast to an integer below.
    if (!std::isfinite(epochMs)) return false;
    // Floor puts times before 1970 in the right second: -1 ms belongs to second -1.
    const double secs = std::floor(epochMs / 1000.0);
    if (secs < -8.64e12 || secs > 8.64e12) return false;  // the range a calendar date covers
    return DeviceZone::toLocal(static_cast<std::int64_t>(secs), out);
}

}  // namespace

bool StringUtils::IsNullOrEmpty(OptText text) { return !text || text->empty() || *text == "undefined"; }

// The dereference is reached only for a present text, since IsNullOrEmpty already returns true for
// an absent one.
bool StringUtils::IsEmptyMeaning(OptText text) { return IsNullOrEmpty(text) || *text == "null"; }

// Stops at the first hit; an empty list gives false.
bool StringUtils::IsEmptyMeaningEX(const std::vector<std::optional<std::string>>& texts) {
    for (auto& t : texts)
        if (IsEmptyMeaning(t)) return true;
    return false;
}

bool StringUtils::IsNullOrEmptyEx(const std::vector<std::optional<std::string>>& texts) {
    for (auto& t : texts)
        if (IsNullOrEmpty(t)) return true;
    return false;
}

// The order of the steps shows in the result: "{0} {1}" with the arguments "{1}" and "x" becomes
// "{1} {1}" after step 0 and "x x" after step 1.
std::string StringUtils::FormatArray(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string text(pattern);
    for (std::size_t i = 0; i < args.size(); ++i)
        text = replaceAll(text, "{" + std::to_string(i) + "}", args[i].text());
    return text;
}

std::int32_t StringUtils::GetUnicodeLen(OptText text) {
    if (IsNullOrEmpty(text)) return 0;
    std::int32_t width = 0;
    // Both halves of a surrogate pair are above 255, so a pair counts 4, the same cost
    // GetUnicodeHeadString uses.
    for (char16_t u : Utf16::fromUtf8(*text)) width += u < 256 ? 1 : 2;
    return width;
}

std::string StringUtils::GetUnicodeHeadString(std::string_view text, std::int32_t width) {
    if (width <= 0 || text.empty()) return "";
    // The width of a start grows with its length, so the longest fitting start is found
    // in one forward walk, stepping over surrogate pairs whole.
    const std::u16string units = Utf16::fromUtf8(text);
    const std::size_t limit = static_cast<std::size_t>(width);
    std::size_t take = 0;
    // Width used so far, while take counts units. With width 4 and the text "ab" followed by two
    // wide characters, used runs 1, 2, 4; the next step would reach 6, so three units are kept.
    std::int64_t used = 0;
    while (take < units.size()) {
        // A high surrogate without a low one behind it is taken as a single unit of width 2. The
        // bound on take + 1 keeps the look-ahead inside the text.
        const bool pair = units[take] >= 0xD800 && units[take] <= 0xDBFF && take + 1 < units.size() &&
                          units[take + 1] >= 0xDC00 && units[take + 1] <= 0xDFFF;
        const std::size_t step = pair ? 2 : 1;
        const std::int64_t cost = pair ? 4 : (units[take] < 256 ? 1 : 2);
        if (take + step > limit || used + cost > width) break;
        take += step;
        used += cost;
    }
    return Utf16::toUtf8(std::u16string_view(units).substr(0, take));
}

std::string StringUtils::GetTime(double seconds) {
    // Written as a negated comparison so that NaN also ends here.
    if (!(seconds > 0)) return "00:00:00";
    // 90061.5 seconds give h = 25, so 1 day and 1 hour; the remainders give 1 minute and 1 second,
    // with the half second cut off. The result is "1天 01:01:01".
    const std::int32_t h = wholePart(seconds / 3600);
    const std::int32_t days = h / 24;
    const std::int32_t hours = h % 24;
    const std::int32_t minutes = wholePart(std::fmod(seconds, 3600) / 60);
    const std::int32_t secs = wholePart(std::fmod(seconds, 60));
    std::string out = twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(secs);
    if (days > 0) out = std::to_string(days) + "天 " + out;
    return out;
}

std::string StringUtils::formatDay(double epochMs) {
    std::tm tm{};
    // A time without a calendar date gives this fixed text instead of an error.
    if (!localTime(epochMs, tm)) return "NaN.NaN.NaN";
    // tm_year counts from 1900 and tm_mon from 0. The long long constant keeps the sum from
    // overflowing an int.
    return std::to_string(tm.tm_year + 1900LL) + "." + std::to_string(tm.tm_mon + 1) + "." +
           std::to_string(tm.tm_mday);
}

std::string StringUtils::formatTime(double epochMs) {
    std::tm tm{};
    if (!localTime(epochMs, tm)) return "NaN:NaN:NaN";
    return twoDigits(tm.tm_hour) + ":" + twoDigits(tm.tm_min) + ":" + twoDigits(tm.tm_sec);
}

std::string StringUtils::SecondToString(std::int32_t seconds) {
    const long long s = seconds < 0 ? 0 : seconds;
    // Evaluated left to right, s % 3600 / 60 is the minutes within the hour. 90061 gives
    // "25:01:01", where GetTime would split off a day.
    return twoDigits(s / 3600) + ":" + twoDigits(s % 3600 / 60) + ":" + twoDigits(s % 60);
}

std::string StringUtils::NumToStr(std::int32_t number, std::string_view unit) {
    // Negative numbers also leave here, so -50000 stays "-50000" and the code below sees only
    // positive values.
    if (number < 10000) return std::to_string(number);
    std::string out = std::to_string(number / 10000);
    if (const std::int32_t rest = number % 10000; rest != 0) {
        // rest / 10000 as a decimal fraction without its leading 0: at most four digits,
        // trailing zeros dropped (2340 gives ".234", 5 gives ".0005").
        std::string digits = std::to_string(rest);
        // rest lies between 1 and 9999, so the padding count is never negative, and its nonzero
        // digit stops the loop that drops zeros. 10005 gives "1.0005W".
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        out += "." + digits;
    }
    out += unit;
    return out;
}

std::string StringUtils::FillZero(std::string_view text, std::int32_t length, std::string_view fill) {
    std::string out;
    // Counts missing units, not the length of the fill: "7" to length 3 with "ab" gives "abab7". A
    // text already long enough is returned unchanged.
    for (std::int32_t n = length - Utf16::length(text); n > 0; --n) out += fill;
    out += text;
    return out;
}

std::pair<std::string, std::optional<std::string>> StringUtils::SplitFirst(std::string_view text,
                                                                          std::string_view separator) {
    // Searching for an empty separator would match at 0 and cut off an empty head, so it counts as
    // not found.
    const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    if (at == std::string_view::npos) return {std::string(text), std::nullopt};
    // Later separators stay in the second part: "a b c" gives "a" and "b c".
    return {std::string(text.substr(0, at)), std::string(text.substr(at + separator.size()))};
}

std::vector<std::string> StringUtils::Split(OptText text, std::string_view delimiter) {
    std::vector<std::string> out;
    // "undefined" also gives no pieces, while "null" is split like ordinary text.
    if (IsNullOrEmpty(text)) return out;
    std::string_view rest = *text;
    if (delimiter.empty()) {
        out.emplace_back(rest);
        return out;
    }
    while (!rest.empty()) {
        const std::size_t at = rest.find(delimiter);
        const std::string_view piece = rest.substr(0, at);
        // Leading, trailing and repeated delimiters leave nothing behind: ",,a,,b," gives "a" and
        // "b".
        if (!piece.empty()) out.emplace_back(piece);
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + delimiter.size());
    }
    return out;
}

std::vector<std::string> StringUtils::SplitAndTrim(OptText text, std::string_view delimiter, std::string_view trim) {
    std::vector<std::string> out = Split(text, delimiter);
    // Trimming comes after empty pieces were dropped, so a blank piece survives as "": "a; ;b"
    // gives "a", "" and "b".
    for (auto& piece : out) piece = Trim(piece, trim);
    return out;
}

std::vector<std::optional<std::string>> StringUtils::SplitAndTrimEx(OptText text, std::string_view delimiter,
                                                                    std::string_view trim,
                                                                    std::string_view nullMarker) {
    std::vector<std::optional<std::string>> out;
    for (auto& piece : SplitAndTrim(text, delimiter, trim)) {
        // Compared after trimming, so with the default arguments " - " is absent too.
        if (piece == nullMarker)
            out.emplace_back(std::nullopt);
        else
            out.emplace_back(std::move(piece));
    }
    return out;
}

std::optional<std::vector<std::string>> StringUtils::stringTOInArray(OptText text, std::string_view separator) {
    if (IsEmptyMeaning(text)) return std::nullopt;
    std::vector<std::string> out;
    std::string_view rest = *text;
    if (separator.empty()) {
        out.emplace_back(rest);
        return out;
    }
    while (true) {
        const std::size_t at = rest.find(separator);
        // Added before the end test, so a trailing separator yields a last empty piece: "a b "
        // gives "a", "b" and "".
        out.emplace_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + separator.size());
    }
    return out;
}

std::string StringUtils::Trim(std::string_view text, std::string_view character) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    // U+3000 is removed first and only once. One that lies behind an outer blank is not at the end
    // yet and stays in the result.
    std::string_view s = trimEnd(trimStart(text, kIdeographicSpace), kIdeographicSpace);
    return std::string(trimEnd(trimStart(s, character), character));
}

std::string StringUtils::TrimFirst(std::string_view text, std::string_view character) {
    return std::string(trimStart(text, character));
}

std::string StringUtils::TrimLast(std::string_view text, std::string_view character) {
    return std::string(trimEnd(text, character));
}

std::string StringUtils::replace(std::string_view text, std::string_view find, std::string_view with) {
    if (find.empty()) throw std::invalid_argument("StringUtils::replace: empty search text");
    if (with.find(find) != std::string_view::npos)
        throw std::invalid_argument("StringUtils::replace: replacement contains the search text");
    std::string out(text);
    // Each search starts at the front, so matches formed by a replacement are found too: "ab" to
    // "b" turns "aaab" into "aab", "ab" and finally "b", where onlyReplace stops at "aab".
    for (std::size_t at = out.find(find); at != std::string::npos; at = out.find(find))
        out.replace(at, find.size(), with);
    return out;
}

std::string StringUtils::onlyReplace(std::string_view text, std::string_view find, std::string_view with) {
    return replaceAll(text, find, with);
}

std::string StringUtils::replaceAt(std::string_view text, std::int32_t index, std::string_view with) {
    std::u16string units = Utf16::fromUtf8(text);
    if (index < 0 || static_cast<std::size_t>(index) >= units.size()) return std::string(text);
    // The replacement may have any length; an empty one deletes the unit.
    units.replace(static_cast<std::size_t>(index), 1, Utf16::fromUtf8(with));
    return Utf16::toUtf8(units);
}

bool StringUtils::isWhitespace(std::string_view c) {
    // Compares the whole text, so two blanks together give false.
    return c.empty() || c == " " || c == "\t" || c == "\r" || c == "\n" || c == "\f";
}

std::string StringUtils::escapeHTMLText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is enough: the escaped characters are ASCII, and UTF-8 uses no ASCII byte
    // inside a longer sequence.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\'': out += "&apos;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Reverses escapeHTMLText. "&amp;lt;" comes back as "&lt;", not as "<".
std::string StringUtils::descapeHTMLText(std::string_view text) {
    // "&amp;" last, so the ampersand it yields never starts another entity.
    std::string s = replaceAll(text, "&lt;", "<");
    s = replaceAll(s, "&gt;", ">");
    s = replaceAll(s, "&apos;", "'");
    s = replaceAll(s, "&quot;", "\"");
    return replaceAll(s, "&amp;", "&");
}

std::string StringUtils::ByteArrayToSimpleString(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High nibble first, always two letters from "a" to "p", so the reader needs no separator.
        out += static_cast<char>('a' + (b >> 4));
        out += static_cast<char>('a' + (b & 0x0F));
    }
    return out;
}

std::vector<std::uint8_t> StringUtils::SimpleStringToByteArray(std::string_view text) {
    const std::u16string units = Utf16::fromUtf8(text);
    std::vector<std::uint8_t> out;
    out.reserve(units.size() / 2);
    // Letters outside "a".."p" cannot come from ByteArrayToSimpleString; they wrap to a
    // byte as an 8-bit write would, never fail.
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        // Letters are taken in pairs, and an odd one at the end is ignored. "dp" gives 3 and 15,
        // so 63; "qa" gives 16 and 0, so 256, which wraps to 0.
        const int hi = static_cast<int>(units[i]) - 'a';
        const int lo = static_cast<int>(units[i + 1]) - 'a';
        out.push_back(static_cast<std::uint8_t>((hi * 16 + lo) & 0xFF));
    }
    return out;
}

std::map<std::string, std::string> StringUtils::StringToObj(std::string_view text) {
    std::map<std::string, std::string> out;
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        if (const std::size_t colon = piece.find(':'); colon != std::string_view::npos) {
            std::string_view value = piece.substr(colon + 1);
            // The value ends at a second colon: "a:b:c" stores "b" under "a".
            value = value.substr(0, value.find(':'));
            // A repeated key keeps its last value. Blanks are not trimmed, so "a:1, b:2" has the
            // key " b".
            out[std::string(piece.substr(0, colon))] = std::string(value);
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return out;
}

std::string StringUtils::StrToTxtClick(std::string_view text, std::string_view link, std::string_view colour) {
    std::string out =
        "<a href=\"event:" + escapeHTMLText(link) + "\">" + escapeHTMLText(text) + "</a>";
    // The colour is escaped as well, so a quote in it cannot end the attribute early.
    if (!colour.empty()) out = "<font color=\"" + escapeHTMLText(colour) + "\">" + out + "</font>";
    return out;
}

}  // namespace game
