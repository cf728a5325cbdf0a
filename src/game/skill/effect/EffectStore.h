#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/skill/effect/EffectFiles.h"
#include "game/skill/effect/IEffectCarton.h"

namespace rt {
class AssetManager;
class Loop;
class TweenManager;
}  // namespace rt

namespace game {

class KiroLibrary;

// What every effect layer of a screen shares: the idle clips by model name, the effect
// files and their atlases, and where clips are made from (the screen
// group's assets and layout library, the effect file of a model name).
struct EffectStore {
    EffectStore(rt::Loop& loop, rt::TweenManager* tweens) : files(loop), tweens(tweens) {}

    EffectFiles files;  // declared before the pools: clips give their atlas uses back to it
    EffectPools pools;
    rt::TweenManager* tweens = nullptr;
    rt::AssetManager* assets = nullptr;  // the screen group's
    KiroLibrary* library = nullptr;      // the screen's layout library
    std::function<EffectSource(const std::string& model)> getSkill;
};

}  // namespace game
