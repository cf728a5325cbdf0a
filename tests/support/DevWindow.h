#pragma once
// The window tests' walk: the real client with its console in a real window, against the
// development server in the same process, driven by xdotool clicks and typing as a person
// drives it (under xvfb-run, see cmake/*.cmake). Tests derive from it for their own checks.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/NoticeHttp.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraTextInput.h"
#include "game/ground/Config.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/ConsoleWindow.h"
#include "support/FindShown.h"
#include "support/Pixels.h"

#ifdef DEV_CONSOLE
namespace testsupport {

class DevWindow {
    // The walks follow the development menu, not the new player's guide; off before the
    // client starts.
    struct GuideOff {
        GuideOff() { game::Config::useGuide = false; }
        ~GuideOff() { game::Config::useGuide = true; }
    } guideOff_;

public:
    struct Options {
        const char* shotDirVariable = nullptr;  // the environment variable naming the shot folder
        bool recordedPlayer = false;             // every account starts as the recorded level-12 player
        bool withNotice = false;                 // a notice server, so the notice shows a picture
        bool serverClockOnLoop = false;          // the server's clock runs on the client's loop
        std::string playerFile{};                // with `recordedPlayer`: the player every account starts as
    };

    explicit DevWindow(Options o) : options_(o) {
        if (!w.ready()) return;
        devserver::DevServer::Options d;
        d.heartbeatMs = 0;
        d.playerFile = o.playerFile;
        if (o.serverClockOnLoop) {
            // Waits the server sets (a window opening in a minute) pass in loop time.
            const std::int64_t base =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
            const std::int64_t start = w.client.loop.now();
            d.now = [this, base, start] { return base + (w.client.loop.now() - start) / 1000; };
        }
        if (!o.recordedPlayer) {
            d.dataFolder = (w.client.storage.path() / "devserver").string();
            std::filesystem::create_directories(d.dataFolder);
        }
        dev = std::make_unique<devserver::DevServer>(net, d);
        w.client.config.set("ip", std::string("127.0.0.1"));
        w.client.config.set("port", std::int64_t(dev->accountPort()));
        if (o.withNotice) {
            notice = std::make_unique<devserver::NoticeHttp>("127.0.0.1", 0, devserver::drawNoticePicture({"欢迎"}));
            w.client.config.set("apache", "http://127.0.0.1:" + std::to_string(notice->port()) + devserver::NoticeHttp::kBasePath);
        }
        if (o.shotDirVariable)
            if (const char* dir = std::getenv(o.shotDirVariable)) std::filesystem::create_directories(dir);
    }

