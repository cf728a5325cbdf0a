#pragma once
// The real client against the in-process development server, logged in as the sample
// player changed by each test: the shop screens are opened by taps and their rows read as
// they are drawn.
#include <string>
#include <vector>

#include "app/social/SocialHarness.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace shoptest {

class ShopHarness : public socialtest::SocialHarness {
protected:
    game::ShopScreen* shop() { return active<game::ShopScreen>(); }
    // The menu's shop button, then the shop built and shown.
    game::ShopScreen* openShop() {
        backHome();
        tap(*menu()->find<game::FendraButton>("Btn_Shangcheng"));
        EXPECT_TRUE(within(3000, [&] { return shop() && shop()->isInitialized() && uim().popUps().allPop().empty(); }));
        return shop();
    }
    void selectTab(const char* name) {
        auto* tab = shop()->find<game::FendraButton>(std::string("tab_shangcheng/") + name);
        ASSERT_NE(tab, nullptr) << name;
        tap(*tab);
        within(1000, [&] { return uim().popUps().allPop().empty(); });
    }
    static std::string text(rt::DisplayObject* row, const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(part(row, name));
        return t ? t->text() : "<none>";
    }
    static rt::Button* button(rt::DisplayObject* row, const char* name) { return dynamic_cast<rt::Button*>(part(row, name)); }
};

}  // namespace shoptest
