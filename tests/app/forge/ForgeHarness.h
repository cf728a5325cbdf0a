#pragma once
// The real client logged in at a scripted gateway with a player made for each case, on the
// refining, star-up, smelting and treasure screens.
#include <string>
#include <vector>

#include "app/battle/BattleHarness.h"
#include "game/components/FendraButton.h"
#include "game/model/networkData/UserData.h"
#include "runtime/display/TextField.h"
#include "runtime/render/HeadlessRenderBackend.h"

namespace forgetest {

using namespace battletest;

// The account id of kMe on the wire: the high half, then the low one.
inline const char* kMeHex = "44 33 22 11 4d 00 00 00";

inline SEquipmentInfoToClient piece(std::int32_t id, std::int32_t pos, std::int32_t cls = 0, std::int32_t level = 0) {
    SEquipmentInfoToClient e;
    e.dwEquipmentID = id;
    e.dwPos = pos;
    e.dwLevel = level;
    e.dwClass = cls;
    return e;
}

inline STreasureInfoToClient treasure(std::int32_t id, std::int32_t pos, std::int32_t cls = 0, std::int32_t exp = 0) {
    STreasureInfoToClient t;
    t.dwTreasureID = id;
    t.dwPos = pos;
    t.dwClass = cls;
    t.dwExp = exp;
    return t;
}

inline SItemInfoToClient stack(std::int32_t id, std::int32_t pos, std::int32_t count) {
    SItemInfoToClient it;
    it.dwItemID = id;
    it.dwPos = pos;
    it.dwNum = count;
    return it;
}

// A player with these pieces, treasures and items and that many coins.
inline LoginSync playerWith(std::vector<SEquipmentInfoToClient> equipment, std::vector<STreasureInfoToClient> treasures,
                            std::vector<SItemInfoToClient> items, std::int32_t coins) {
    LoginSync s = LoginSync::sample(kMe, "甲");
    s.equipment = std::move(equipment);
    s.treasures = std::move(treasures);
    s.items = std::move(items);
    s.avatar.dwMoney = coins;
    s.avatar.dwPlayerLevel = 30;
    s.offlineFights = 0;
    s.offlineDrops.clear();
    return s;
}

class ForgeHarness : public BattleHarness {
protected:
    ForgeHarness() {
        game::Config::useGuide = false;
        engine.setBackend(&quiet);  // lists lay their rows out as they are drawn
        runFrames();
    }
    ~ForgeHarness() override {
        engine.setBackend(nullptr);
        game::Config::useGuide = true;
    }

    void enter(const LoginSync& sync) {
        ASSERT_NO_FATAL_FAILURE(login(sync, Ui::Real));
        fight().stopFight();
        within(500, [] { return false; });
        uim().popUps().removeAllPopUp();
    }
    std::string text(const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(find(name));
        return t ? t->text() : "<no " + std::string(name) + ">";
    }
    FendraButton* button(const char* name) { return dynamic_cast<FendraButton*>(find(name)); }
    // Shows screen T and waits until it is built and idle.
    template <class T>
    bool shown() {
        return within(3000, [&] { return active<T>() && active<T>()->isInitialized(); }) &&
               within(500, [&] { return uim().popUps().allPop().empty(); });
    }
    // The n-th body of T the gateway received (waiting for it).
    template <class T>
    std::vector<std::uint8_t> sent(std::size_t n) {
        EXPECT_TRUE(until([&] { return gateway.count<T>() >= n; }));
        std::size_t seen = 0;
        for (const auto& f : gateway.received())
            if (f.family == T::SFamilyID && f.packet == T::SPacketID && ++seen == n) return f.body;
        return {};
    }
    template <class T>
    T* popUp() {
        for (auto& p : uim().popUps().allPop())
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    void frames(int n = 5) {
        for (int i = 0; i < n; ++i) {
            loop.advance(20);
            settle(2);
        }
    }
    rt::HeadlessRenderBackend quiet{false};
};

}  // namespace forgetest
