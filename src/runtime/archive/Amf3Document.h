#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// One decoded AMF3 value tree. Decoding is bounded: every length and count is checked
// against the bytes left, references must name an entry already read, nesting is limited,
// and unsupported markers (XML, vectors, dictionaries, externalizable objects) fail.
// Strings are views into the document's own copy of the bytes; object references resolve
// to the node they name, so a node may be reached twice (or from inside itself).
class Amf3Document {
public:
    enum class Type : std::uint8_t { Undefined, Null, Boolean, Integer, Double, String, Date, Array, Object, ByteArray };
    using Id = std::uint32_t;
    // A member of an object or of an array's associative part; name() reads its name.
    struct Member {
        std::uint32_t nameOffset, nameLength;
        Id value;
    };
    struct Limits {
        std::size_t maxDepth = 64;
    };

    // Decodes exactly one value filling all of `bytes`. False (and error set) on any fault.
    bool parse(std::vector<std::uint8_t> bytes, std::string& error, Limits limits);
    bool parse(std::vector<std::uint8_t> bytes, std::string& error) { return parse(std::move(bytes), error, Limits{}); }

    Id root() const { return 0; }
    std::size_t nodeCount() const { return nodes_.size(); }

    Type type(Id id) const { return nodes_[id].type; }
    bool boolean(Id id) const { return nodes_[id].flag; }
    std::int32_t integer(Id id) const { return nodes_[id].u.i; }
    // Integer, Double and Date (milliseconds) as a double.
    double number(Id id) const;
    // String text, ByteArray bytes, Object class name ("" when anonymous).
    std::string_view text(Id id) const { return view(nodes_[id].u.s); }
    std::string_view name(const Member& m) const { return view({m.nameOffset, m.nameLength}); }
    // Array: the dense part.
    std::span<const Id> elements(Id id) const;
    // Object: sealed members in traits order, then dynamic ones; Array: the associative part.
    std::span<const Member> members(Id id) const;

private:
    struct Slice {
        std::uint32_t offset = 0, length = 0;
    };
    // Kept small: a packed table holds about a million values.
    struct Node {
        Type type = Type::Undefined;
        bool flag = false;
        std::uint32_t begin = 0, count = 0;  // elements (Array) or members (Object)
        std::uint32_t memberBegin = 0, memberCount = 0;  // associative part (Array)
        union {
            std::int32_t i;
            double d;
            Slice s;
        } u{};
    };
    struct Traits {
        Slice className;
        bool dynamic = false;
        std::uint32_t nameBegin = 0, nameCount = 0;
    };
    std::string_view view(Slice s) const {
        return {reinterpret_cast<const char*>(bytes_.data()) + s.offset, s.length};
    }
    struct Fail {};

    Id value(std::size_t depth);
    std::uint32_t u29();
    Slice string();
    void need(std::size_t n);
    [[noreturn]] void fail(const char* why);
    Id add(Type t);

    std::vector<std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    Limits limits_;
    std::string error_;
    std::vector<Node> nodes_;
    std::vector<Id> ids_;
    std::vector<Member> members_;
    std::vector<Id> scratchIds_;
    std::vector<Member> scratchMembers_;
    std::vector<Slice> strings_;
    std::vector<Id> objects_;
    std::vector<Traits> traits_;
    std::vector<Slice> traitNames_;
};

}  // namespace rt
