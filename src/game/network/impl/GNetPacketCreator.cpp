/*
 * Leads from a family and packet id to a factory through a flat table of 65536 slots, and turns
 * body bytes into a message with it. Registration fills the table first; GetNetPacket then looks
 * up the pair, creates a blank message and lets it read its own fields. The status tells an
 * unknown pair from a body that does not fit.
 */
#include "game/network/impl/GNetPacketCreator.h"

#include <stdexcept>

namespace game {

GNetPacketCreator::GNetPacketCreator() : index_(256 * 256, 0) {}

GNetPacketCreator& GNetPacketCreator::Instance() {
    static GNetPacketCreator instance;
    return instance;
}

void GNetPacketCreator::RegisterPacketClass(int family, int packet, const std::string& className, Factory create) {
    if (family < 0 || family > 255 || packet < 0 || packet > 255 || create == nullptr)
        throw std::invalid_argument("not a message class: " + className);
    // Family 11, packet 2 gives slot 11 * 256 + 2 = 2818. It holds the entry's index plus one, so
    // 0 means free.
    auto& slot = index_[static_cast<std::size_t>(family << 8 | packet)];
    if (slot != 0) throw std::runtime_error("Class exist : " + className);
    entries_.push_back(Entry{family, packet, className, create});
    slot = static_cast<std::uint16_t>(entries_.size());
}

const GNetPacketCreator::Entry* GNetPacketCreator::find(int family, int packet) const {
    if (family < 0 || family > 255 || packet < 0 || packet > 255) return nullptr;
    const auto slot = index_[static_cast<std::size_t>(family << 8 | packet)];
    // Points into entries_, so a later registration may move the entry and leave this pointer
    // stale.
    return slot == 0 ? nullptr : &entries_[slot - 1];
}

GNetPacketCreator::Result GNetPacketCreator::GetNetPacket(int family, int packet, const std::uint8_t* body,
                                                          std::size_t len) const {
    Result r;
    r.entry = find(family, packet);
    if (!r.entry) return r;
    auto msg = r.entry->create();
    ByteReader reader(body, len);
    if (!msg->Read(reader)) {
        r.status = Status::Malformed;
        return r;
    }
    r.status = Status::Ok;
    r.packet = std::move(msg);
    return r;
}

}  // namespace game
