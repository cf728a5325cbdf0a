// Text helpers over arbitrary bytes (names and chat from the server pass through them):
// no crash, no hang, and the UTF-16 conversions stay consistent.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/utils/Format.h"
#include "game/utils/StringUtils.h"
#include "game/utils/Utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using game::StringUtils;

    const std::u16string units = game::Utf16::fromUtf8(text);
    const std::string repaired = game::Utf16::toUtf8(units);
    // Bytes that are not valid UTF-8 may change on the way, so the check starts from the UTF-16
    // units: the repaired text must give the same units again.
    if (game::Utf16::fromUtf8(repaired) != units) std::abort();
    if (game::Utf16::length(text) != static_cast<std::int32_t>(units.size())) std::abort();

    const std::int32_t width = StringUtils::GetUnicodeLen(text);
    // The limit is at least 1, even for empty text; a width of 7 gives 4. The head may fall short
    // of it but not exceed it.
    const std::string head = StringUtils::GetUnicodeHeadString(text, width / 2 + 1);
    if (StringUtils::GetUnicodeLen(head) > width / 2 + 1) std::abort();

    // The input serves as the format string, so FormatError is an accepted answer; another
    // exception type would leave the function and end the run.
    try {
        (void)game::Format(text, "a", 1, 2.5);
    } catch (const game::FormatError&) {
    }
    (void)StringUtils::Format(text, "{1}", 7);
    (void)StringUtils::Split(text, "$");
    (void)StringUtils::SplitAndTrimEx(text);
    (void)StringUtils::stringTOInArray(text, ",");
    (void)StringUtils::Trim(text);
    (void)StringUtils::StringToObj(text);
    (void)StringUtils::SimpleStringToByteArray(text);
    (void)StringUtils::replaceAt(text, static_cast<std::int32_t>(size % 7), "x");
    (void)StringUtils::FillZero(text, 12);
    if (StringUtils::descapeHTMLText(StringUtils::escapeHTMLText(text)) != text) std::abort();
    return 0;
}
