#pragma once
#include <cstdint>
#include <vector>

#include "game/ui/Screen/PveScreen/PveScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

struct GatewayClienAndGameBattle_Game2ClientSelectSectionID;
struct GatewayClienAndGameUse_Game2ClienUseReturn;
class SAvatarInfoToClient;

// Lists the chapters reached and the next one on every show, sends the choice of an idle
// chapter (28_42), queues a chapter boss into the idle battle, uses a boss ticket (45_1)
// when no fights are left and asks for a purchase when there is none either.
class PveScreenMediator : public BaseScreenMediatorOf<PveScreen> {
public:
    using BaseScreenMediatorOf<PveScreen>::BaseScreenMediatorOf;
    // The item that stands for one boss fight.
    static constexpr std::int32_t kBossTicket = 80001;
    // Chapters from this id on are never listed.
    static constexpr std::int32_t kFirstUnlisted = 2000;

    // The Pve rows shown to the player now: reached, or the next one.
    std::vector<const Pve*> shownRows() const;

private:
    void subscribe() override;
    void onInit() override;
    void onSection(std::int32_t section);
    void onSectionSet(const GatewayClienAndGameBattle_Game2ClientSelectSectionID& reply);
    void onAttack(std::int32_t bossMap, std::int32_t section);
    void onTicketUsed(const GatewayClienAndGameUse_Game2ClienUseReturn& reply);
    std::int32_t avatarField(std::int32_t SAvatarInfoToClient::* field) const;

    // The challenge that waits for the ticket's use.
    std::int32_t waitingBoss_ = 0;
    std::int32_t waitingSection_ = 0;
};

}  // namespace game
