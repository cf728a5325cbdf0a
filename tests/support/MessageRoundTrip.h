#pragma once
// Encode/decode helpers for message tests, and a round trip that every declared message
// must pass: distinct values in every field, the same bytes when the read-back message is
// written again, the same log text, and a body one byte short refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/network/api/ByteReader.h"
#include "game/network/api/ByteWriter.h"
#include "game/network/api/Record.h"
#include "game/network/api/WireTypes.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetPacket.h"

namespace testsupport {

inline std::vector<std::uint8_t> bodyOf(const game::GNetPacket& m, bool* ok = nullptr) {
    std::vector<std::uint8_t> out;
    game::ByteWriter w(out);
    const bool good = m.Write(w);
    if (ok) *ok = good;
    return out;
}

template <class T>
std::shared_ptr<T> decode(const std::vector<std::uint8_t>& bytes, bool* ok = nullptr) {
    auto m = std::make_shared<T>();
    game::ByteReader r(bytes.data(), bytes.size());
    const bool good = m->Read(r);
    if (ok) *ok = good;
    return m;
}

template <class W>
struct ElemOf;
template <class E>
struct ElemOf<game::wire::Arr<E>> {
    using type = E;
};

template <class V>
struct IsShared : std::false_type {};
template <class R>
struct IsShared<std::shared_ptr<R>> : std::true_type {};

// Fills every field with values derived from a seed, recursively, keeping each value
// within what its wire type can carry.
struct DeepFiller {
    int seed;
    template <class W, class V>
    void fill(V& v) {
        namespace wire = game::wire;
        if constexpr (std::is_same_v<V, std::int32_t>) {
            v = seed++ * 7 - 3;
            if constexpr (std::is_same_v<W, wire::I8>) v = static_cast<std::int8_t>(v);
            if constexpr (std::is_same_v<W, wire::I16>) v = static_cast<std::int16_t>(v);
            if constexpr (std::is_same_v<W, wire::U16>) v = static_cast<std::uint16_t>(v);
        } else if constexpr (std::is_same_v<V, std::string>) {
            v = "t" + std::to_string(seed++);
        } else if constexpr (std::is_base_of_v<game::GNetRecord<V>, V>) {
            all(v);
        } else if constexpr (IsShared<V>::value) {
            v = std::make_shared<typename V::element_type>();
            all(*v);
        } else {
            v.resize(2);
            for (auto& e : v) fill<typename ElemOf<W>::type>(e);
        }
    }
    template <class T>
    void all(T& t) {
        game::wire::forEachField<T>([&](const auto& fd) {
            using W = typename std::decay_t<decltype(fd)>::Wire;
            fill<W>(t.*(fd.member));
        });
    }
};

template <class M>
void roundTrip() {
    M m;
    DeepFiller{static_cast<int>(M::SFamilyID * 100 + M::SPacketID)}.all(m);
    bool ok = false;
    const auto bytes = bodyOf(m, &ok);
    ASSERT_TRUE(ok) << M::SClassName();
    EXPECT_GE(bytes.size(), M::SMinBodySize()) << M::SClassName();
    auto back = decode<M>(bytes, &ok);
    EXPECT_TRUE(ok) << M::SClassName();
    EXPECT_EQ(bodyOf(*back), bytes) << M::SClassName();
    EXPECT_EQ(back->toString(), m.toString());
    if (!bytes.empty()) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
        decode<M>(cut, &ok);
        EXPECT_FALSE(ok) << M::SClassName() << " read a body one byte short";
    }
}

template <class... M>
void roundTripFamily(game::FamilyRegistrar<M...>*) {
    (roundTrip<M>(), ...);
}

}  // namespace testsupport
