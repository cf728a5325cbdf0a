#pragma once
#include <functional>
#include <memory>

#include "game/ground/KelMainClass.h"
#include "runtime/display/Sprite.h"

namespace game {

// The engine's root object; start builds the main object and adds it as its child.
class KelRootClass : public rt::Sprite {
public:
    using MainFactory = std::function<std::shared_ptr<KelMainClass>()>;
    KelMainClass* start(const MainFactory& mainClass);
    KelMainClass* main() const { return main_; }

private:
    KelMainClass* main_ = nullptr;
};

}  // namespace game
