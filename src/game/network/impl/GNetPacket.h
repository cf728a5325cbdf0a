#pragma once
#include <memory>
#include <string>

#include "game/network/api/ByteReader.h"
#include "game/network/api/ByteWriter.h"

namespace game {

// Base of every protocol message: family and packet id, listener key, body codec, log text.
class GNetPacket {
public:
    virtual ~GNetPacket() = default;
    virtual int FamilyID() const { return 0; }
    virtual int PacketID() const { return 0; }
    virtual const std::string& PacketKey() const;
    virtual const std::string& ClassName() const;
    // Appends the body; false (nothing to send) when a field cannot be written.
    virtual bool Write(ByteWriter&) const { return true; }
    // Reads the body; false when it is shorter than the fields or a count is impossible.
    virtual bool Read(ByteReader&) { return true; }
    // The log text, "[name_family_packet field=value ...]", appended to `out`.
    virtual void appendText(std::string& out) const { (void)out; }
    std::string toString() const {
        std::string out;
        appendText(out);
        return out;
    }
    // The fewest body bytes the message writes (arrays empty), to size buffers once.
    virtual std::size_t BodySizeHint() const { return 0; }
    // Family id, "_" and packet id.
    std::string Token() const { return std::to_string(FamilyID()) + "_" + std::to_string(PacketID()); }
};

using GNetPacketPtr = std::shared_ptr<const GNetPacket>;

}  // namespace game
