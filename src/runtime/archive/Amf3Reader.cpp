/*
 * Decodes one value per call from the caller's bytes, with no tree and no recursion. The inline
 * paths in the header take the frequent cases and leave the rest to nextOther(), which also
 * handles what scalars() does not decode itself. Strings and traits are kept for later references,
 * but objects are only counted, so a consumer that accepts references must number them itself.
 * Keys and contents must be consumed in stream order, since each new string or object shifts the
 * indexes that follow.
 */
#include "runtime/archive/Amf3Reader.h"

#include <bit>

namespace rt {

// Keeps the first error only, and returns false so that a caller can fail and return in one
// statement.
bool Amf3Reader::fail(const char* why) {
    if (error_.empty()) error_ = std::string("amf3: ") + why + " at byte " + std::to_string(pos_);
    return false;
}

// Checks the bytes one at a time, because u29At() comes here when fewer than four are left and a
// short number may still be complete: a final 0x05 is a valid 5.
bool Amf3Reader::u29Long(std::uint32_t& v) {
    v = 0;
    for (int k = 0; k < 3; ++k) {
        if (!need(1)) return false;
        std::uint8_t b = bytes_[pos_++];
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) return true;
    }
    if (!need(1)) return false;
    v = (v << 8) | bytes_[pos_++];
    return true;
}

bool Amf3Reader::be64(double& d) {
    if (!need(8)) return false;
    std::uint64_t bits = 0;
    for (int k = 0; k < 8; ++k) bits = (bits << 8) | bytes_[pos_++];
    d = std::bit_cast<double>(bits);
    return true;
}

// Keys share the string table with string values, so a key may be a reference to earlier text.
bool Amf3Reader::nextKey(std::string_view& key) { return string(key); }

bool Amf3Reader::nextOther(Value& v) {
    if (!need(1)) return false;
    std::uint8_t m = bytes_[pos_++];
    // Only the members that belong to the kind read are set.
    std::uint32_t h = 0;
    switch (m) {
        case 0x00: v.kind = Kind::Undefined; return true;
        case 0x01: v.kind = Kind::Null; return true;
        case 0x02: v.kind = Kind::Boolean; v.boolean = false; return true;
        case 0x03: v.kind = Kind::Boolean; v.boolean = true; return true;
        case 0x04:
            if (!u29(h)) return false;
            v.kind = Kind::Integer;
            // Moves bit 28 into the sign position and back: 0x1FFFFFFE becomes 0xFFFFFFF0, then
            // -2.
            v.integer = std::int32_t(h << 3) >> 3;
            return true;
        case 0x05: v.kind = Kind::Double; return be64(v.number);
        case 0x06: v.kind = Kind::String; return string(v.text);
        case 0x08:
        case 0x09:
        case 0x0A:
        case 0x0C: {
            if (!u29(h)) return false;
            if (!(h & 1)) {
                if ((h >> 1) >= objectCount_) return fail("object reference out of range");
                v.kind = Kind::Reference;
                v.reference = h >> 1;
                // Cleared so that a reused Value does not carry the text or count of an earlier
                // container.
                v.text = {};
                v.count = 0;
                return true;
            }
            // Counted before the contents are read, so a container's index precedes those of its
            // children.
            ++objectCount_;
            if (m == 0x08) {
                v.kind = Kind::Date;
                return be64(v.number);
            }
            if (m == 0x0C) {
                std::uint32_t len = h >> 1;
                if (!need(len)) return false;
                v.kind = Kind::ByteArray;
                // A view into the caller's buffer, which must outlive it.
                v.text = std::string_view(reinterpret_cast<const char*>(bytes_.data()) + pos_, len);
                pos_ += len;
                return true;
            }
            if (m == 0x09) {
                v.kind = Kind::Array;
                v.text = {};
                v.count = h >> 1;
                return need(v.count);  // each element takes at least one byte
            }
            // Object
            if (!(h & 2)) {
                if ((h >> 2) >= traitsTable_.size()) return fail("traits reference out of range");
                v.traits = h >> 2;
            } else {
                if (h & 4) return fail("externalizable objects are not supported");
                Traits t;
                t.dynamic = (h & 8) != 0;
                t.nameCount = h >> 4;
                if (!string(t.className) || !need(t.nameCount)) return false;
                t.nameBegin = std::uint32_t(names_.size());
                for (std::uint32_t k = 0; k < t.nameCount; ++k) {
                    std::string_view n;
                    if (!string(n)) return false;
                    names_.push_back(n);
                }
                // Added only once all its names are read, and before any member value, so nested
                // objects can already refer to it.
                traitsTable_.push_back(t);
                v.traits = std::uint32_t(traitsTable_.size() - 1);
            }
            return object(v.traits, v);
        }
        case 0x07:
        case 0x0B: return fail("XML values are not supported");
        default: return fail("unsupported marker");
    }
}

}  // namespace rt
