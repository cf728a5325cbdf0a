/*
 * Decodes a byte buffer into a flat pool of nodes by recursive descent, one call of value() per
 * value. A container's node holds only a start and a count into the shared ids_ or members_
 * arrays, and a string's node an offset and a length into bytes_. Three tables, strings_, objects_
 * and traits_, grow during the read; a later reference is an index into one of them, so entries
 * must be added in exactly the order the stream introduces them. A fault at any depth unwinds by
 * exception to parse(), which returns false.
 */
#include "runtime/archive/Amf3Document.h"

#include <bit>
#include <cstring>

namespace rt {
namespace {
enum Marker : std::uint8_t {
    kUndefined = 0x00, kNull = 0x01, kFalse = 0x02, kTrue = 0x03, kInteger = 0x04, kDouble = 0x05,
    kString = 0x06, kXmlDoc = 0x07, kDate = 0x08, kArray = 0x09, kObject = 0x0A, kXml = 0x0B,
    kByteArray = 0x0C,
};
}  // namespace

// A Date keeps its value in the same union slot as a Double, so both take the second branch. The
// type is not checked here: the caller asks type() first.
double Amf3Document::number(Id id) const {
    const Node& n = nodes_[id];
    return n.type == Type::Integer ? double(n.u.i) : n.u.d;
}

// The span points into ids_, so it lasts only until the next parse(). Other types give an empty
// span.
std::span<const Amf3Document::Id> Amf3Document::elements(Id id) const {
    const Node& n = nodes_[id];
    if (n.type != Type::Array) return {};
    return {ids_.data() + n.begin, n.count};
}

// An array's begin and count describe its dense part, so its associative part needs a second
// range.
std::span<const Amf3Document::Member> Amf3Document::members(Id id) const {
    const Node& n = nodes_[id];
    if (n.type == Type::Object) return {members_.data() + n.begin, n.count};
    if (n.type == Type::Array) return {members_.data() + n.memberBegin, n.memberCount};
    return {};
}

bool Amf3Document::parse(std::vector<std::uint8_t> bytes, std::string& error, Limits limits) {
    bytes_ = std::move(bytes);
    pos_ = 0;
    // Slices store offsets and lengths in 32 bits, so a larger buffer could not be addressed.
    if (bytes_.size() > UINT32_MAX) {
        error = "amf3: input too large";
        bytes_.clear();
        return false;
    }
    limits_ = limits;
    nodes_.clear();
    ids_.clear();
    members_.clear();
    scratchIds_.clear();
    scratchMembers_.clear();
    strings_.clear();
    objects_.clear();
    traits_.clear();
    traitNames_.clear();
    try {
        // A container adds its node before its children, and a reference cannot resolve while
        // objects_ is empty, so the outermost value is node 0, as root() expects.
        value(0);
        if (pos_ != bytes_.size()) fail("trailing bytes after the value");
    } catch (const Fail&) {
        error = error_;
        // Leaves nodeCount() at 0 rather than exposing a half-built tree.
        nodes_.clear();
        return false;
    }
    return true;
}

void Amf3Document::fail(const char* why) {
    error_ = std::string("amf3: ") + why + " at byte " + std::to_string(pos_);
    throw Fail{};
}

// Reads advance pos_ only after this check, so pos_ never passes the end and the subtraction
// cannot wrap.
void Amf3Document::need(std::size_t n) {
    if (bytes_.size() - pos_ < n) fail("truncated");
}

Amf3Document::Id Amf3Document::add(Type t) {
    nodes_.push_back(Node{});
    nodes_.back().type = t;
    return Id(nodes_.size() - 1);
}

// The first three bytes give 7 bits each, their high bit meaning that another follows; a fourth
// gives all 8 bits, 29 in total. 0x81 0x00 reads as (1 << 7) | 0 = 128.
std::uint32_t Amf3Document::u29() {
    std::uint32_t v = 0;
    for (int k = 0; k < 3; ++k) {
        need(1);
        std::uint8_t b = bytes_[pos_++];
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) return v;
    }
    need(1);
    return (v << 8) | bytes_[pos_++];
}

// The header's low bit separates a new string from a reference: 0x07 is a new string of 3 bytes,
// 0x06 names entry 3 of strings_.
Amf3Document::Slice Amf3Document::string() {
    std::uint32_t h = u29();
    if (!(h & 1)) {
        std::uint32_t ref = h >> 1;
        if (ref >= strings_.size()) fail("string reference out of range");
        return strings_[ref];
    }
    std::uint32_t len = h >> 1;
    need(len);
    Slice s{std::uint32_t(pos_), len};
    pos_ += len;
    // An empty string takes no table entry; adding one would shift the index of every later
    // string.
    if (len) strings_.push_back(s);
    return s;
}

