#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One table cell or lookup key: no value, a 32-bit integer or a text. "No value" stands
// for a text field without text and for a column that does not exist; it equals nothing.
// Like std::string_view it does not own its text: table cells point into storage their
// table (or row) keeps, keys into the caller's text for the duration of the call.
// Twelve bytes, four-aligned: a table row is an array of these, and a packed table of
// 100,000 rows writes and frees every byte of them. The kind is told by the text pointer:
// none (no pointer), an integer (a marker address), or a text (the text's bytes).
#pragma pack(push, 4)
class CsvValue {
public:
    enum class Kind : std::uint8_t { None, Int, Text };

    constexpr CsvValue() = default;
    constexpr CsvValue(std::int32_t v) : text_(&kIntMark), int_(v) {}
    constexpr CsvValue(std::string_view v)
        : text_(v.data() ? v.data() : &kEmptyText), int_(std::int32_t(v.size())) {}
    constexpr CsvValue(const char* v) : CsvValue(std::string_view(v)) {}
    CsvValue(const std::string& v) : CsvValue(std::string_view(v)) {}
    CsvValue(std::string&&) = delete;  // would point into a dying string

    constexpr Kind kind() const { return !text_ ? Kind::None : text_ == &kIntMark ? Kind::Int : Kind::Text; }
    constexpr bool isNone() const { return !text_; }
    constexpr bool isInt() const { return text_ == &kIntMark; }
    constexpr bool isText() const { return text_ && text_ != &kIntMark; }
    // 0 unless an integer.
    constexpr std::int32_t asInt() const { return isInt() ? int_ : 0; }
    // "" unless a text.
    constexpr std::string_view asText() const {
        return isText() ? std::string_view(text_, std::uint32_t(int_)) : std::string_view();
    }

    // As the miss line shows it: digits, the text itself, or "null".
    std::string toString() const;

    // Exact equality (kind and value); used by tests and the data lint.
    constexpr bool operator==(const CsvValue& o) const {
        if (kind() != o.kind()) return false;
        return isText() ? asText() == o.asText() : int_ == o.int_;
    }

    // Lookup equality: texts are equal when identical, integers when equal; a text
    // against an integer is read as a number first ("" reads as 0, a non-number equals
    // nothing); no value equals nothing.
    static bool looseEquals(const CsvValue& a, const CsvValue& b);

    // A text read as a decimal number (blanks around it ignored, "" is 0); nullopt when it
    // is no number.
    static std::optional<double> toNumber(std::string_view text);

    // The loader's int cell rule: the number with its fraction cut toward zero, wrapped to
    // 32 bits; no number gives 0.
    static std::int32_t toInt32(std::string_view text);

private:
    static constexpr char kIntMark = 0;
    static constexpr char kEmptyText = 0;
    const char* text_ = nullptr;
    std::int32_t int_ = 0;  // the integer, or the text's length
};
#pragma pack(pop)
static_assert(sizeof(CsvValue) == 12);

}  // namespace game