    bool ready() const { return w.ready(); }
    static game::UIManager& ui() { return *game::UIManager::Instance(); }
    static game::BaseScreen* screen() { return ui().getNavigatorActive(); }
    static game::UserData& user() { return ui().injector().getInstance<game::UserData>(); }
    static bool screenIs(const char* id) { return ConsoleWindow::screenIs(id); }
    // The content navigator's screen when it is a built T.
    template <class T>
    static T* active() {
        auto* s = dynamic_cast<T*>(screen());
        return s && s->isInitialized() ? s : nullptr;
    }
    template <class T>
    static T* popUp() {
        for (const auto& p : ui().popUps().allPop())
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    static bool noPopUps() { return ui().popUps().allPop().empty(); }
    // No screen navigator is in a transition.
    static bool still() {
        for (const auto& r : ui().catalogue().rows)
            if (r.navigator && r.navigator->isTransitioning()) return false;
        return true;
    }

    // Turns the loop until `done`, letting the X server's events in between (xdotool's input
    // comes from another process).
    bool pumpUntil(const std::function<bool()>& done, int turns = 300) {
        auto& c = w.client;
        for (int i = 0; i < turns; ++i) {
            c.platform->poll();
            if (done()) return true;
            c.loop.advance(50);
            if (done()) return true;
            SDL_WaitEventTimeout(nullptr, 20);
        }
        return done();
    }
    void turns(int n) { pumpUntil([] { return false; }, n); }

    // A click, and the X server's events let in without turning the clock.
    void click(float x, float y) {
        w.click(x, y);
        for (int i = 0; i < 3; ++i) {
            SDL_WaitEventTimeout(nullptr, 20);
            w.client.platform->poll();
        }
    }
    void click(const rt::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        click(b.x + b.width / 2, b.y + b.height / 2);
    }
    void type(const std::string& text) { ConsoleWindow::xdotool("type --delay 20 '" + text + "'"); }
    void key(const std::string& name) { ConsoleWindow::xdotool("key " + name); }

    // The built screen of that class once no navigator moves; null when it never comes.
    game::BaseScreen* shown(const char* id) {
        if (!pumpUntil([&] { return screenIs(id) && still(); })) return nullptr;
        turns(4);
        return screen();
    }
    template <class S>
    S* shown() {
        S* s = nullptr;
        pumpUntil([&] {
            s = dynamic_cast<S*>(screen());
            return s && s->isInitialized() && still();
        });
        turns(4);
        return s;
    }
    // Waits for the named control below `root` while nothing moves, and clicks it.
    bool tap(const std::function<rt::DisplayObject*()>& root, const std::string& name) {
        rt::DisplayObject* o = nullptr;
        if (!pumpUntil([&] { return still() && (o = findShown(root(), name)) != nullptr; })) return false;
        click(*o);
        return true;
    }
    // Clicks the shown control of that name on the screen, or on the newest pop-up once it
    // has faded in when one is up; the menu's own buttons ("Btn_Shouye"...) on the menu.
    bool press(const std::string& name) {
        rt::DisplayObject* b = nullptr;
        if (!pumpUntil([&] {
                const auto pops = ui().popUps().allPop();
                rt::DisplayObject* root = pops.empty() ? static_cast<rt::DisplayObject*>(screen()) : pops.back().get();
                if (name.rfind("Btn_Shouye", 0) == 0) root = ui().getMainActive();
                b = still() ? findShown(root, name) : nullptr;
                return b != nullptr && (pops.empty() || pops.back()->alpha() >= 1);
            }))
            return false;
        click(*b);
        return true;
    }
    // A console command as a person types it: the console key, the command, Return, the key;
    // a click on the window first, where that is harmless, so it has the keyboard.
    void console(const std::string& command, bool focusClick = true) {
        if (focusClick) click(360, 1000);
        key("grave");
        ASSERT_TRUE(pumpUntil([&] { return w.overlay->isOpen(); }));
        type(command);
        ASSERT_TRUE(pumpUntil([&] { return w.overlay->commandLine().text() == command; })) << w.overlay->commandLine().text();
        key("Return");
        turns(2);
        key("grave");
        ASSERT_TRUE(pumpUntil([&] { return !w.overlay->isOpen(); }));
    }
    // Opens a screen by the console's "changeUI", with every pop-up closed first.
    void open(const char* id) {
        ASSERT_TRUE(clearPopUps());
        ASSERT_NO_FATAL_FAILURE(console(std::string("changeUI ") + id));
        ASSERT_TRUE(pumpUntil([&] { return screenIs(id) && noPopUps(); })) << id;
        turns(6);
    }
    // Every pop-up taken away by its own way out (a level-up after a won fight, a report).
    bool clearPopUps() {
        for (int i = 0; i < 6 && !noPopUps(); ++i) {
            const rt::DisplayObjectPtr top = ui().popUps().allPop().back();
            rt::DisplayObject* out = nullptr;
            for (const char* name : {"Btn_close", "btn_close", "btn_Close", "btn_bc", "Btn_ok", "btn_queding", "no", "yes"})
                if (!out) out = findShown(top.get(), name);
            pumpUntil([&] { return top->alpha() >= 1; }, 40);
            if (out) click(*out);
            pumpUntil([&] {
                const auto all = ui().popUps().allPop();
                return std::none_of(all.begin(), all.end(), [&](const auto& q) { return q == top; });
            });
        }
        return noPopUps();
    }

    bool homeReady() {
        auto* menu = dynamic_cast<game::MenuScreen*>(ui().getMainActive());
        return screenIs("IndexScreen") && menu && menu->isInitialized() && !menu->headClip()->playing() && noPopUps() &&
               still();
    }
    void goHome() {
        if (homeReady()) return;
        ASSERT_TRUE(tap([] { return ui().getMainActive(); }, "Btn_Shouye"));
        ASSERT_TRUE(pumpUntil([&] { return homeReady(); }));
    }
    // A new account's way in by clicks and typing: name and password, the server, a
    // character, the first hero, the notice, home.
    void toHome(const std::string& account, const std::string& password) {
        ASSERT_TRUE(pumpUntil([] { return game::UIManager::Instance() && screenIs("LoginScreen"); }, 400));
        auto* login = dynamic_cast<game::LoginScreen*>(screen());
        ASSERT_TRUE(login && login->userName && login->userPassword && login->okButton);
        click(*login->userName);
        type(account);
        click(*login->userPassword);
        type(password);
        ASSERT_TRUE(pumpUntil([&] { return login->userPassword->text() == password; }));
        click(*login->okButton);
        auto* select = shown<game::SelectServerScreen>();
        ASSERT_TRUE(select && select->okButton);
        ASSERT_TRUE(pumpUntil([&] { return select->chosen().has_value() && noPopUps(); }));
        click(*select->okButton);
        auto* create = shown<game::CreatPlayerScreen>();
        ASSERT_TRUE(create && create->okButton);
        click(*create->okButton);
        ASSERT_NE(shown("CreatHeroScreen"), nullptr);
        ASSERT_TRUE(press("Btn_1"));
        auto* gonggao = shown<game::GongGaoScreen>();
        ASSERT_TRUE(pumpUntil([&] { return gonggao && gonggao->closeButton && noPopUps(); }));
        click(*gonggao->closeButton);
        ASSERT_TRUE(pumpUntil([&] { return homeReady(); }));
        turns(4);
    }

    // The recorded player's way in (`recordedPlayer`): name and password, the server, the
    // notice, home, taking the offline fights' reward when it is offered.
    void toHomeAsRecorded(const std::string& account, const std::string& password) {
        ASSERT_TRUE(pumpUntil([] { return game::UIManager::Instance() && screenIs("LoginScreen"); }, 400));
        click(360, 727);
        type(account);
        click(360, 807);
        type(password);
        click(360, 919);
        ASSERT_TRUE(pumpUntil([] { return screenIs("SelectServerScreen") && noPopUps(); }));
        turns(4);
        click(360, 900);
        ASSERT_TRUE(pumpUntil([] {
            auto* gg = dynamic_cast<game::GongGaoScreen*>(screen());
            return gg && gg->isInitialized() && gg->closeButton && noPopUps();
        }));
        click(*dynamic_cast<game::GongGaoScreen*>(screen())->closeButton);
        ASSERT_TRUE(pumpUntil([&] {
            auto* menu = dynamic_cast<game::MenuScreen*>(ui().getMainActive());
            if (!(screenIs("IndexScreen") && menu && menu->isInitialized() && !menu->headClip()->playing())) return false;
            for (const auto& pop : ui().popUps().allPop())
                if (auto* d = dynamic_cast<game::FastFightDialog*>(pop.get()); d && d->yesBtn() && d->alpha() >= 1) {
                    click(*d->yesBtn());
                    return false;
                }
            return noPopUps();
        }, 600));
    }

    // Whether the last shot has a pixel within `within` of `colour` in the stage box.
    bool ink(float x0, float y0, float x1, float y1, std::uint32_t colour = 0xffffff, int within = 60) const {
        for (float y = y0; y < y1; y += 1)
            for (float x = x0; x < x1; x += 1)
                if (channelDiff(w.client.at(x, y), colour) < within) return true;
        return false;
    }
    bool ink(const rt::DisplayObject& o, std::uint32_t colour = 0xffffff, int within = 40) const {
        const auto b = o.getBounds(nullptr);
        return ink(b.x, b.y, b.x + b.width, b.y + b.height, colour, within);
    }
    void shoot(const std::string& name) { ASSERT_NO_FATAL_FAILURE(w.client.shoot(name, options_.shotDirVariable)); }
    void shootAndCheck(const std::string& name, const std::vector<WindowClient::Probe>& probes) {
        ASSERT_NO_FATAL_FAILURE(w.client.shootAndCheck(name, options_.shotDirVariable, probes));
    }
    void expectColour(const char* what, float x, float y, std::uint32_t colour) {
        EXPECT_LE(channelDiff(w.client.at(x, y), colour), 12) << what << " at " << x << "," << y << ": " << std::hex
                                                              << w.client.at(x, y);
    }

    ConsoleWindow w;
    rt::NetContext net{w.client.loop};
    std::unique_ptr<devserver::DevServer> dev;
    std::unique_ptr<devserver::NoticeHttp> notice;

private:
    Options options_;
};

}  // namespace testsupport
#endif  // DEV_CONSOLE
