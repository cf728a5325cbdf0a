/*
 * Builds a layout sprite from the first source that holds the library, falling back to a logged,
 * empty sprite so that callers can dereference the result.
 */
#include "game/ui/base/FirstLoadLayout.h"

#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/log/Log.h"

namespace game {

std::shared_ptr<KiroSprite> FirstLoadLayout::build(GameAssetManager* assets, const std::string& symbol) {
    return build({assets}, kLibrary, symbol, symbol);
}

std::shared_ptr<KiroSprite> FirstLoadLayout::build(std::initializer_list<GameAssetManager*> sources,
                                                   const std::string& library, const std::string& symbol,
                                                   const std::string& who) {
    // Null sources are skipped. The first one with the library settles it, even if the symbol is
    // missing there; later sources are not tried.
    for (GameAssetManager* assets : sources)
        if (KiroLibrary* lib = assets ? assets->getKiro(library) : nullptr) return lib->buildSprite(symbol);
    rt::log("Wrong", who + ": layout library \"" + library + "\" is not loaded; " + symbol + " stays empty",
            rt::kWrongPriority);
    return std::make_shared<KiroSprite>(symbol);
}

}  // namespace game
