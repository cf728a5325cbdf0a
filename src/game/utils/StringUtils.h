#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/utils/FormatArg.h"

namespace game {

// Text helpers. Texts are UTF-8; every length, position and width counts UTF-16 units.
// A parameter of type OptText may be absent (std::nullopt).
class StringUtils {
public:
    using OptText = std::optional<std::string_view>;

    // True for an absent text, "" or exactly "undefined" ("null" is not empty here).
    static bool IsNullOrEmpty(OptText text);
    static bool NotEmpty(OptText text) { return !IsNullOrEmpty(text); }
    // True for an absent text, "", "null" or "undefined".
    static bool IsEmptyMeaning(OptText text);
    // True when any element passes IsEmptyMeaning / IsNullOrEmpty.
    static bool IsEmptyMeaningEX(const std::vector<std::optional<std::string>>& texts);
    static bool IsNullOrEmptyEx(const std::vector<std::optional<std::string>>& texts);

    // Fills "{0}", "{1}", ... in turn: step i replaces every "{i}" of the text so far by
    // argument i, so a placeholder brought in by an earlier argument is filled by a later
    // step. Placeholders without an argument, and other braces, stay as they are.
    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        return FormatArray(pattern, std::vector<FormatArg>{FormatArg(args)...});
    }
    static std::string FormatArray(std::string_view pattern, const std::vector<FormatArg>& args);

    // Display width: 1 per unit below 256, 2 per other unit; 0 for an empty text.
    static std::int32_t GetUnicodeLen(OptText text);
    // The longest start of at most `width` units whose display width is at most `width`.
    // A surrogate pair is never cut in half.
    static std::string GetUnicodeHeadString(std::string_view text, std::int32_t width);

    // "hh:mm:ss", preceded by "<days>天 " from one day on; "00:00:00" for 0 or less.
    static std::string GetTime(double seconds);
    // Local calendar date of a Unix time in milliseconds: "2014.10.24" style, no padding.
    static std::string formatDay(double epochMs);
    // Local "hh:mm:ss" of a Unix time in milliseconds.
    static std::string formatTime(double epochMs);
    // "hh:mm:ss" with hours not split into days (at least two digits); below 0 counts as 0.
    static std::string SecondToString(std::int32_t seconds);
    // 12340 gives "1.234W"; below 10000 the number itself.
    static std::string NumToStr(std::int32_t number, std::string_view unit = "W");

    // Puts `fill` in front once for each unit the text lacks to reach `length`.
    static std::string FillZero(std::string_view text, std::int32_t length, std::string_view fill = "0");

    // Text before and after the first separator; without one, the text and nullopt.
    static std::pair<std::string, std::optional<std::string>> SplitFirst(std::string_view text,
                                                                        std::string_view separator = " ");
    // Pieces between runs of the delimiter, never an empty piece.
    static std::vector<std::string> Split(OptText text, std::string_view delimiter = " ");
    static std::vector<std::string> SplitAndTrim(OptText text, std::string_view delimiter = ";",
                                                 std::string_view trim = " ");
    // As SplitAndTrim; a piece equal to the null marker is absent.
    static std::vector<std::optional<std::string>> SplitAndTrimEx(OptText text, std::string_view delimiter = ";",
                                                                  std::string_view trim = " ",
                                                                  std::string_view nullMarker = "-");
    // Cut at every separator, empty pieces kept; nullopt for an IsEmptyMeaning text.
    static std::optional<std::vector<std::string>> stringTOInArray(OptText text, std::string_view separator = " ");

    // Removes U+3000 from both ends, then the character from both ends.
    static std::string Trim(std::string_view text, std::string_view character = " ");
    static std::string TrimFirst(std::string_view text, std::string_view character = " ");
    static std::string TrimLast(std::string_view text, std::string_view character = " ");

    // Replaces the first occurrence and searches again from the start until none is
    // left. Throws std::invalid_argument for an empty `find` or a `with` containing
    // `find`, which would never finish.
    static std::string replace(std::string_view text, std::string_view find, std::string_view with);
    // Replaces every occurrence in one left-to-right pass (an empty `find` changes nothing).
    static std::string onlyReplace(std::string_view text, std::string_view find, std::string_view with);
    // Replaces the one unit at `index`; an index outside the text changes nothing.
    static std::string replaceAt(std::string_view text, std::int32_t index, std::string_view with);

    // True for "", blank, tab, carriage return, line feed and form feed.
    static bool isWhitespace(std::string_view character);
    static std::string escapeHTMLText(std::string_view text);
    static std::string descapeHTMLText(std::string_view text);

    // Each byte as two letters "a"+high nibble, "a"+low nibble (63 gives "dp"), and back.
    static std::string ByteArrayToSimpleString(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> SimpleStringToByteArray(std::string_view text);

    // "k1:v1,k2:v2" to a map; a piece without ":" is skipped.
    static std::map<std::string, std::string> StringToObj(std::string_view text);
    // A rich-text link raising "event:<link>"; text and link are escaped.
    static std::string StrToTxtClick(std::string_view text, std::string_view link, std::string_view colour = "");
};

}  // namespace game
