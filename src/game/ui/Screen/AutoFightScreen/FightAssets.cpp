/*
 * Finds the battle's effects and model pictures by name, first in the packed store, when that is
 * switched on and a manager is given, then as a loose ".atf" file. Effects are only located here,
 * while pictures are also read and decoded.
 */
#include "game/ui/Screen/AutoFightScreen/FightAssets.h"

#include "game/ground/Config.h"
#include "game/ground/FileManager.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/log/Log.h"
#include "runtime/render/ImageCodec.h"

namespace game {

namespace {
constexpr std::uintmax_t kMaxPicture = 16u << 20;

std::string looseFile(const std::string& folder, const std::string& model) {
    return FileManager::getFile(Config::AssetsRootPath() + folder + model + ".atf").string();
}
}  // namespace

// Fills either the bytes or the path, never both. The loose file is not opened here, so a missing
// one goes unnoticed at this point.
EffectSource FightAssets::getSkill(const GameAssetManager* main, const std::string& model) {
    if (Config::useDaBaoAsset() && main)
        if (const auto* bytes = main->getByteArray(model)) return {model, *bytes, {}};
    return {model, {}, looseFile("Asset/Skill/", model)};
}

rt::Texture FightAssets::getModel(const GameAssetManager* main, const std::string& model) {
    if (model.empty()) return {};
    // A packed picture that is absent or does not decode falls through to the loose file.
    if (Config::useDaBaoAsset() && main)
        if (const auto* bytes = main->getByteArray(model))
            if (auto data = rt::ImageCodec::decode(bytes->copy(), model)) return rt::Texture(data);
    std::string error;
    auto bytes = rt::AtomicFile::read(looseFile("Asset/", model), kMaxPicture, error);
    if (!bytes) {
        rt::log("Wrong", "model picture " + model + ": " + error);
        return {};
    }
    auto data = rt::ImageCodec::decode(*bytes, model);
    return data ? rt::Texture(data) : rt::Texture();
}

}  // namespace game
