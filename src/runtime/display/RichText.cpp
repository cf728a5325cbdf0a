/*
 * Turns a small HTML-like markup into runs of uniformly styled text. parse() scans once, gathering
 * decoded characters in a buffer and keeping a stack of styles; a font tag closes the buffered run
 * before the style changes. Tag attributes and entities are decoded by the local helpers, and
 * escape() produces text that parse() reads back as plain characters.
 */
#include "runtime/display/RichText.h"

#include <cctype>
#include <charconv>
#include <map>

#include "runtime/text/Utf8.h"

namespace rt {

std::optional<std::uint32_t> RichText::parseColor(std::string_view v) {
    // The prefix is removed by hand because from_chars does not accept one in base 16.
    if (v.starts_with("#")) v.remove_prefix(1);
    else if (v.starts_with("0x") || v.starts_with("0X")) v.remove_prefix(2);
    // Six digits at most keeps the value within 24 bits.
    if (v.empty() || v.size() > 6) return std::nullopt;
    std::uint32_t c = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), c, 16);
    // The whole string must be consumed, so 12zz is rejected instead of being read as 0x12.
    if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    return c;
}

std::string RichText::escape(std::string_view plain) {
    std::string out;
    for (char ch : plain) {
        switch (ch) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out.push_back(ch);
        }
    }
    return out;
}

