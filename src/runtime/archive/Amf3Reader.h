#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Pull decoder for AMF3: reads one value header at a time, so a consumer that knows the
// shape it expects (the packed tables) builds its own structures without a value tree.
// Bounded like Amf3Document: every length and count is checked against the bytes left,
// references must name an entry already read, unsupported markers fail. Nesting is the
// caller's: it reads a container's contents itself (or refuses them).
class Amf3Reader {
public:
    enum class Kind : std::uint8_t {
        Undefined, Null, Boolean, Integer, Double, String, Date, ByteArray,
        Array,      // then: associative keys and values (nextKey), then `count` dense values
        Object,     // then: `count` sealed values (sealedName), then, if dynamic, keys and values
        Reference,  // an object, array, date or byte array read before (index `reference`)
    };
    struct Value {
        Kind kind = Kind::Undefined;
        bool boolean = false;
        std::int32_t integer = 0;
        double number = 0;           // Double and Date (also Integer, as a double)
        std::string_view text;       // String, ByteArray; Object: class name
        std::uint32_t count = 0;     // Array: dense count; Object: sealed member count
        bool dynamic = false;        // Object
        std::uint32_t traits = 0;    // Object: traits index for sealedName
        std::uint32_t reference = 0; // Reference
    };

    explicit Amf3Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Reads the next value's header (and the whole of any scalar). False on a fault.
    bool next(Value& out) {
        // Integers and new or referenced strings make up most of a table; take them here.
        if (pos_ < bytes_.size()) {
            const std::uint8_t m = bytes_[pos_];
            if (m == 0x04) {
                ++pos_;
                std::uint32_t h;
                if (!u29(h)) return false;
                out.kind = Kind::Integer;
                out.integer = std::int32_t(h << 3) >> 3;
                out.number = out.integer;
                return true;
            }
            if (m == 0x06) {
                ++pos_;
                out.kind = Kind::String;
                return string(out.text);
            }
        }
        return nextOther(out);
    }
    // Reads a member or associative key; an empty key ends the list. False on a fault.
    bool nextKey(std::string_view& key);
    std::string_view sealedName(std::uint32_t traits, std::uint32_t k) const {
        return names_[traitsTable_[traits].nameBegin + k];
    }

    bool atEnd() const { return pos_ == bytes_.size(); }
    std::size_t offset() const { return pos_; }
    const std::string& error() const { return error_; }

private:
    struct Traits {
        std::uint32_t nameBegin = 0, nameCount = 0;
        std::string_view className;
        bool dynamic = false;
    };
    bool fail(const char* why);
    bool need(std::size_t n) { return bytes_.size() - pos_ >= n || fail("truncated"); }
    bool u29(std::uint32_t& v) {
        // One-byte values (most lengths, references and small integers) first.
        if (pos_ < bytes_.size() && !(bytes_[pos_] & 0x80)) {
            v = bytes_[pos_++];
            return true;
        }
        return u29Long(v);
    }
    bool u29Long(std::uint32_t& v);
    bool string(std::string_view& s) {
        std::uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) {
            if ((h >> 1) >= strings_.size()) return fail("string reference out of range");
            s = strings_[h >> 1];
            return true;
        }
        const std::uint32_t len = h >> 1;
        if (!need(len)) return false;
        s = std::string_view(reinterpret_cast<const char*>(bytes_.data()) + pos_, len);
        pos_ += len;
        if (len) strings_.push_back(s);
        return true;
    }
    bool nextOther(Value& out);
    bool be64(double& d);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::string error_;
    std::vector<std::string_view> strings_;
    std::vector<Traits> traitsTable_;
    std::vector<std::string_view> names_;
    std::uint32_t objectCount_ = 0;
};

}  // namespace rt
