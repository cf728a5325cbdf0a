// The line-up moves: a hero between a line-up slot and another slot (23_5), a piece of
// equipment (24_5) or a treasure (25_5) into a worn slot. Each is a swap of two slots of
// the logged-in account's player: the records' slot pushes come first (the record that
// leaves first parks above 1000, so no two records ever share a slot on the client), then
// the reply. What the client's screens never offer is refused with its result code.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "devserver/Areas.h"
#include "devserver/DevServer.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Hero.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

constexpr std::int32_t kLineup = 6;
constexpr std::int32_t kWorn = 18;
constexpr std::int32_t kParked = 1000;
// The player levels that open treasure slots 0, 1 and 2.
constexpr std::array<std::int32_t, 3> kTreasureLock{19, 29, 39};

template <class R>
R* at(std::vector<R>& list, std::int32_t pos) {
    for (auto& r : list)
        if (r.dwPos == pos) return &r;
    return nullptr;
}

// Swaps the records of slots `a` (held) and `b` (held or empty), pushing each slot change
// with `push(from, to)`.
template <class R, class Push>
void swapSlots(std::vector<R>& list, std::int32_t a, std::int32_t b, Push push) {
    R* first = at(list, a);
    R* second = at(list, b);
    if (!second) {
        first->dwPos = b;
        push(a, b);
        return;
    }
    first->dwPos = kParked + a;
    push(a, kParked + a);
    second->dwPos = a;
    push(b, a);
    first->dwPos = b;
    push(kParked + a, b);
}

std::int32_t baseOf(const DevServer& server, std::int32_t heroID) {
    const Hero* row = server.tables().getAppointData<Hero>("HeroID", heroID);
    return row ? row->NoBreach() : heroID;
}

// 23_5: `source` is a line-up slot; `target` another line-up slot (the formation) or the
// chosen hero's slot, which may not bring a second hero of a base already in the line-up.
std::int32_t moveHero(DevServer& server, DevServer::Exchange& ex, std::int32_t source, std::int32_t target) {
    if (!ex.player) return ErrorCode::RESULTCODE_HERO_SYSTEM;
    auto& heroes = ex.player->heroes;
    if (source == target) return ErrorCode::RESULTCODE_HERO_MOVE_SAME;
    if (source < 0 || source >= kLineup || target < 0 || target >= kParked) return ErrorCode::RESULTCODE_HERO_ABNORMAL_POS;
    SHeroInfoToClient* from = at(heroes, source);
    SHeroInfoToClient* to = at(heroes, target);
    if (target >= kLineup) {
        if (!to) return ErrorCode::RESULTCODE_HERO_NONENTITY_POS;
        const std::int32_t base = baseOf(server, to->dwHeroID);
        for (const auto& h : heroes)
            if (h.dwPos < kLineup && h.dwPos != source && baseOf(server, h.dwHeroID) == base &&
                (!from || baseOf(server, from->dwHeroID) != base))
                return ErrorCode::RESULTCODE_HERO_ABNORMAL_DESTINATPOS;
    }
    if (!from && !to) return ErrorCode::RESULTCODE_HERO_NONENTITY_POS;
    auto push = [&](std::int32_t pos, std::int32_t value) {
        ex.reply(*GatewayClientAndGameHero_GameNotifyClientUpdateHero::SNew(ex.account, pos,
                                                                           std::int32_t(SHeroInfoToClient::ID_dwPos), value));
    };
    if (from)
        swapSlots(heroes, source, target, push);
    else
        swapSlots(heroes, target, source, push);
    return 0;
}

// The checks both gear moves share: `target` a worn slot of a line-up hero, `source` a
// record that is not already there.
template <class R>
std::optional<std::int32_t> gearRefusal(const DevServer::Exchange& ex, std::vector<R>& list, std::int32_t source,
                                        std::int32_t target, std::int32_t badTarget, std::int32_t noSource,
                                        std::int32_t same) {
    if (target < 0 || target >= kWorn || !at(ex.player->heroes, target / 3)) return badTarget;
    if (!at(list, source)) return noSource;
    if (source == target) return same;
    return std::nullopt;
}

