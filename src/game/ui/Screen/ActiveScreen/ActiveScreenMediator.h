#pragma once
#include "game/network/packets/gateway/GatewayClienAndGameExchangeFamily.h"
#include "game/ui/Screen/ActiveScreen/ActiveScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class CsvManager;
class UserData;

// Builds the hub's pages from the open exchange records once the list is known (asking
// 40_1 while it is not), and redraws the bar and the strip on every player-data update.
// The records reach the player state through its own handler of 40_2; this one adds none.
class ActiveScreenMediator : public BaseScreenMediatorOf<ActiveScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

    // The fixed pages, one exchange page per Operation of an open record (in the order of
    // its first one) and the wheel behind its switch, sorted by Sequence (ties keep that order).
    static ActiveScreen::Pages pageList(const ActiveScreen::Pages& fixed, const UserData& user, const CsvManager& tables,
                                        bool withWheel);

private:
    void subscribe() override;
    void onLeave() override;
    void onExchangeInfo(const GatewayClienAndGameExchange_Game2ClienExchangeInfo& reply);
    void build();
};

}  // namespace game