namespace {

std::string lower(std::string_view s) {
    std::string r(s);
    // The cast matters: tolower is undefined for negative values, which bytes of UTF-8 text can be
    // where char is signed.
    for (auto& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// Attributes of a tag body like `font color='#fff' size=20`.
std::map<std::string, std::string> attributes(std::string_view body) {
    // Keys are lower-cased and values kept as written. A repeated key keeps its last value.
    std::map<std::string, std::string> out;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    };
    while (i < body.size()) {
        skip();
        std::size_t k = i;
        while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        std::string key = lower(body.substr(k, i - k));
        skip();
        // A key with no equals sign is stored with an empty value. An empty key, as after trailing
        // spaces, is dropped.
        if (i >= body.size() || body[i] != '=') {
            if (!key.empty()) out[key] = "";
            continue;
        }
        ++i;
        skip();
        std::string value;
        // A quoted value may contain spaces and runs to the matching quote, or to the end of the
        // body if that quote is missing. An unquoted one stops at whitespace.
        if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
            char q = body[i++];
            std::size_t v = i;
            while (i < body.size() && body[i] != q) ++i;
            value = std::string(body.substr(v, i - v));
            if (i < body.size()) ++i;
        } else {
            std::size_t v = i;
            while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
            value = std::string(body.substr(v, i - v));
        }
        if (!key.empty()) out[key] = value;
    }
    return out;
}

// Decodes an entity at s[i] == '&'; returns the length used, 0 when not an entity.
std::size_t entity(std::string_view s, std::size_t i, std::string& out) {
    auto semi = s.find(';', i);
    // The distance limit keeps a bare ampersand from pairing with a semicolon far along in the
    // text.
    if (semi == std::string_view::npos || semi - i > 10) return 0;
    std::string_view name = s.substr(i + 1, semi - i - 1);
    static const std::map<std::string_view, char> named{
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    if (auto it = named.find(name); it != named.end()) {
        out.push_back(it->second);
        return semi - i + 1;
    }
    if (name.size() >= 2 && name[0] == '#') {
        std::uint32_t cp = 0;
        const bool hex = name[1] == 'x' || name[1] == 'X';
        auto digits = name.substr(hex ? 2 : 1);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        // Nothing has been appended to out by this point, so returning 0 lets the caller emit the
        // ampersand literally.
        if (ec != std::errc() || p != digits.data() + digits.size() || digits.empty()) return 0;
        // Zero and values beyond the Unicode range become the replacement character U+FFFD. For
        // &#65; the digits give 65, so A is appended and 5 characters are consumed.
        appendUtf8(out, (cp == 0 || cp > 0x10ffff) ? 0xfffd : char32_t(cp));
        return semi - i + 1;
    }
    return 0;
}

}  // namespace

std::vector<TextRun> RichText::parse(std::string_view s, const TextRun& base) {
    std::vector<TextRun> runs;
    // The bottom entry is the base style and is never popped, so back() is valid throughout. Its
    // text is cleared because flush() copies styles and fills in the text itself.
    std::vector<TextRun> styles{base};
    styles.back().text.clear();
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r = styles.back();
        r.text = std::move(pending);
        // A moved-from string has an unspecified value, so it is emptied explicitly before reuse.
        pending.clear();
        // Text with the same colour, size and face joins the previous run, so a font tag that
        // changes nothing does not split it.
        if (!runs.empty() && runs.back().color == r.color && runs.back().size == r.size && runs.back().face == r.face)
            runs.back().text += r.text;
        else
            runs.push_back(std::move(r));
    };
    std::size_t i = 0;
    while (i < s.size()) {
        char ch = s[i];
        if (ch == '&') {
            // The entity is decoded straight into the buffer, so &lt; yields a literal character
            // and cannot open a tag.
            if (std::size_t n = entity(s, i, pending)) {
                i += n;
                continue;
            }
            pending.push_back(ch);
            ++i;
            continue;
        }
        if (ch == '\r') {
            // In a CR LF pair the CR is dropped and the LF is added on the next round; a lone CR
            // becomes a line feed. Either way one line break results.
            if (i + 1 >= s.size() || s[i + 1] != '\n') pending.push_back('\n');
            ++i;
            continue;
        }
        if (ch != '<') {
            pending.push_back(ch);
            ++i;
            continue;
        }
        auto close = s.find('>', i);
        if (close == std::string_view::npos) {  // broken tag: show it
            pending.append(s.substr(i));
            break;
        }
        std::string_view body = s.substr(i + 1, close - i - 1);
        i = close + 1;
        bool closing = !body.empty() && body[0] == '/';
        if (closing) body.remove_prefix(1);
        // The slash is removed before the name is read, so <br/> and <br> both give the name br.
        bool selfClosing = !body.empty() && body.back() == '/';
        if (selfClosing) body.remove_suffix(1);
        std::size_t nameEnd = 0;
        while (nameEnd < body.size() && !std::isspace(static_cast<unsigned char>(body[nameEnd]))) ++nameEnd;
        std::string name = lower(body.substr(0, nameEnd));
        if (name == "br") {
            pending.push_back('\n');
        } else if (name == "font") {
            // Text gathered so far belongs to the style still on top, so it must go out before the
            // stack is touched.
            flush();
            if (closing) {
                // A surplus closing tag is ignored.
                if (styles.size() > 1) styles.pop_back();
            } else if (!selfClosing) {
                // Starting from a copy of the current style lets nested tags inherit whatever they
                // do not set. Missing or rejected attributes leave the inherited value.
                TextRun st = styles.back();
                auto attrs = attributes(body.substr(nameEnd));
                if (auto it = attrs.find("color"); it != attrs.end())
                    if (auto c = parseColor(it->second)) st.color = *c;
                if (auto it = attrs.find("size"); it != attrs.end()) {
                    int v = 0;
                    auto& t = it->second;
                    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
                    // Sizes outside 1 to 512 are ignored, as are values that do not begin with a
                    // number.
                    if (ec == std::errc() && v > 0 && v <= 512) st.size = v;
                }
                if (auto it = attrs.find("face"); it != attrs.end() && !it->second.empty()) st.face = it->second;
                styles.push_back(std::move(st));
            }
        }
        // other tags: dropped
    }
    // Emits the text after the last font tag, including a broken tag kept as text. Font tags left
    // open need no closing.
    flush();
    return runs;
}

}  // namespace rt
