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
class CsvValue {
public:
    enum class Kind : std::uint8_t { None, Int, Text };

    constexpr CsvValue() = default;
    constexpr CsvValue(std::int32_t v) : int_(v), kind_(Kind::Int) {}
    constexpr CsvValue(std::string_view v)
        : int_(std::int32_t(v.size())), kind_(Kind::Text), text_(v.data()) {}
    constexpr CsvValue(const char* v) : CsvValue(std::string_view(v)) {}
    CsvValue(const std::string& v) : CsvValue(std::string_view(v)) {}
    CsvValue(std::string&&) = delete;  // would point into a dying string

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }
    bool isInt() const { return kind_ == Kind::Int; }
    bool isText() const { return kind_ == Kind::Text; }
    // 0 unless an integer.
    std::int32_t asInt() const { return kind_ == Kind::Int ? int_ : 0; }
    // "" unless a text.
    std::string_view asText() const {
        return kind_ == Kind::Text ? std::string_view(text_, std::uint32_t(int_)) : std::string_view();
    }

    // As the miss line shows it: digits, the text itself, or "null".
    std::string toString() const;

    // Exact equality (kind and value); used by tests and the data lint.
    bool operator==(const CsvValue& o) const {
        if (kind_ != o.kind_) return false;
        return kind_ == Kind::Text ? asText() == o.asText() : int_ == o.int_;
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
    std::int32_t int_ = 0;  // the integer, or the text's length
    Kind kind_ = Kind::None;
    const char* text_ = nullptr;
};

}  // namespace game