Amf3Document::Id Amf3Document::value(std::size_t depth) {
    // Bounds the recursion, and so the call stack. With a limit of 64, a scalar inside 64 nested
    // arrays passes and one inside 65 fails.
    if (depth > limits_.maxDepth) fail("nesting too deep");
    need(1);
    std::uint8_t m = bytes_[pos_++];
    switch (m) {
        case kUndefined: return add(Type::Undefined);
        case kNull: return add(Type::Null);
        case kFalse: return add(Type::Boolean);
        case kTrue: {
            Id id = add(Type::Boolean);
            nodes_[id].flag = true;
            return id;
        }
        case kInteger: {
            // For -1 the four bytes 0xFF give 0x1FFFFFFF; shifted left by 3 that is 0xFFFFFFF8,
            // and the arithmetic shift back yields -1.
            std::uint32_t v = u29();
            // Sign-extend the 29-bit value.
            std::int32_t i = std::int32_t(v << 3) >> 3;
            Id id = add(Type::Integer);
            nodes_[id].u.i = i;
            return id;
        }
        case kDouble: {
            need(8);
            std::uint64_t bits = 0;
            for (int k = 0; k < 8; ++k) bits = (bits << 8) | bytes_[pos_++];
            Id id = add(Type::Double);
            nodes_[id].u.d = std::bit_cast<double>(bits);
            return id;
        }
        case kString: {
            Slice s = string();
            Id id = add(Type::String);
            nodes_[id].u.s = s;
            return id;
        }
        case kDate: {
            // Dates, byte arrays, arrays and objects share the one objects_ table. A reference
            // returns the earlier node's id and adds no node.
            std::uint32_t h = u29();
            if (!(h & 1)) {
                if ((h >> 1) >= objects_.size()) fail("object reference out of range");
                return objects_[h >> 1];
            }
            need(8);
            std::uint64_t bits = 0;
            for (int k = 0; k < 8; ++k) bits = (bits << 8) | bytes_[pos_++];
            Id id = add(Type::Date);
            nodes_[id].u.d = std::bit_cast<double>(bits);
            objects_.push_back(id);
            return id;
        }
        case kByteArray: {
            std::uint32_t h = u29();
            if (!(h & 1)) {
                if ((h >> 1) >= objects_.size()) fail("object reference out of range");
                return objects_[h >> 1];
            }
            std::uint32_t len = h >> 1;
            need(len);
            Id id = add(Type::ByteArray);
            nodes_[id].u.s = Slice{std::uint32_t(pos_), len};
            pos_ += len;
            objects_.push_back(id);
            return id;
        }
        case kArray: {
            std::uint32_t h = u29();
            if (!(h & 1)) {
                if ((h >> 1) >= objects_.size()) fail("object reference out of range");
                return objects_[h >> 1];
            }
            std::uint32_t dense = h >> 1;
            // Each element takes at least one byte.
            need(dense);
            Id id = add(Type::Array);
            // Registered before its contents are read, so that it gets a lower index than anything
            // inside it and a child can refer back to it.
            objects_.push_back(id);
            // The scratch vectors work as stacks. Nested containers append their own runs to
            // members_ and ids_ while this one is still being read, so its entries wait above the
            // mark and are copied out in one piece at the end, which keeps each run contiguous.
            std::size_t memberMark = scratchMembers_.size();
            for (;;) {
                Slice key = string();
                if (key.length == 0) break;
                Id v = value(depth + 1);
                scratchMembers_.push_back({key.offset, key.length, v});
            }
            std::size_t idMark = scratchIds_.size();
            for (std::uint32_t k = 0; k < dense; ++k) {
                Id v = value(depth + 1);
                scratchIds_.push_back(v);
            }
            // The reference is taken only now because the nested value() calls grow nodes_ and may
            // move it.
            Node& n = nodes_[id];
            n.memberBegin = std::uint32_t(members_.size());
            n.memberCount = std::uint32_t(scratchMembers_.size() - memberMark);
            members_.insert(members_.end(), scratchMembers_.begin() + memberMark, scratchMembers_.end());
            scratchMembers_.resize(memberMark);
            n.begin = std::uint32_t(ids_.size());
            n.count = dense;
            ids_.insert(ids_.end(), scratchIds_.begin() + idMark, scratchIds_.end());
            scratchIds_.resize(idMark);
            return id;
        }
        case kObject: {
            std::uint32_t h = u29();
            if (!(h & 1)) {
                if ((h >> 1) >= objects_.size()) fail("object reference out of range");
                return objects_[h >> 1];
            }
            std::size_t traitsIndex;
            // Low bits of an object header: bit 0 inline object, bit 1 inline traits, bit 2
            // externalizable, bit 3 dynamic, then the sealed name count. 0x23 is thus a new object
            // with new, non-dynamic traits and 2 names.
            if (!(h & 2)) {
                traitsIndex = h >> 2;
                if (traitsIndex >= traits_.size()) fail("traits reference out of range");
            } else {
                if (h & 4) fail("externalizable objects are not supported");
                Traits t;
                t.dynamic = (h & 8) != 0;
                std::uint32_t count = h >> 4;
                t.className = string();
                need(count);  // each name takes at least one byte
                t.nameBegin = std::uint32_t(traitNames_.size());
                t.nameCount = count;
                for (std::uint32_t k = 0; k < count; ++k) traitNames_.push_back(string());
                traits_.push_back(t);
                traitsIndex = traits_.size() - 1;
            }
            // A copy, not a reference: reading the members can add traits and reallocate traits_.
            const Traits t = traits_[traitsIndex];
            // Each sealed value takes at least its marker byte.
            need(t.nameCount);
            Id id = add(Type::Object);
            nodes_[id].u.s = t.className;
            objects_.push_back(id);
            std::size_t mark = scratchMembers_.size();
            for (std::uint32_t k = 0; k < t.nameCount; ++k) {
                Slice name = traitNames_[t.nameBegin + k];
                Id v = value(depth + 1);
                scratchMembers_.push_back({name.offset, name.length, v});
            }
            if (t.dynamic) {
                for (;;) {
                    Slice key = string();
                    if (key.length == 0) break;
                    Id v = value(depth + 1);
                    scratchMembers_.push_back({key.offset, key.length, v});
                }
            }
            Node& n = nodes_[id];
            n.begin = std::uint32_t(members_.size());
            n.count = std::uint32_t(scratchMembers_.size() - mark);
            members_.insert(members_.end(), scratchMembers_.begin() + mark, scratchMembers_.end());
            scratchMembers_.resize(mark);
            return id;
        }
        case kXmlDoc:
        case kXml: fail("XML values are not supported");
        default: fail("unsupported marker");
    }
}

}  // namespace rt
