// The real client in a real window: the login screen built from its development layout,
// a dialog over it and a toast over both, each checked from a screenshot. Needs an X
// display: ctest runs it under xvfb-run (cmake/screens.cmake); disabled for plain runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "game/manager/UIManager.h"
#include "game/shell/GameMain.h"
#include "game/shell/StartupEnvironment.h"
#include "game/ui/Dialog/IBaseDialog.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/display/FontProvider.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/SdlWindow.h"
#include "runtime/render/TtfFontProvider.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"
#include "support/ScopedTempDir.h"

using namespace game;

namespace {

int channelDiff(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
    return d;
}

struct Probe {
    const char* what;
    float x, y;  // stage points
    std::uint32_t color;
};

}  // namespace

TEST(ScreensWindow, DISABLED_LoginLayoutThenDialogThenToast) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    testsupport::ScopedTempDir storage;
    rt::ManualClock clock;
    rt::Loop loop(clock);
    rt::KeyValueStore config(storage.path(), "config");
    auto window = rt::SdlWindow::open("Vendaril", 720, 1280);
    ASSERT_NE(window, nullptr);
    rt::TtfFontProvider fonts;
    rt::setFontProvider(&fonts);
    {
        rt::DisplayEngine engine(float(window->width()), float(window->height()));
        engine.setBackend(&window->backend());
        rt::DesktopPlatform platform(loop, engine);
        auto frame = loop.onEnterFrame([&](std::int64_t ms) { engine.frame(ms); });
        StartupEnvironment env{loop, engine, &config, &fonts, nullptr, {}};
        env.settings.directories = rt::AppDirectories{DEFAULT_APP_DIR, storage.path()};
        auto main = std::make_shared<GameMain>(std::move(env));
        engine.nativeStage().addChild(main);

        // The first load, then the network start shows the login screen.
        auto ready = [] {
            auto* ui = UIManager::Instance();
            auto* s = ui ? ui->getNavigatorActive() : nullptr;
            return s && s->className == "LoginScreen" && s->isInitialized();
        };
        for (int i = 0; i < 400 && !ready(); ++i) {
            platform.poll();
            loop.advance(50);
        }
        ASSERT_TRUE(ready());
        UIManager& ui = *UIManager::Instance();

        int wx = 0, wy = 0;
        window->position(wx, wy);
        const float f = engine.fit().factor;
        auto dir = storage.path();
        auto shoot = [&](const std::string& name, const std::vector<Probe>& probes) {
            for (int i = 0; i < 3; ++i) {
                platform.poll();
                engine.frame(16);
            }
            const auto file = (dir / name).string();
            ASSERT_EQ(std::system(("import -window root " + file).c_str()), 0);
            if (const char* keep = std::getenv("SCREENS_SHOT_DIR"))
                std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                                           std::filesystem::copy_options::overwrite_existing);
            auto picture = rt::ImageCodec::loadFile(file);
            ASSERT_NE(picture, nullptr);
            for (const auto& p : probes) {
                const int px = int(wx + engine.fit().viewportX + p.x * f);
                const int py = int(wy + engine.fit().viewportY + p.y * f);
                const std::uint32_t got = picture->pixel(px, py) >> 8;
                EXPECT_LE(channelDiff(got, p.color), 12) << name << ": " << p.what << " at " << px << "," << py
                                                         << ": " << std::hex << got;
            }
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
        engine.nativeStage().removeChildren();
    }
    rt::setFontProvider(nullptr);
}
