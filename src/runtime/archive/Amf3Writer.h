#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

// Streams AMF3 values into bytes. Repeated strings and object traits are written as
// references; objects themselves are always written in full.
class Amf3Writer {
public:
    using TraitsHandle = std::uint32_t;

    void writeUndefined() { out_.push_back(0x00); }
    void writeNull() { out_.push_back(0x01); }
    void writeBoolean(bool v) { out_.push_back(v ? 0x03 : 0x02); }
    // Integers outside the 29-bit range go out as doubles, as AMF3 requires.
    void writeInteger(std::int32_t v);
    void writeDouble(double v);
    void writeString(std::string_view s);

    // A dense array; the caller writes exactly `count` values after it.
    void beginArray(std::uint32_t count);

    // Declares the traits of a typed object with sealed members; written in full on first
    // use and as a reference afterwards.
    TraitsHandle defineTraits(std::string_view className, std::span<const std::string_view> sealedNames);
    // A sealed object; the caller writes one value per sealed name, in order.
    void beginSealedObject(TraitsHandle traits);

    // A dynamic object (anonymous by default): writeMemberName + value pairs, then end.
    void beginDynamicObject(std::string_view className = {});
    void writeMemberName(std::string_view name) { stringBody(name); }
    void endDynamicObject() { out_.push_back(0x01); }

    const std::vector<std::uint8_t>& bytes() const { return out_; }
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    void u29(std::uint32_t v);
    void stringBody(std::string_view s);

    struct TraitsDef {
        std::string className;
        std::vector<std::string> names;
        bool written = false;
        std::uint32_t index = 0;
    };

    std::vector<std::uint8_t> out_;
    std::unordered_map<std::string, std::uint32_t> strings_;
    std::vector<TraitsDef> traits_;
    std::uint32_t traitsWritten_ = 0;
};

}  // namespace rt
