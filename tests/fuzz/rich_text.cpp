// The labels' rich-text markup over arbitrary bytes: table and layout texts come from the
// asset tree, chat lines from other players. The parser never fails, and what it returns
// is sound: no empty run, neighbouring runs in different styles, sizes in range, valid
// UTF-8 kept valid, and escaped plain text read back exactly as it was.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/SeedEdit.h"
#include "runtime/display/RichText.h"
#include "runtime/text/Utf8.h"

namespace {

constexpr std::string_view kSeed =
    "<font family=@FONTNAME color='#FF8000' size=20>攻击</font><br/>"
    "<FONT face=\"wqy\" color=0x00ffff>+12&amp;&#x4e2d;&#20013;</FONT>\r\n<b>x</b>&lt;y&gt;";

const rt::TextRun kBase{{}, 0x123456, 12, "base"};

bool validUtf8(std::string_view s) {
    std::string again;
    for (char32_t c : rt::decodeUtf8(s)) rt::appendUtf8(again, c);
    return again == s;
}

bool sameStyle(const rt::TextRun& a, const rt::TextRun& b) {
    return a.color == b.color && a.size == b.size && a.face == b.face;
}

std::string checked(std::string_view markup) {
    const auto runs = rt::RichText::parse(markup, kBase);
    const bool valid = validUtf8(markup);
    std::string text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& r = runs[i];
        if (r.text.empty() || r.size < 1 || r.size > 512 || (i > 0 && sameStyle(runs[i - 1], r))) __builtin_trap();
        if (valid && !validUtf8(r.text)) __builtin_trap();
        text += r.text;
    }
    return text;
}

void run(std::string_view markup) {
    checked(markup);
    // Plain text inserted into markup (a chat line, a player's name) shows as it is; a lone
    // carriage return is a line break in markup, so the comparison leaves them out.
    std::string plain(markup);
    std::erase(plain, '\r');
    const auto runs = rt::RichText::parse(rt::RichText::escape(plain), kBase);
    if (plain.empty() != runs.empty()) __builtin_trap();
    if (!runs.empty() && (runs.size() != 1 || runs[0].text != plain || !sameStyle(runs[0], kBase))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::textTarget(kSeed, data, size, run);
}
