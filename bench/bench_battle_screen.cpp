// CPU cost of one frame of the battle screen in full fight: the development "fight" layout
// with all twelve slots shown, every slot's effect layer playing image sequences from the
// development effect files (a looping buff and a hit every few frames), a floating number
// per slot rising on its tween, the slot clips and the update manager moving on. Update and
// render through the headless backend (no pixels); draw calls are a counter. In a window
// (needs an X display; the renderer is the one the client would choose there, or
// SDL_RENDER_DRIVER's) the same frames are drawn and presented: what a player waits for.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/skill/FightHP.h"
#include "game/skill/RecyledObjectManager.h"
#include "game/skill/effect/EffectRender.h"
#include "game/skill/effect/EffectStore.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace {

void fightFrames(benchmark::State& state, bool inWindow) {
    std::unique_ptr<rt::SdlWindow> window;
    if (inWindow && !(window = rt::SdlWindow::open("bench", 720, 1280))) {
        state.SkipWithError("no window (no X display?)");
        return;
    }
    benchstage::LayoutStage stage("FightScreen", window.get());
    auto& loop = stage.loop;
    auto& tweens = stage.tweens;
    auto& main = stage.main;
    auto& group = stage.group;
    game::KiroLibrary* library = group.getKiro("fight");
    if (!library) {
        state.SkipWithError("no fight layout in the development tree");
        return;
    }
    auto root = library->buildSprite("spr_AutoFight");
    stage.engine.stage()->addChild(root);

    game::EffectStore store(loop, &tweens);
    store.assets = &group;
    store.library = library;
    store.getSkill = [&main](const std::string& model) {
        const auto* bytes = main.getByteArray(model);
        return game::EffectSource{model, bytes ? *bytes : rt::AssetBytes(), {}};
    };
    struct Slot {
        std::shared_ptr<game::FightHP> fighter;
        std::shared_ptr<game::EffectRender> layer;
        rt::Sprite* number = nullptr;
        std::shared_ptr<rt::TextField> label;
    };
    std::vector<Slot> slots;
    for (const char* side : {"mine", "emery"}) {
        const bool mine = std::string(side) == "mine";
        for (int p = 1; p <= 6; ++p) {
            Slot s;
            s.fighter = std::make_shared<game::FightHP>(mine ? game::FightHP::TYPE_MINE : game::FightHP::TYPE_EMERY,
                                                        nullptr, nullptr, nullptr);
            if (auto* clip = root->find<rt::LayoutMovieClip>(std::string(side) + "_" + std::to_string(p)))
                clip->setVisible(true), clip->gotoAndPlay("stop");
            s.layer = std::make_shared<game::EffectRender>(store, mine ? 1 : -1);
            if (!mine) s.layer->setScaleX(-1);
            if (auto* holder = root->find<rt::Sprite>(std::string(side) + "_effect" + std::to_string(p)))
                holder->addChild(s.layer);
            s.fighter->effectRender = s.layer.get();
            s.layer->init(*s.fighter);
            s.number = root->find<rt::Sprite>(std::string(mine ? "label_Hp" : "emery_Hp") + std::to_string(p));
            s.label = std::make_shared<rt::TextField>(300, 200, "-240", "新宋体", 45, 0xFF0000);
            slots.push_back(std::move(s));
        }
    }
    auto request = [](std::string_view effect, std::string_view kind) {
        auto d = game::RecyledObjectManager::New<game::EffectData>();
        d->initData(effect, kind);
        return d;
    };
    for (auto& s : slots) s.fighter->pushEff(request("buff_atk", game::EffectData::BUFF));
    // Every fighter is hit every 20 frames, in turn; each hit floats its number again.
    auto step = [&](int frame) {
        auto& s = slots[std::size_t(frame % int(slots.size()))];
        if (frame % 20 < int(slots.size())) {
            s.fighter->pushEff(request("hit_ice", game::EffectData::NORMAL));
            if (s.number) {
                s.label->setY(0);
                s.label->setAlpha(1);
                s.number->addChild(s.label);
                tweens.to(*s.label, 0.7, {{rt::Prop::Y, -200.0}, {rt::Prop::Alpha, 0.0}},
                          rt::TweenOptions().delay(0.5));
            }
        }
        for (auto& each : slots) each.layer->start();
    };
    int frame = 0;
    for (; frame < 120; ++frame) step(frame), loop.advance(16, 16);  // the uploads, the fight in full swing
    for (auto _ : state) {
        step(frame++);
        loop.advance(16, 16);
    }
    state.counters["draw_calls"] = stage.engine.lastDrawCalls();
    if (!window) state.counters["triangles"] = stage.backend.triangles();
    state.counters["atlases"] = double(store.files.atlases());
    for (auto& s : slots) s.layer->dispose();
}

void BM_BattleScreenFrameInFullFight(benchmark::State& state) { fightFrames(state, false); }
void BM_BattleScreenFrameInFullFightInWindow(benchmark::State& state) { fightFrames(state, true); }

}  // namespace

BENCHMARK(BM_BattleScreenFrameInFullFight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleScreenFrameInFullFightInWindow)->Unit(benchmark::kMicrosecond);
