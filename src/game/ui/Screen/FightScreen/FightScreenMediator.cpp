/*
 * Couples the board model to the fight view. Subscribing carries the board's signals to view
 * effects and the view's button signals back to the board; init then places the container, fills
 * in whatever setup is absent and starts play, and leaving undoes that. Round ends and speed
 * changes both go through the injected tween manager.
 */
#include "game/ui/Screen/FightScreen/FightScreenMediator.h"

#include "game/board/FightModel.h"
#include "game/board/GameConfig.h"
#include "game/board/ModelData.h"
#include "game/board/QuadViewObject.h"
#include "game/board/QuickSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/skill/FightRandom.h"
#include "runtime/context/Injector.h"
#include "runtime/tween/TweenManager.h"

namespace game {

ModelData& FightScreenMediator::board() const { return injector_.getInstance<ModelData>(); }

void FightScreenMediator::subscribe() {
    ModelData& b = board();
    auto& tweens = injector_.getInstance<rt::TweenManager>();
    // The delayed call is registered under the board, the same key onLeave cancels; otherwise a
    // round ending just before the screen closes would still start another.
    on(b.roundTypeSignal, [&b, &tweens](std::int32_t, const std::string& type) {
        if (type == ModelData::ROUNDEND) tweens.delayedCall(b, kNextRoundSec, [&b] { b.nextRoundInit(); });
    });
    // Star positions arrive relative to the board, so its origin is added: (100, 50) starts at
    // (140, 710) in the scene.
    on(b.xingxingSignal, [this](double x, double y, std::int32_t kind) {
        if (auto* scene = view().fightContain())
            view().startXingxing(*scene, kBoardX + x, kBoardY + y, QuadViewObject::colors[std::size_t(kind)]);
    });
    on(b.comboStartSignal, [this](bool started) {
        if (started) view().sharkScreen();
    });
    on(*view().autoFight, [&b] {
        b.autoFight = true;
        b.nextDrop();
    });
    on(*view().skipFight, [&b] { b.skipFight(); });
    on(*view().pauseFight, [&b] { b.isPlay = !b.isPlay; });
    on(*view().changeSpeedSignal, [&tweens](const std::string& button) { tweens.setTimeScale(button == "btn_2s" ? 2 : 1); });
}

void FightScreenMediator::onInit() {
    BaseScreenMediatorOf<FightScreen>::onInit();
    ModelData& b = board();
    view().random = &b.random();
    QuickSprite& container = view().quadContain();
    container.setPosition(kBoardX, kBoardY);
    container.setClipRect(rt::Rectangle{0, 0, float(kBoardWidth), float(kBoardHeight)});
    // Opened by a tester with no battle behind it: a board of mixed kinds (at 0 every
    // birth copies a neighbour, so the board would be one kind).
    if (!b.fightModel.map) b.difficulty = kTesterDifficulty;
    // An existing config is kept, so a battle already set up is not overwritten; the default gives
    // 80 by 80 cells (640 / 8, 400 / 5).
    if (!b.gameConfig) b.initData(std::make_shared<GameConfig>(kBoardWidth, kBoardHeight, 8, 5), view().localAsset);
    b.startPushInView(container, view().localAsset);
    b.gameStart();
}

void FightScreenMediator::onLeave() {
    ModelData& b = board();
    b.gameStop();
    b.removeOutView();
    injector_.getInstance<rt::TweenManager>().cancel(b);
}

}  // namespace game
