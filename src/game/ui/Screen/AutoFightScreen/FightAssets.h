#pragma once
#include <string>

#include "game/skill/effect/EffectFiles.h"
#include "runtime/display/Texture.h"

namespace game {

class GameAssetManager;

// Where the battle screen's model pictures and effect files come from: the packed store's
// bytes of that name when packed assets are on, else the file under "Asset/" ("Asset/Skill/"
// for effects) of the asset tree. The one place to turn into the icon helper's lookups.
struct FightAssets {
    static EffectSource getSkill(const GameAssetManager* main, const std::string& model);
    // Decoded at once; an empty texture (logged) when the picture is missing.
    static rt::Texture getModel(const GameAssetManager* main, const std::string& model);
};

}  // namespace game
