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
        double number = 0;           // Double and Date
        std::string_view text;       // String, ByteArray; Object: class name
        std::uint32_t count = 0;     // Array: dense count; Object: sealed member count
        bool dynamic = false;        // Object
        std::uint32_t traits = 0;    // Object: traits index for sealedName
        std::uint32_t reference = 0; // Reference
    };

    explicit Amf3Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Reads the next value's header (and the whole of any scalar). False on a fault.
    bool next(Value& out) {
        // The rows of a table are objects whose traits were read before (bit 0 set, bit 1
        // clear in a one-byte header): taken here, without a call.
        if (bytes_.size() - pos_ >= 2 && bytes_[pos_] == 0x0A && (bytes_[pos_ + 1] & 0x83) == 0x01) {
            const std::uint32_t traits = bytes_[pos_ + 1] >> 2;
            if (traits < traitsTable_.size()) {
                pos_ += 2;
                ++objectCount_;
                return object(traits, out);
            }
        }
        return nextOther(out);
    }
    // Reads a member or associative key; an empty key ends the list. False on a fault.
    bool nextKey(std::string_view& key);
    std::string_view sealedName(std::uint32_t traits, std::uint32_t k) const {
        return names_[traitsTable_[traits].nameBegin + k];
    }

    // A value that holds no other values, as scalars() hands it over. Kind::Object,
    // Array, ... stand for a container's header (its contents unread): a caller of
    // scalars() refuses those.
    struct Scalar {
        Kind kind = Kind::Undefined;
        std::int32_t integer = 0;  // Integer; Boolean as 0 or 1
        double number = 0;         // Double, Date
        std::string_view text;     // String, ByteArray
    };
    // Reads `n` values in a row, the k-th handed to take(k, scalar), which answers false to
    // stop. The members of a table row come this way: integers, strings and nulls are read
    // with the position held in a register, without a call or a Value per member.
    // False on a fault (error() set) or when take stops.
    template <class Take>
    bool scalars(std::uint32_t n, Take&& take) {
        const std::span<const std::uint8_t> bytes = bytes_;
        std::size_t pos = pos_;
        Scalar v;
        for (std::uint32_t k = 0; k < n; ++k) {
            const std::uint8_t m = pos < bytes.size() ? bytes[pos] : 0xFF;
            if (m == 0x04) {
                std::uint32_t h;
                if (!u29At(bytes, ++pos, h)) return false;
                v.kind = Kind::Integer;
                v.integer = std::int32_t(h << 3) >> 3;
            } else if (m == 0x06) {
                if (!stringAt(bytes, ++pos, v.text)) return false;
                v.kind = Kind::String;
            } else if (m == 0x01) {
                ++pos;
                v.kind = Kind::Null;
            } else {
                pos_ = pos;
                Value other;
                if (!nextOther(other)) return false;
                pos = pos_;
                v.kind = other.kind;
                v.integer = other.kind == Kind::Boolean ? other.boolean : 0;
                v.number = other.number;
                v.text = other.text;
            }
            if (!take(k, static_cast<const Scalar&>(v))) {
                pos_ = pos;
                return false;
            }
        }
        pos_ = pos;
        return true;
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
    // The decoders below read at `pos` and move it past what they read: scalars() keeps the
    // position in a local, everything else passes pos_. On a fault pos_ holds where.
    //
    // A u29, decoded in place while four bytes are left, by u29Long near the end.
    [[gnu::always_inline]] bool u29At(std::size_t& pos, std::uint32_t& h) { return u29At(bytes_, pos, h); }
    // The same over a copy of bytes_ that the caller holds in registers: stores into the
    // caller's rows would otherwise make the compiler read bytes_ again for every value.
    [[gnu::always_inline]] bool u29At(std::span<const std::uint8_t> bytes, std::size_t& pos, std::uint32_t& h) {
        const std::uint8_t* p = bytes.data() + pos;
        if (bytes.size() - pos >= 4) {
            if (!(p[0] & 0x80)) {
                h = p[0];
                pos += 1;
            } else if (!(p[1] & 0x80)) {
                h = std::uint32_t(p[0] & 0x7F) << 7 | p[1];
                pos += 2;
            } else if (!(p[2] & 0x80)) {
                h = std::uint32_t(p[0] & 0x7F) << 14 | std::uint32_t(p[1] & 0x7F) << 7 | p[2];
                pos += 3;
            } else {
                h = std::uint32_t(p[0] & 0x7F) << 22 | std::uint32_t(p[1] & 0x7F) << 15 |
                    std::uint32_t(p[2] & 0x7F) << 8 | p[3];
                pos += 4;
            }
            return true;
        }
        pos_ = pos;
        if (!u29Long(h)) return false;
        pos = pos_;
        return true;
    }
    bool u29Long(std::uint32_t& v);
    bool u29(std::uint32_t& v) { return u29At(pos_, v); }
    // A string body: a reference to one read before, or a new one (kept for references).
    [[gnu::always_inline]] bool stringAt(std::size_t& pos, std::string_view& s) { return stringAt(bytes_, pos, s); }
    [[gnu::always_inline]] bool stringAt(std::span<const std::uint8_t> bytes, std::size_t& pos, std::string_view& s) {
        std::uint32_t h;
        if (!u29At(bytes, pos, h)) return false;
        if (!(h & 1)) {
            if ((h >> 1) < strings_.size()) {
                s = strings_[h >> 1];
                return true;
            }
            pos_ = pos;
            return fail("string reference out of range");
        }
        const std::uint32_t len = h >> 1;
        if (bytes.size() - pos < len) {
            pos_ = pos;
            return fail("truncated");
        }
        s = std::string_view(reinterpret_cast<const char*>(bytes.data()) + pos, len);
        pos += len;
        if (len) strings_.push_back(s);
        return true;
    }
    bool string(std::string_view& s) { return stringAt(pos_, s); }
    bool nextOther(Value& out);
    bool object(std::uint32_t traits, Value& out) {
        const Traits& t = traitsTable_[traits];
        out.kind = Kind::Object;
        out.traits = traits;
        out.text = t.className;
        out.count = t.nameCount;
        out.dynamic = t.dynamic;
        return need(out.count);  // each member takes at least one byte
    }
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
