#pragma once
// The record pattern: a record declares its class name, ClassID and Fields() (with field
// ids); reading, writing, field-id updates, copies and the log text come from here.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "game/network/api/ISetValue.h"
#include "game/network/api/WireTypes.h"

namespace game {

class Uint64;

namespace detail {
// The value a FieldValue holds when it is of the member's type, else nullptr. Declared
// here and defined beside FieldValue: a FieldValue may hold a Uint64, which is a record
// itself, so the record pattern cannot see FieldValue's definition.
const std::int32_t* fieldValueAs(const FieldValue& value, const std::int32_t*);
const std::string* fieldValueAs(const FieldValue& value, const std::string*);
const Uint64* fieldValueAs(const FieldValue& value, const Uint64*);
template <class M>
const M* fieldValueAs(const FieldValue&, const M*) {
    return nullptr;
}
}  // namespace detail

template <class Self>
class GNetRecord : public ISetValue {
public:
    // True in a record read from a body, false in one made by the client.
    bool isFromServer = false;

    static constexpr std::size_t wireMinSize() { return wire::minBodySize<Self>(); }
    static void WriteFields(ByteWriter& w, const Self& v) { wire::writeFields(w, v); }
    static void ReadFields(ByteReader& r, Self& v) { wire::readFields(r, v); }

    static Self Read(ByteReader& r) {
        Self s;
        wire::Rec<Self>::read(r, s);
        return s;
    }
    static void Write(const Self& v, ByteWriter& w) { WriteFields(w, v); }
    static std::vector<Self> ReadArray(ByteReader& r) {
        std::vector<Self> v;
        wire::Arr<wire::Rec<Self>>::read(r, v);
        return v;
    }
    static void WriteArray(const std::vector<Self>& v, ByteWriter& w) { wire::Arr<wire::Rec<Self>>::write(w, v, Self::SName); }

    // Every field of the target takes the source's value; returns the target.
    static Self& Copy(Self& target, const Self& source) {
        wire::forEachField<Self>([&](const auto& fd) { target.*(fd.member) = source.*(fd.member); });
        return target;
    }
    // Elements the target has take the source's values in place; extra source elements are
    // appended; target elements beyond the source's end stay.
    static std::vector<Self>& CopyArray(std::vector<Self>& target, const std::vector<Self>& source) {
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (i < target.size())
                target[i].SetAllValue(source[i]);
            else
                target.push_back(source[i]);
        }
        return target;
    }

    void SetValue(int fieldId, const FieldValue& value) override {
        auto& self = static_cast<Self&>(*this);
        wire::forEachField<Self>([&](const auto& fd) {
            if (fd.id != fieldId) return;
            using M = typename std::decay_t<decltype(fd)>::Member;
            auto& member = self.*(fd.member);
            if (const M* v = detail::fieldValueAs(value, static_cast<const M*>(nullptr)))
                member = *v;
            else
                member = M{};  // a value of another type leaves 0 or no value
        });
    }

    void SetAllValue(const Self& source) {
        auto& self = static_cast<Self&>(*this);
        wire::forEachField<Self>([&](const auto& fd) {
            using M = typename std::decay_t<decltype(fd)>::Member;
            if constexpr (isRecordList<M>::value)
                isRecordList<M>::Elem::CopyArray(self.*(fd.member), source.*(fd.member));
            else
                self.*(fd.member) = source.*(fd.member);
        });
    }

    // Byte width of a field as text ("4" for an i32), or nullptr for an unknown id.
    static const char* GetMessage(int fieldId) {
        const char* out = nullptr;
        wire::forEachField<Self>([&](const auto& fd) {
            using W = typename std::decay_t<decltype(fd)>::Wire;
            if (fd.id == fieldId) out = W::width();
        });
        return out;
    }

    std::string toString() const {
        std::string o;
        appendText(o);
        return o;
    }
    // The log text, "[name field=value ...]", appended to `o`.
    void appendText(std::string& o) const {
        o += '[';
        o += Self::SName;
        wire::fieldsText(o, static_cast<const Self&>(*this));
        o += ']';
    }

private:
    template <class M>
    struct isRecordList : std::false_type {};
    template <class E>
    struct isRecordList<std::vector<E>> : std::bool_constant<std::is_base_of_v<GNetRecord<E>, E>> {
        using Elem = E;
    };
};

}  // namespace game
