#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A stretch of text in one style. Line breaks are '\n' inside the text.
struct TextRun {
    std::string text;  // UTF-8
    std::uint32_t color = 0;
    int size = 12;
    std::string face;
};

// The small rich-text form used by labels: <font color=… size=… face=…> (nested; the
// values quoted or not, colours as #RRGGBB or 0xRRGGBB), <br> and <br/>, the five
// character entities and &#N; / &#xN;. Other tags are dropped, their text kept. Never
// fails: a broken tag is shown as text.
class RichText {
public:
    static std::vector<TextRun> parse(std::string_view markup, const TextRun& base);
    // Makes plain text safe to insert into markup.
    static std::string escape(std::string_view plain);
    static std::optional<std::uint32_t> parseColor(std::string_view v);
};

}  // namespace rt
