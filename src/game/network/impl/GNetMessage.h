#pragma once
// The message pattern. A message declares its family (a type with kId, kSide, kPart), its
// packet id, its name (SName, starting with the direction token) and Fields(); statics,
// SNew, the body codec, the listener key and the log text come from here.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "game/network/api/Record.h"
#include "game/network/api/WireTypes.h"
#include "game/network/impl/GNetPacket.h"

namespace game {

template <class Self, class Family, int Packet>
class GNetMessage : public GNetPacket {
public:
    using FamilyType = Family;
    static constexpr int SFamilyID = Family::kId;
    static constexpr int SPacketID = Packet;
    static_assert(SFamilyID >= 0 && SFamilyID < 256 && SPacketID >= 0 && SPacketID < 256, "codes are one byte each");

    // Side + family part + "_" + name, e.g. "GatewayClientAndGameHero_Client2GameUplevelHero".
    static const std::string& SClassName() {
        static const std::string s = std::string(Family::kSide) + std::string(Family::kPart) + "_" + Self::SName;
        return s;
    }
    // Side, family part, family id and packet id joined by underscores.
    static const std::string& SPacketKey() {
        static const std::string s = std::string(Family::kSide) + "_" + std::string(Family::kPart) + "_" +
                                     std::to_string(SFamilyID) + "_" + std::to_string(SPacketID);
        return s;
    }
    static const std::string& SLogName() {
        static const std::string s = SClassName() + "_" + std::to_string(SFamilyID) + "_" + std::to_string(SPacketID);
        return s;
    }
    static constexpr std::size_t SMinBodySize() { return wire::minBodySize<Self>(); }

    // A new message with every field, in declaration order.
    template <class... A>
    static std::shared_ptr<Self> SNew(A&&... a) {
        static_assert(sizeof...(A) == wire::fieldCount<Self>(), "SNew takes every field in declaration order");
        auto m = std::make_shared<Self>();
        if constexpr (sizeof...(A) > 0)
            wire::assignFields(*m, Self::Fields(), std::index_sequence_for<A...>{}, std::forward<A>(a)...);
        return m;
    }

    int FamilyID() const override { return SFamilyID; }
    int PacketID() const override { return SPacketID; }
    const std::string& PacketKey() const override { return SPacketKey(); }
    const std::string& ClassName() const override { return SClassName(); }

    std::size_t BodySizeHint() const override { return SMinBodySize(); }
    bool Write(ByteWriter& w) const override {
        wire::writeFields(w, static_cast<const Self&>(*this));
        return w.ok();
    }
    bool Read(ByteReader& r) override {
        wire::readFields(r, static_cast<Self&>(*this));
        return r.ok();
    }
    void appendText(std::string& o) const override {
        o += '[';
        o += SLogName();
        wire::fieldsText(o, static_cast<const Self&>(*this));
        o += ']';
    }
};

}  // namespace game
