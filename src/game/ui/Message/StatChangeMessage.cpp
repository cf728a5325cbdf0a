/*
 * Turns the differences between two stat snapshots into message lines: show() compares them
 * position by position, has line() build a sprite for each value that changed, queues the sprites
 * and asks the UI manager to show the queue.
 */
#include "game/ui/Message/StatChangeMessage.h"

#include <cstdlib>
#include <string>

#include "game/components/KiroSprite.h"
#include "game/manager/UIManager.h"
#include "game/model/game/CombatMath.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/display/TextField.h"

namespace game {

std::shared_ptr<KiroSprite> StatChangeMessage::line(GameAssetManager* assets, int position, std::int32_t d) {
    auto spr = FirstLoadLayout::build(assets, kSymbol);
    const std::string label(kLabels[std::size_t(position)]);
    // Through 64 bits: the amount of the lowest 32-bit value has no 32-bit negation.
    const std::string gain = d > 0 ? label + "+" + std::to_string(d) : "";
    const std::string loss = d < 0 ? label + "-" + std::to_string(std::llabs(std::int64_t(d))) : "";
    // Both fields are written, so the one that does not apply is emptied: d = -5 at position 1
    // gives an empty label1 and "攻击力-5" in label2.
    if (auto* t = spr->getTextField("label1")) t->setText(gain);
    if (auto* t = spr->getTextField("label2")) t->setText(loss);
    return spr;
}

void StatChangeMessage::show(UIManager& ui, const HeroInfoBuf& before, const HeroInfoBuf& after) {
    // Lines still queued from an earlier call would otherwise be shown again.
    ui.messageTxts.clear();
    for (int position = 0; position < HeroInfoBuf::kValues; ++position) {
        const std::int32_t d = CombatMath::sub(after.at(position), before.at(position));
        if (d == 0) continue;
        ui.messageTxts.emplace_back(kBackColor, 1.0, line(ui.assetManager(), position, d), ListMessageData::MU);
    }
    ui.ShowListMessage();
}

}  // namespace game
