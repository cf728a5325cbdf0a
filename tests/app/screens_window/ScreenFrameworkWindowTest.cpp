// The real client in a real window: the login screen built from its development layout,
// a dialog over it and a toast over both, each checked from a screenshot. Needs an X
// display: ctest runs it under xvfb-run (cmake/screens.cmake); only there (NeedsDisplay_).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/manager/UIManager.h"
#include "game/ui/base/IBaseDialog.h"
#include "game/ui/base/BaseScreen.h"
#include "support/WindowClient.h"

using namespace game;

using Probe = testsupport::WindowClient::Probe;

TEST(ScreensWindow, NeedsDisplay_LoginLayoutThenDialogThenToast) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::WindowClient client;
    ASSERT_NE(client.window, nullptr);
    auto& loop = client.loop;

    // The first load, then the network start shows the login screen.
    ASSERT_TRUE(client.startToLogin());
    UIManager& ui = *UIManager::Instance();

    auto shoot = [&](const std::string& name, const std::vector<Probe>& probes) {
        client.shootAndCheck(name, "SCREENS_SHOT_DIR", probes);
    };

    // 1. The login screen from its layout: the login button and a name field.
    shoot("1_screen.png", {{"login button", 260, 920, 0x3080d0}, {"name field", 160, 712, 0xf0f0f0}});

    // 2. A yes-or-no dialog, faded in, over the dimming overlay.
    IBaseDialog* dialog = ui.ShowDialog(UIManager::YNDIALOG);
    ASSERT_NE(dialog, nullptr);
    dialog->headText("提示");
    dialog->containText("主人，本次所需消耗100钻石，确定前往充值？");
    loop.advance(1100);
    shoot("2_dialog.png", {{"dialog body, lower left", 75, 760, 0x283040},
                           {"login button under the half-dark overlay", 260, 920, 0x184068}});

    // 3. A toast over both, at full alpha one second after it starts.
    ui.ShowMessage("等级达到30级开放。", UIManager::BASEMESSAGE);
    loop.advance(1000);
    shoot("3_toast.png", {{"toast back, left end", 130, 616, 0x202830},
                          {"dialog body beside the toast", 75, 760, 0x283040}});
    // Gone after its two seconds; the dialog stays.
    loop.advance(1200);
    shoot("4_after_toast.png", {{"dialog body where the toast was", 130, 616, 0x283040}});
}
