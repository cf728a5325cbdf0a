/*
 * Builds the main object through a factory, gives it to the display tree and keeps a raw pointer.
 */
#include "game/ground/KelRootClass.h"

namespace game {

KelMainClass* KelRootClass::start(const MainFactory& mainClass) {
    if (!mainClass) return nullptr;
    auto m = mainClass();
    if (!m) return nullptr;
    main_ = m.get();
    addChild(std::move(m));
    return main_;
}

}  // namespace game
