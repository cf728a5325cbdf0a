#pragma once
#include <string>

#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/ui/Screen/AirBorneScreen/AirBorneScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Asks for the board while the page has none (38_13), deals a new one on refresh (38_16),
// and flips (38_15) paying with keys, and with diamonds for the keys missing after a
// yes/no dialog ("nogold" when the diamonds are short).
class AirBorneScreenMediator : public BaseScreenMediatorOf<AirBorneScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    void onBoard(const GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_INFO& reply);
    void onCard(const GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_GETCARD& reply);
    void onFan(const std::string& kind);
    // Diamonds for the missing keys after the dialog, then the flip; a refusal or short
    // diamonds cancel the waiting card.
    void payAndSend(std::int32_t diamonds, std::int32_t muti);
    void send(std::int32_t muti);
};

}  // namespace game