std::int32_t moveEquipment(DevServer& server, DevServer::Exchange& ex, std::int32_t source, std::int32_t target) {
    if (!ex.player) return ErrorCode::RESULTCODE_EQUIPMENT_SYSTEM;
    auto& list = ex.player->equipment;
    if (auto refused = gearRefusal(ex, list, source, target, ErrorCode::RESULTCODE_EQUIPMENT_ABNORMAL_DESTINATPOS,
                                   ErrorCode::RESULTCODE_EQUIPMENT_NONENTITY_POS, ErrorCode::RESULTCODE_EQUIPMENT_EXIST_POS))
        return *refused;
    // Slot k takes pieces of part k + 1.
    const Equipment* row = server.tables().getAppointData<Equipment>("ID", at(list, source)->dwEquipmentID);
    if (!row || row->EquipmentType() != target % 3 + 1) return ErrorCode::RESULTCODE_EQUIPMENT_ABNORMAL_DESTINATPOS;
    swapSlots(list, source, target, [&](std::int32_t pos, std::int32_t value) {
        ex.reply(*GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment::SNew(
            ex.account, pos, std::int32_t(SEquipmentInfoToClient::ID_dwPos), value, std::int32_t(0)));
    });
    return 0;
}

std::int32_t moveTreasure(DevServer::Exchange& ex, std::int32_t source, std::int32_t target) {
    if (!ex.player) return ErrorCode::RESULTCODE_TREASURE_SYSTEM;
    auto& list = ex.player->treasures;
    if (auto refused = gearRefusal(ex, list, source, target, ErrorCode::RESULTCODE_TREASURE_ABNORMAL_DESTINATPOS,
                                   ErrorCode::RESULTCODE_TREASURE_NONENTITY_POS, ErrorCode::RESULTCODE_TREASURE_EXIST_POS))
        return *refused;
    if (ex.player->avatar.dwPlayerLevel < kTreasureLock[std::size_t(target % 3)])
        return ErrorCode::RESULTCODE_TREASURE_ABNORMAL_DESTINATPOS;
    // A hero wears one treasure of a kind: the kind in the target slot may be exchanged.
    const std::int32_t kind = at(list, source)->dwTreasureID;
    for (const auto& t : list)
        if (t.dwPos / 3 == target / 3 && t.dwPos < kWorn && t.dwPos != target && t.dwTreasureID == kind)
            return ErrorCode::RESULTCODE_TREASURE_ABNORMAL_DESTINATPOS;
    swapSlots(list, source, target, [&](std::int32_t pos, std::int32_t value) {
        ex.reply(*GatewayClientAndGameTreasure_GameNotifyClientUpdateTreasure::SNew(
            ex.account, pos, std::int32_t(STreasureInfoToClient::ID_dwPos), value, std::int32_t(0)));
    });
    return 0;
}

}  // namespace

void installLineupArea(DevServer& server) {
    using MoveHero = GatewayClientAndGameHero_Client2GameMoveHero;
    using MoveEquipment = GatewayClientAndGameEquipment_Client2GameMoveEquipment;
    using MoveTreasure = GatewayClientAndGameTreasure_Client2GameMoveTreasure;
    server.on<MoveHero>([&server](DevServer::Exchange& ex, const MoveHero& m) {
        const std::int32_t result = moveHero(server, ex, m.dwSourcePos, m.dwDestinatPos);
        if (result == 0) ex.save();
        ex.reply(*GatewayClientAndGameHero_Game2ClientMoveHero::SNew(ex.account, result));
    });
    server.on<MoveEquipment>([&server](DevServer::Exchange& ex, const MoveEquipment& m) {
        const std::int32_t result = moveEquipment(server, ex, m.dwSourcePos, m.dwDestinatPos);
        if (result == 0) ex.save();
        ex.reply(*GatewayClientAndGameEquipment_Game2ClientMoveEquipment::SNew(ex.account, result));
    });
    server.on<MoveTreasure>([](DevServer::Exchange& ex, const MoveTreasure& m) {
        const std::int32_t result = moveTreasure(ex, m.dwSourcePos, m.dwDestinatPos);
        if (result == 0) ex.save();
        ex.reply(*GatewayClientAndGameTreasure_Game2ClientMoveTreasure::SNew(ex.account, result));
    });
}

}  // namespace devserver
