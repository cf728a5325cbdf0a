#pragma once
// Wire types of the field codec and the field descriptors that message and record
// declarations are made of. Every encoder, decoder and log text is generic over these.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/network/api/ByteReader.h"
#include "game/network/api/ByteWriter.h"

namespace game::wire {

// A number appended as std::to_string writes it, without a temporary string.
inline void appendInt(std::string& o, std::int32_t v) {
    char buf[12];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    o.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

// Signed 32-bit.
struct I32 {
    using Value = std::int32_t;
    static constexpr std::size_t minSize() { return 4; }
    static constexpr const char* width() { return "4"; }
    static void write(ByteWriter& w, Value v, const char*) { w.u32(static_cast<std::uint32_t>(v)); }
    static void read(ByteReader& r, Value& v) { v = static_cast<std::int32_t>(r.u32()); }
    static void text(std::string& o, Value v) { appendInt(o, v); }
};

// Signed 16-bit on the wire, held as 32-bit: written as the low 16 bits, read sign-extended.
struct I16 {
    using Value = std::int32_t;
    static constexpr std::size_t minSize() { return 2; }
    static constexpr const char* width() { return "2"; }
    static void write(ByteWriter& w, Value v, const char*) { w.u16(static_cast<std::uint16_t>(v)); }
    static void read(ByteReader& r, Value& v) { v = static_cast<std::int16_t>(r.u16()); }
    static void text(std::string& o, Value v) { appendInt(o, v); }
};

// Signed 8-bit on the wire, held as 32-bit.
struct I8 {
    using Value = std::int32_t;
    static constexpr std::size_t minSize() { return 1; }
    static constexpr const char* width() { return "1"; }
    static void write(ByteWriter& w, Value v, const char*) { w.u8(static_cast<std::uint8_t>(v)); }
    static void read(ByteReader& r, Value& v) { v = static_cast<std::int8_t>(r.u8()); }
    static void text(std::string& o, Value v) { appendInt(o, v); }
};

// Unsigned 16-bit (TCP ports), held as 32-bit: 0 to 65535.
struct U16 {
    using Value = std::int32_t;
    static constexpr std::size_t minSize() { return 2; }
    static constexpr const char* width() { return "2"; }
    static void write(ByteWriter& w, Value v, const char*) { w.u16(static_cast<std::uint16_t>(v)); }
    static void read(ByteReader& r, Value& v) { v = r.u16(); }
    static void text(std::string& o, Value v) { appendInt(o, v); }
};

// Fixed-width UTF-8 text, zero-filled. A text longer than N bytes is refused rather than
// cut, so no half character ever goes out.
template <std::size_t N>
struct Str {
    using Value = std::string;
    static constexpr std::size_t minSize() { return N; }
    static constexpr std::size_t kWidth = N;
    static const char* width() {
        static const std::string s = std::to_string(N);
        return s.c_str();
    }
    static void write(ByteWriter& w, const Value& v, const char* name) {
        if (v.size() > N) {
            w.fail(name);
            return;
        }
        w.bytes(v.data(), v.size());
        w.zeros(N - v.size());
    }
    static void read(ByteReader& r, Value& v) { r.text(N, v); }
    static void text(std::string& o, const Value& v) { o += v; }
};

// A record inline: its fields in declaration order, no header.
template <class R>
struct Rec {
    using Value = R;
    static constexpr std::size_t minSize() { return R::wireMinSize(); }
    static const char* width() {
        static const std::string s = std::to_string(R::wireMinSize());
        return s.c_str();
    }
    static void write(ByteWriter& w, const Value& v, const char*) { R::WriteFields(w, v); }
    static void read(ByteReader& r, Value& v) {
        R::ReadFields(r, v);
        v.isFromServer = true;
    }
    static void text(std::string& o, const Value& v) { v.appendText(o); }
};

// A record held by shared pointer: the object read is the one every holder keeps, so a
// field update made through one holder is seen by all. A null pointer writes zeros.
template <class R>
struct Shared {
    using Value = std::shared_ptr<R>;
    static constexpr std::size_t minSize() { return R::wireMinSize(); }
    static const char* width() { return Rec<R>::width(); }
    static void write(ByteWriter& w, const Value& v, const char* name) { Rec<R>::write(w, v ? *v : R{}, name); }
    static void read(ByteReader& r, Value& v) {
        v = std::make_shared<R>();
        Rec<R>::read(r, *v);
    }
    static void text(std::string& o, const Value& v) { Rec<R>::text(o, v ? *v : R{}); }
};

// An i32 count, then the elements. The count is checked against the bytes left before
// anything is allocated.
template <class E>
struct Arr {
    using Value = std::vector<typename E::Value>;
    static constexpr std::size_t minSize() { return 4; }
    static constexpr const char* width() { return "4"; }
    static void write(ByteWriter& w, const Value& v, const char* name) {
        w.u32(static_cast<std::uint32_t>(v.size()));
        for (const auto& e : v) E::write(w, e, name);
    }
    static void read(ByteReader& r, Value& v) {
        v.clear();
        const auto count = static_cast<std::int32_t>(r.u32());
        if (!r.ok()) return;
        constexpr std::size_t elem = E::minSize() > 0 ? E::minSize() : 1;
        if (count < 0 || static_cast<std::size_t>(count) > r.left() / elem) {
            r.fail();
            return;
        }
        v.resize(static_cast<std::size_t>(count));
        for (auto& e : v) {
            E::read(r, e);
            if (!r.ok()) {
                v.clear();
                return;
            }
        }
    }
    static void text(std::string& o, const Value& v) {
        bool first = true;
        for (const auto& e : v) {
            if (!first) o += ',';
            first = false;
            E::text(o, e);
        }
    }
};

// One field of a declaration: wire type, name, member, field id (records) and whether its
// value is a credential that log lines must not show.
template <class W, class Owner, class M>
struct Field {
    using Wire = W;
    using Member = M;
    const char* name;
    M Owner::*member;
    int id;
    bool secret;
};

template <class W, class Owner, class M>
constexpr Field<W, Owner, M> field(const char* name, M Owner::*member) {
    static_assert(std::is_same_v<M, typename W::Value>, "member type does not match its wire type");
    return {name, member, 0, false};
}
// A record field with its server-given field id.
template <class W, class Owner, class M>
constexpr Field<W, Owner, M> field(int id, const char* name, M Owner::*member) {
    static_assert(std::is_same_v<M, typename W::Value>, "member type does not match its wire type");
    return {name, member, id, false};
}
// A password or store credential: logged as a fixed row of asterisks.
template <class W, class Owner, class M>
constexpr Field<W, Owner, M> secret(const char* name, M Owner::*member) {
    static_assert(std::is_same_v<M, typename W::Value>, "member type does not match its wire type");
    return {name, member, 0, true};
}

inline constexpr const char* kMaskedText = "******";

template <class T, class F>
constexpr void forEachField(F&& f) {
    std::apply([&](const auto&... fd) { (f(fd), ...); }, T::Fields());
}

template <class T>
constexpr std::size_t fieldCount() {
    return std::tuple_size_v<decltype(T::Fields())>;
}

template <class T>
constexpr std::size_t minBodySize() {
    return std::apply([](const auto&... fd) { return (std::size_t{0} + ... + std::decay_t<decltype(fd)>::Wire::minSize()); },
                      T::Fields());
}

template <class T>
void writeFields(ByteWriter& w, const T& v) {
    forEachField<T>([&](const auto& fd) {
        using W = typename std::decay_t<decltype(fd)>::Wire;
        W::write(w, v.*(fd.member), fd.name);
    });
}

template <class T>
void readFields(ByteReader& r, T& v) {
    forEachField<T>([&](const auto& fd) {
        using W = typename std::decay_t<decltype(fd)>::Wire;
        if (r.ok()) W::read(r, v.*(fd.member));
    });
}

// " name=value" for each field, credentials masked. " name=" goes in one append: a log
// line of a flood of messages is mostly this.
template <class T>
void fieldsText(std::string& o, const T& v) {
    forEachField<T>([&](const auto& fd) {
        using W = typename std::decay_t<decltype(fd)>::Wire;
        const std::size_t nameSize = std::char_traits<char>::length(fd.name);
        char head[64];
        if (nameSize + 2 <= sizeof head) {
            head[0] = ' ';
            std::char_traits<char>::copy(head + 1, fd.name, nameSize);
            head[nameSize + 1] = '=';
            o.append(head, nameSize + 2);
        } else {
            o += ' ';
            o.append(fd.name, nameSize);
            o += '=';
        }
        if (fd.secret)
            o += kMaskedText;
        else
            W::text(o, v.*(fd.member));
    });
}

// One SNew argument into its field. A shared record field also takes a record by value
// (a copy of it is made the shared object), so builders can pass plain records.
template <class M, class A>
    requires std::is_assignable_v<M&, A&&>
void assignValue(M& m, A&& a) {
    m = std::forward<A>(a);
}
template <class R>
void assignValue(std::shared_ptr<R>& m, const R& a) {
    m = std::make_shared<R>(a);
}
template <class R>
void assignValue(std::vector<std::shared_ptr<R>>& m, const std::vector<R>& a) {
    m.clear();
    m.reserve(a.size());
    for (const R& r : a) m.push_back(std::make_shared<R>(r));
}

// Assigns constructor-style arguments to the fields in declaration order.
template <class T, class Tuple, std::size_t... I, class... A>
void assignFields(T& m, const Tuple& fs, std::index_sequence<I...>, A&&... a) {
    (assignValue(m.*(std::get<I>(fs).member), std::forward<A>(a)), ...);
}

}  // namespace game::wire
