/*
 * Appends encoded values to out_ while keeping the same string and traits numbering that a decoder
 * builds up as it reads. Containers write only their header; the caller then supplies the promised
 * values in order, and nothing here checks their number. An index is assigned when an entry is
 * first written, so it depends on the order of the calls.
 */
#include "runtime/archive/Amf3Writer.h"

#include <bit>
#include <stdexcept>

namespace rt {

// Picks the shortest form. 300 becomes 0x82 0x2C; in the four-byte form the last byte carries 8
// bits, hence the shifts by 22, 15 and 8.
void Amf3Writer::u29(std::uint32_t v) {
    if (v < 0x80) {
        out_.push_back(std::uint8_t(v));
    } else if (v < 0x4000) {
        out_.push_back(std::uint8_t(0x80 | (v >> 7)));
        out_.push_back(std::uint8_t(v & 0x7F));
    } else if (v < 0x200000) {
        out_.push_back(std::uint8_t(0x80 | (v >> 14)));
        out_.push_back(std::uint8_t(0x80 | ((v >> 7) & 0x7F)));
        out_.push_back(std::uint8_t(v & 0x7F));
    } else if (v < 0x20000000) {
        out_.push_back(std::uint8_t(0x80 | (v >> 22)));
        out_.push_back(std::uint8_t(0x80 | ((v >> 15) & 0x7F)));
        out_.push_back(std::uint8_t(0x80 | ((v >> 8) & 0x7F)));
        out_.push_back(std::uint8_t(v & 0xFF));
    } else {
        throw std::out_of_range("amf3: u29 overflow");
    }
}

void Amf3Writer::writeInteger(std::int32_t v) {
    if (v < -(1 << 28) || v >= (1 << 28)) {
        writeDouble(double(v));
        return;
    }
    out_.push_back(0x04);
    // The mask keeps the low 29 bits of a negative value, which u29() would otherwise reject: -1
    // goes out as 0x1FFFFFFF.
    u29(std::uint32_t(v) & 0x1FFFFFFF);
}

void Amf3Writer::writeDouble(double v) {
    out_.push_back(0x05);
    std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    for (int k = 7; k >= 0; --k) out_.push_back(std::uint8_t(bits >> (8 * k)));
}

void Amf3Writer::stringBody(std::string_view s) {
    // Written as an inline length of 0 and never entered in the table, matching how the decoders
    // count strings.
    if (s.empty()) {
        out_.push_back(0x01);
        return;
    }
    auto it = strings_.find(std::string(s));
    if (it != strings_.end()) {
        u29(it->second << 1);
        return;
    }
    // The length shares its u29 with the flag bit, which leaves 28 bits.
    if (s.size() >= (1u << 28)) throw std::length_error("amf3: string too long");
    strings_.emplace(std::string(s), std::uint32_t(strings_.size()));
    u29((std::uint32_t(s.size()) << 1) | 1);
    out_.insert(out_.end(), s.begin(), s.end());
}

void Amf3Writer::writeString(std::string_view s) {
    out_.push_back(0x06);
    stringBody(s);
}

void Amf3Writer::beginArray(std::uint32_t count) {
    out_.push_back(0x09);
    u29((count << 1) | 1);
    out_.push_back(0x01);  // no associative part
}

// Writes nothing yet. The handle is a position in traits_, not the index used in the stream, which
// follows the order of first use.
Amf3Writer::TraitsHandle Amf3Writer::defineTraits(std::string_view className,
                                                  std::span<const std::string_view> sealedNames) {
    TraitsDef d;
    d.className = className;
    for (auto n : sealedNames) d.names.emplace_back(n);
    traits_.push_back(std::move(d));
    return TraitsHandle(traits_.size() - 1);
}

void Amf3Writer::beginSealedObject(TraitsHandle handle) {
    TraitsDef& d = traits_.at(handle);
    out_.push_back(0x0A);
    if (d.written) {
        u29((d.index << 2) | 1);
        return;
    }
    // Two names give (2 << 4) | 3 = 0x23: inline object, inline traits, not dynamic.
    u29((std::uint32_t(d.names.size()) << 4) | 0x3);
    stringBody(d.className);
    for (auto& n : d.names) stringBody(n);
    d.written = true;
    d.index = traitsWritten_++;
}

void Amf3Writer::beginDynamicObject(std::string_view className) {
    out_.push_back(0x0A);
    u29(0x0B);  // inline traits, dynamic, no sealed members
    stringBody(className);
    // These traits are never referenced again, but a decoder still gives them an index; without
    // the count, later traits references would be one too low.
    ++traitsWritten_;
}

}  // namespace rt
