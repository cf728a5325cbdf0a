#pragma once
#include <memory>
#include <string>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

// The world boss picker ("spr_bossList" of the library "boss"), a pop-up: "btn_1" and
// "btn_2" raise selectSignal with their name; each shows the level that opens its boss.
class BossListScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "BossListScreen";
    static constexpr const char* kAssetGroup = "WorldBossScreen";
    static constexpr const char* kLayout = "boss";
    static constexpr const char* kFirst = "btn_1";
    static constexpr const char* kSecond = "btn_2";

    BossListScreen();

    std::shared_ptr<rt::Signal<std::string>> selectSignal;

protected:
    void initialize() override;
};

}  // namespace game
