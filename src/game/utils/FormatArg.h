#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One argument of the placeholder formatters, turned into its text on construction:
// a text unchanged; a whole-valued number in decimal without a fraction (3.0 gives
// "3"); any other real in its shortest decimal form (2.5 gives "2.5"); a list as the
// texts of its elements joined by ",". Flags are deliberately not accepted, so a
// pointer or flag cannot slip in by implicit conversion.
class FormatArg {
public:
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const std::string& text) : text_(text) {}
    FormatArg(const char* text) : text_(text ? text : "") {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : text_(std::to_string(value)) {}
    FormatArg(double value) : text_(numberText(value)) {}
    FormatArg(float value) : text_(numberText(value)) {}
    FormatArg(bool) = delete;
    FormatArg(const std::vector<FormatArg>& list) : text_(join(list)) {}
    template <class T>
    FormatArg(const std::vector<T>& list) : text_(join(std::vector<FormatArg>(list.begin(), list.end()))) {}

    const std::string& text() const { return text_; }

    // A real as text: shortest round-trip digits, plain notation from 1e-6 up to 1e21
    // and exponent notation ("1e+21", "1e-7") outside; "NaN", "Infinity", "-Infinity".
    static std::string numberText(double value);

private:
    static std::string join(const std::vector<FormatArg>& list);
    std::string text_;
};

}  // namespace game
