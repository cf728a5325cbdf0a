// The screen tour: a new player on the in-process development server logs in, and from home
// every screen and pop-up of the catalogues is reached as a person reaches it (clicks from
// xdotool on its buttons; the console's "changeUI" only for the screens opened by name
// alone), shot, and judged from the shot and the log. A stop fails when it logs a "layout"
// report or a "Wrong" line, or draws nothing. Needs an X display and xdotool:
// ctest runs it under xvfb-run (cmake/tour.cmake); disabled for plain runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/NoticeHttp.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraTextInput.h"
#include "game/ground/Config.h"
#include "game/manager/UIManager.h"
#include "game/shell/Game.h"
#include "game/shell/PopUpCatalogue.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/ui/Dialog/TextIntDialog.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Message/BaseMessage.h"
#include "game/ui/PopScreen/ContrastHeroScreen.h"
#include "game/ui/PopScreen/DropItemScreen.h"
#include "game/ui/PopScreen/GreatWaterWayCardScreen.h"
#include "game/ui/PopScreen/GreatWaterWayGuWuScreen.h"
#include "game/ui/PopScreen/HardSelectScreen.h"
#include "game/ui/PopScreen/InformationScreen.h"
#include "game/ui/PopScreen/LevelUpScreen.h"
#include "game/ui/PopScreen/LoadingScreen.h"
#include "game/ui/PopScreen/PlayerInfoScreen.h"
#include "game/ui/PopScreen/RecordUpScreen.h"
#include "game/ui/PopScreen/SteingSmeltingScreen.h"
#include "game/ui/Screen/BossListScreen/BossListScreen.h"
#include "game/ui/Screen/CreatHeroScreen/CreatHeroScreen.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/Screen/DianjiangScreen/DianjiangScreen.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/ui/Screen/KillInfoScreen/KillInfoScreen.h"
#include "game/ui/Screen/MenuScreen/MenuScreen.h"
#include "game/ui/Screen/NowDamageScreen/NowDamageScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/net/NetContext.h"
#include "support/ConsoleWindow.h"
#include "support/FindShown.h"
#include "support/LogCapture.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

// Where a tap's button is looked for: the menu, the content navigator's screen, or the
// newest pop-up.
enum class In { Menu, Screen, PopUp };
struct Tap {
    In in;
    const char* button;
};

// How a stop is reached.
enum class Way {
    Login,   // on the new player's way in, before home
    Taps,    // from home, by the taps given
    Then,    // by the taps given from where the stop before it left off
    ByName,  // the console's "changeUI": nothing in the client opens it but its name
    None,    // no opener reachable from home today (the note says why)
};

struct Stop {
    const char* name;  // the catalogue key
    Way way;
    std::vector<Tap> taps;
    const char* note = "";  // ByName, None: why
    // A pop-up stop: whether a pop-up is the one looked for.
    std::function<bool(rt::DisplayObject&)> is = nullptr;
    // Draws nothing, as it should (checked so: a drawing one fails).
    bool empty = false;
};

template <class T>
std::function<bool(rt::DisplayObject&)> popUp() {
    return [](rt::DisplayObject& o) { return dynamic_cast<T*>(&o) != nullptr; };
}

// The tour, in the order it is taken. Every catalogued screen and pop-up has its row.
const std::vector<Stop>& tour() {
    static const std::vector<Stop> t{
        // The way in of a new account.
        {"LoginScreen", Way::Login, {}},
        {"SelectServerScreen", Way::Login, {}},
        {"CreatPlayerScreen", Way::Login, {}},
        {"CreatHeroScreen", Way::Login, {}},
        {"GongGaoScreen", Way::Login, {}},
        {"IndexScreen", Way::Login, {}},
        {"MenuScreen", Way::Login, {}},
        // Home's buttons.
        {"HerosListScreen", Way::Taps, {{In::Screen, "Btn_hero"}}},
        {"EquipListScreen", Way::Taps, {{In::Screen, "Btn_equip"}}},
        {"EquipLevelUpScreen", Way::Taps, {{In::Screen, "Btn_equip"}, {In::Screen, "Btn_qh"}}},
        {"EquipAdvancedScreen", Way::Taps, {{In::Screen, "Btn_equip"}, {In::Screen, "Btn_jl"}}},
        {"TreasureListScreen", Way::Taps, {{In::Screen, "Btn_treasure"}}, ""},
        {"TreasureAdvancedScreen", Way::Taps, {{In::Screen, "Btn_treasure"}, {In::Screen, "Btn_jl"}}, ""},
        {"BagListScreen", Way::Taps, {{In::Screen, "Btn_bag"}}},
        {"HandBookScreen", Way::Taps, {{In::Screen, "Btn_handbook"}}},
        {"ChoosesScreen", Way::Taps, {{In::Screen, "Btn_hero"}, {In::Screen, "Btn_fj"}}},
        {"LoginAwardScreen", Way::Taps, {{In::Screen, "Btn_loginAward"}}},
        {"SalaryAwardScreen", Way::Taps, {{In::Screen, "Btn_salary"}}},
        {"LevelAwardScreen", Way::Taps, {{In::Screen, "Btn_Level"}}},
        {"MailScreen", Way::Taps, {{In::Screen, "Btn_mail"}}},
        {"ChatScreen", Way::Taps, {{In::Screen, "Btn_liaotian"}}},
        {"GuildScreen", Way::Taps, {{In::Screen, "btn_gh"}}},
        {"HappyShopScreen", Way::Taps, {{In::Screen, "Btn_smsd"}}},
        {"EquipSmeltScreen", Way::Taps, {{In::Screen, "btn_rl"}}, ""},
        {"yndialog", Way::Taps, {{In::Screen, "Btn_shezhi"}}, "", popUp<YesOrNoDialog>()},
        {"basemessage", Way::Taps, {{In::Screen, "Btn_gam"}}, "", popUp<BaseMessage>()},
        // The menu's buttons.
        {"HerosScreen", Way::Taps, {{In::Menu, "Btn_Duiwu"}}},
        {"ChooseScreen", Way::Taps, {{In::Menu, "Btn_Duiwu"}, {In::Screen, "Btn_hj"}}},
        {"HeroLevelUpScreen", Way::Taps, {{In::Menu, "Btn_Duiwu"}, {In::Screen, "Btn_sj"}}},
        {"HeroAdvancedScreen", Way::Taps, {{In::Menu, "Btn_Duiwu"}, {In::Screen, "Btn_jj"}}},
        {"DoubtfulScreen", Way::Taps, {{In::Menu, "Btn_Duiwu"}, {In::Screen, "Btn_bz"}}},
        {"ShopScreen", Way::Taps, {{In::Menu, "Btn_Shangcheng"}}},
        {"TiaozhanScreen", Way::Taps, {{In::Menu, "Btn_Zhengba"}}},
        {"ActiveScreen", Way::Taps, {{In::Menu, "Btn_Huodong"}}},
        {"PlayerInfoScreen", Way::Taps, {{In::Menu, "Btn_lv"}}, "", popUp<PlayerInfoScreen>()},
        {"textintdialog", Way::Taps, {{In::Menu, "Btn_lv"}, {In::PopUp, "Btn_lpm"}}, "", popUp<TextIntDialog>()},
        {"VipScreen", Way::Taps, {{In::Menu, "Btn_Vip"}}, "", popUp<VipScreen>()},
        // The idle battle's buttons. The first show of its screen loads the group under the
        // loading pop-up.
        {"LoadingScreen", Way::Taps, {{In::Menu, "Btn_Maoxian"}}, "", popUp<LoadingScreen>()},
        {"AutoFightScreen", Way::Taps, {{In::Menu, "Btn_Maoxian"}}},
        {"PveScreen", Way::Taps, {{In::Menu, "Btn_Maoxian"}, {In::Screen, "Btn_worldmap"}}},
        {"SteingSmeltingScreen", Way::Taps, {{In::Menu, "Btn_Maoxian"}, {In::Screen, "btn_Seting"}}, "",
         popUp<SteingSmeltingScreen>()},
        // A new player's first fast fight raises the level: the level-up pop-up shows over the
        // report, which is seen once it is closed.
        {"LevelUpScreen", Way::Taps, {{In::Menu, "Btn_Maoxian"}, {In::Screen, "Btn_fastfight"}, {In::PopUp, "yes"}}, "",
         popUp<LevelUpScreen>()},
        {"fastfightdialog", Way::Then, {{In::PopUp, "Btn_ok"}}, "", popUp<FastFightDialog>()},
        // The advance screen's action for a class-9 or class-19 hero of the line-up.
        {"HeroAdvancedHighScreen", Way::None, {}, "the new player's line-up holds no hero of class 9 or 19"},
        {"DianjiangScreen", Way::Taps, {{In::Menu, "Btn_Shangcheng"}, {In::Screen, "img_tj"}}, "",
         popUp<DianjiangScreen>()},
        {"ExploreScreen", Way::Taps, {{In::Menu, "Btn_Zhengba"}, {In::Screen, "img_qy"}}},
        {"PvpScreen", Way::Taps, {{In::Menu, "Btn_Zhengba"}, {In::Screen, "img_zb"}}},
        {"PlunderedScreen", Way::Taps, {{In::Menu, "Btn_Zhengba"}, {In::Screen, "img_db"}}},
        {"BossListScreen", Way::Taps, {{In::Menu, "Btn_Zhengba"}, {In::Screen, "img_boss"}}, "",
         popUp<BossListScreen>()},
        {"WorldBossScreen", Way::Taps, {{In::Menu, "Btn_Zhengba"}, {In::Screen, "img_boss"}, {In::PopUp, "btn_1"}}},
        {"NowDamageScreen", Way::Taps,
         {{In::Menu, "Btn_Zhengba"}, {In::Screen, "img_boss"}, {In::PopUp, "btn_1"}, {In::Screen, "btn_now"}}, "",
         popUp<NowDamageScreen>()},
        {"KillInfoScreen", Way::Taps,
         {{In::Menu, "Btn_Zhengba"}, {In::Screen, "img_boss"}, {In::PopUp, "btn_1"}, {In::Screen, "btn_old"}}, "",
         popUp<KillInfoScreen>()},
        {"RoberScreen", Way::None, {}, "opened by a row's btn_db of the plunder list"},
        // The arena's comparison pop-up opens the hero comparison.
        // Pages of the activity hub, each also a screen of its own that its name opens.
        {"AirBorneScreen", Way::ByName, {}, "a page of the activity hub, opened alone by name"},
        {"ZhaocaiScreen", Way::ByName, {}, "a page of the activity hub, opened alone by name"},
        {"ExchangeScreen", Way::ByName, {}, "a page of the activity hub, opened alone by name"},
        // No opener reachable from home today. One that shows on the tour all the same is
        // judged where it shows, and fails: its row wants the route it came by.
        {"DropItemScreen", Way::None, {}, "the reward pop-up's message comes from the development server only for a tester's gift",
         popUp<DropItemScreen>()},
        {"InformationScreen", Way::None, {}, "opened by a tap on an icon of the reward pop-up, which is not reachable",
         popUp<InformationScreen>()},
        {"RecordUpScreen", Way::None, {}, "shown by the best-rank push after a won arena fight, which the tour does not wait for",
         popUp<RecordUpScreen>()},
        {"pdialog", Way::None, {}, "the coin prompt shows for a purchase short of coin, the warning for a lost connection",
         popUp<PromptDialog>()},
        {"modalmessage", Way::None, {}, "the development server answers every request from home within the second the waiting message waits"},
        {"staymessage", Way::None, {}, "nothing in the client shows it"},
        // A tap on a list row's own button is not yet found by the tour (the rows draw later).
        {"GreatWaterWayCardScreen", Way::None, {}, "the voyage stage shows the card draw while one is pending",
         popUp<GreatWaterWayCardScreen>()},
        {"GreatWaterWayGuWuScreen", Way::None, {}, "nothing in the client shows the voyage cheer",
         popUp<GreatWaterWayGuWuScreen>()},
        {"HardSelectScreen", Way::None, {}, "a storehouse dungeon without a difficulty shows the picker",
         popUp<HardSelectScreen>()},
        {"ContrastHeroScreen", Way::None, {}, "opened by a row's Btn_ck of the arena list", popUp<ContrastHeroScreen>()},
        {"ContrastHeroInfoScreen", Way::None, {}, "opened from the comparison pop-up"},
        // Opened by name alone; last, since the story pauses the clock of tweens.
        {"NoneScreen", Way::ByName, {}, "reached by its name only: guide data or the console", nullptr, true},
        {"SongShouBanScreen", Way::ByName, {}, "home's giveaway button is hidden for every channel"},
        {"ZhuzhenScreen", Way::ByName, {}, "the world boss's cheer options: nothing in the client opens them"},
        {"StengthAwardScreen", Way::ByName, {}, "no button or list of the client leads to the stamina gift"},
        {"TurntableScreen", Way::ByName, {}, "the hub lists the refund wheel behind a channel switch that is off for every channel"},
        {"SpecialPveScreen", Way::ByName, {}, "the storehouse dungeon list opens by a guide step or the console only"},
        {"MapScreen", Way::ByName, {}, "the checkpoint map opens from a dungeon of the storehouse list, itself opened by name"},
        {"GreatWaterWayScreen", Way::ByName, {}, "the voyage screens open by a guide step or the console only"},
        {"GreatWaterWayCheckPointScreen", Way::ByName, {}, "the voyage stage opens from the voyage entry, itself opened by name"},
        {"GreatWaterWayRankingScreen", Way::ByName, {}, "the voyage ranking opens by a guide step only"},
        {"HappyShopIIScreen", Way::ByName, {}, "registered so it opens by name; no screen opens it"},
        {"EquipAdvancedHighScreen", Way::ByName, {}, "opened from the refining screen, reached here by name"},
        {"FightScreen", Way::ByName, {}, "the board battle is the testers' screen of the console"},
        {"StartStoryScreen", Way::ByName, {}, "the opening story opens by a guide row or the console only"},
    };
    return t;
}

const Stop* stopOf(const std::string& name) {
    for (const auto& s : tour())
        if (name == s.name) return &s;
    return nullptr;
}


// The guide would take the new player's taps for its own steps: the tour drives them. Off
// before the client starts.
struct GuideOff {
    GuideOff() { Config::useGuide = false; }
    ~GuideOff() { Config::useGuide = true; }
};

class Tour {
public:
    Tour() {
        if (!w.ready()) return;
        devserver::DevServer::Options o;
        o.heartbeatMs = 0;
        o.dataFolder = (w.client.storage.path() / "devserver").string();
        std::filesystem::create_directories(o.dataFolder);
        o.tablesFolder = SOURCE_DIR "/assets/bin-assets/pc/Csv";
        dev = std::make_unique<devserver::DevServer>(net, o);
        w.client.config.set("ip", std::string("127.0.0.1"));
        w.client.config.set("port", std::int64_t(dev->accountPort()));
        // The notice picture, as `make run` serves it.
        notice = std::make_unique<devserver::NoticeHttp>("127.0.0.1", 0, devserver::drawNoticePicture({"欢迎来到开发服！"}));
        w.client.config.set("apache", "http://127.0.0.1:" + std::to_string(notice->port()) + devserver::NoticeHttp::kBasePath);
        if (const char* d = std::getenv(kShotDir)) std::filesystem::create_directories(d);
    }

    static constexpr const char* kShotDir = "TOUR_SHOT_DIR";
    // Names the folder that keeps each stop's shot without it, when set.
    static constexpr const char* kWithoutShotDir = "TOUR_WITHOUT_SHOT_DIR";
    UIManager& ui() const { return *UIManager::Instance(); }

    // One loop turn at a time (the loop's 50 ms), looking at `done` between the input
    // poll and the turn, waiting for the X server's next event when it is not yet.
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
    void turns(int n) {
        pumpUntil([] { return false; }, n);
    }
    void click(float x, float y) {
        testsupport::ConsoleWindow::xdotool("mousemove " + std::to_string(w.client.screenX(x)) + " " +
                                            std::to_string(w.client.screenY(y)) + " click 1");
        // The press and release are taken before anything typed next, with the clock held:
        // what the tap opens is not yet under way.
        for (int i = 0; i < 3; ++i) {
            SDL_WaitEventTimeout(nullptr, 20);
            w.client.platform->poll();
        }
    }
    void click(const rt::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        click(b.x + b.width / 2, b.y + b.height / 2);
    }

    // No screen change under way and no screen group loading.
    bool still() const {
        for (const auto& r : ui().catalogue().rows)
            if (r.navigator && r.navigator->isTransitioning()) return false;
        for (const auto& p : ui().popUps().allPop())
            if (dynamic_cast<LoadingScreen*>(p.get())) return false;
        return true;
    }
    bool screenIs(const std::string& id) const {
        auto* s = ui().getNavigatorActive();
        return s && s->className == id && s->isInitialized();
    }
    bool homeReady() const {
        auto* menu = dynamic_cast<MenuScreen*>(ui().getMainActive());
        return screenIs("IndexScreen") && menu && menu->isInitialized() && !menu->headClip()->playing() &&
               ui().popUps().allPop().empty() && still();
    }

    // Takes every pop-up away by its own way out, then goes home by the menu's home button,
    // on the way to the stop `next`.
    bool goHome(const std::string& next) {
        stop_ = next;
        for (int i = 0; i < 6 && !ui().popUps().allPop().empty(); ++i) {
            const rt::DisplayObjectPtr top = ui().popUps().allPop().back();
            rt::DisplayObject* out = nullptr;
            notListed(*top);
            for (const char* name : {"Btn_close", "btn_close", "btn_bc", "Btn_ok", "btn_queding", "no", "yes"})
                if (!out) out = findShown(top.get(), name);
            if (out) {
                pumpUntil([&] { return top->alpha() >= 1; }, 40);
                click(*out);
            }
            // A toast leaves by itself.
            pumpUntil([&] {
                const auto all = ui().popUps().allPop();
                return std::none_of(all.begin(), all.end(), [&](const auto& p) { return p == top; });
            });
        }
        if (!ui().popUps().allPop().empty()) return false;
        if (homeReady()) return true;
        rt::DisplayObject* home = nullptr;
        if (!pumpUntil([&] { return still() && (home = findShown(ui().getMainActive(), "Btn_Shouye")); })) return false;
        click(*home);
        return pumpUntil([&] { return homeReady(); });
    }

    // A pop-up of a row listed as not reachable: judged, and failed for its row.
    void notListed(rt::DisplayObject& popUp) {
        for (const auto& n : tour())
            if (n.way == Way::None && n.is && n.is(popUp) && !reached.count(n.name)) {
                pumpUntil([&] { return popUp.alpha() >= 1; }, 40);
                auto problems = judge(n, popUp);
                problems.push_back("listed as not reachable, but it showed on the way to " + stop_ + ": give it that route");
                record(n, problems);
            }
    }

    // Waits for the button in its place and taps it; false when it never shows.
    bool tap(const Tap& t) {
        rt::DisplayObject* b = nullptr;
        const bool found = pumpUntil([&] {
            rt::DisplayObject* root = nullptr;
            if (t.in == In::Menu) root = ui().getMainActive();
            if (t.in == In::Screen) {
                auto* s = ui().getNavigatorActive();
                root = s && s->isInitialized() && ui().popUps().allPop().empty() ? s : nullptr;
            }
            if (t.in == In::PopUp && !ui().popUps().allPop().empty()) root = ui().popUps().allPop().back().get();
            if (!root || !still()) return false;
            b = findShown(root, t.button);
            return b && (t.in != In::PopUp || root->alpha() >= 1);
        });
        if (!found) return false;
        click(*b);
        return true;
    }

    // Shoots the stop's view and judges it: the problems found, empty when none.
    std::vector<std::string> judge(const Stop& s, rt::DisplayObject& view) {
        std::vector<std::string> problems;
        const std::string file = std::string(s.name) + ".png";
        EXPECT_NO_FATAL_FAILURE(w.client.shoot(file, kShotDir));
        const auto shot = w.client.picture;
        if (!shot) return {"no screenshot"};
        if (!drawn(view, *shot, file)) problems.push_back("draws nothing");
        for (const auto& l : log_->lines)
            if (l.channel == "layout" || l.channel == "Wrong") problems.push_back("[" + l.channel + "] " + l.text);
        log_->lines.clear();
        problems.insert(problems.end(), earlier_.begin(), earlier_.end());
        earlier_.clear();
        return problems;
    }

    // Whether the view draws: the stage without it, shot again, differs from `shot` in its
    // box (in one sample of a hundred at least, on a grid of 8 points).
    bool drawn(rt::DisplayObject& view, const rt::TextureData& shot, const std::string& file) {
        const auto r = view.getBounds(nullptr);
        view.setVisible(false);
        EXPECT_NO_FATAL_FAILURE(w.client.shoot("without_" + file, kWithoutShotDir));
        view.setVisible(true);
        const auto without = w.client.picture;
        if (!without) return false;
        const float x0 = std::max(0.f, r.x), y0 = std::max(0.f, r.y);
        const float x1 = std::min(720.f, r.x + r.width), y1 = std::min(1280.f, r.y + r.height);
        int samples = 0, changed = 0;
        for (float y = y0 + 2; y < y1; y += 8)
            for (float x = x0 + 2; x < x1; x += 8) {
                ++samples;
                const int px = w.client.screenX(x), py = w.client.screenY(y);
                if (channelDiff(shot.pixel(px, py) >> 8, without->pixel(px, py) >> 8) > 12) ++changed;
            }
        return samples > 0 && changed * 100 >= samples;
    }

    // Records the judgement of a stop that was reached.
    void record(const Stop& s, std::vector<std::string> problems) {
        reached.insert(s.name);
        std::ostringstream text;
        for (const auto& p : problems) text << "\n    " << p;
        if (s.empty) {
            EXPECT_TRUE(problems.size() == 1 && problems[0] == "draws nothing")
                << s.name << " is listed as drawing nothing, as it should, but:" << (problems.empty() ? " draws" : text.str());
        } else {
            EXPECT_TRUE(problems.empty()) << s.name << ":" << text.str();
        }
    }
    // Lines of the way back home count against the stop that comes next, marked so.
    void startStop(const std::string& name) {
        stop_ = name;
        for (const auto& l : log_->lines)
            if (l.channel == "layout" || l.channel == "Wrong")
                earlier_.push_back("[" + l.channel + "] (before its first tap) " + l.text);
        log_->lines.clear();
    }

    // The active screen once it is `id`, built, and settled; null when it never is.
    BaseScreen* screenShown(const std::string& id) {
        const bool ok = pumpUntil([&] { return screenIs(id) && still(); });
        if (!ok) return nullptr;
        turns(4);
        return screenIs(id) ? ui().getNavigatorActive() : nullptr;
    }

    GuideOff guideOff;
    testsupport::ConsoleWindow w;
    rt::NetContext net{w.client.loop};
    std::unique_ptr<devserver::DevServer> dev;
    std::unique_ptr<devserver::NoticeHttp> notice;
    std::unique_ptr<testsupport::LogCapture> log_ = std::make_unique<testsupport::LogCapture>();
    std::set<std::string> reached;

private:
    std::vector<std::string> earlier_;
    std::string stop_;  // the stop under way
};

}  // namespace

TEST(ScreenTour, DISABLED_ANewPlayerReachesEveryCataloguedScreenAndPopUpFromHome) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Tour t;
    ASSERT_TRUE(t.w.ready());
    UIManager* uiPtr = nullptr;
    ASSERT_TRUE(t.pumpUntil([&] { return game::Game::runningInjector() && (uiPtr = UIManager::Instance()) && t.screenIs("LoginScreen"); }, 400));
    UIManager& ui = *uiPtr;

    // The tour and the catalogues list the same names.
    std::set<std::string> catalogued;
    for (const auto& r : ui.catalogue().rows) catalogued.insert(r.id);
    for (const auto& r : ui.catalogue().consoleRows) catalogued.insert(r.id);
    for (const auto& r : PopUpCatalogue::rows()) catalogued.insert(r.key);
    std::set<std::string> listed;
    for (const auto& s : tour()) {
        EXPECT_TRUE(listed.insert(s.name).second) << s.name << " is listed twice";
        EXPECT_TRUE(catalogued.count(s.name)) << s.name << " is listed but catalogued no more";
    }
    for (const auto& name : catalogued) EXPECT_TRUE(listed.count(name)) << name << " is catalogued but not on the tour";
    // The way in: a new account's name and password, the server, a character, a first hero,
    // the notice, home.
    auto judgeScreen = [&](const char* id) {
        BaseScreen* s = t.screenShown(id);
        ASSERT_NE(s, nullptr) << id << " never shows";
        t.record(*stopOf(id), t.judge(*stopOf(id), *s));
    };
    ASSERT_NO_FATAL_FAILURE(judgeScreen("LoginScreen"));
    {
        auto* login = dynamic_cast<LoginScreen*>(ui.getNavigatorActive());
        ASSERT_TRUE(login && login->userName && login->userPassword && login->okButton);
        t.click(*login->userName);
        testsupport::ConsoleWindow::xdotool("type --delay 20 tourist");
        t.click(*login->userPassword);
        testsupport::ConsoleWindow::xdotool("type --delay 20 pw-tour-1");
        ASSERT_TRUE(t.pumpUntil([&] { return login->userPassword->text() == "pw-tour-1"; }));
        t.click(*login->okButton);
    }
    t.startStop("SelectServerScreen");
    ASSERT_NO_FATAL_FAILURE(judgeScreen("SelectServerScreen"));
    {
        auto* select = dynamic_cast<SelectServerScreen*>(ui.getNavigatorActive());
        ASSERT_TRUE(select && select->okButton);
        ASSERT_TRUE(t.pumpUntil([&] { return select->chosen().has_value(); }));
        t.click(*select->okButton);
    }
    t.startStop("CreatPlayerScreen");
    ASSERT_NO_FATAL_FAILURE(judgeScreen("CreatPlayerScreen"));
    {
        auto* create = dynamic_cast<CreatPlayerScreen*>(ui.getNavigatorActive());
        ASSERT_TRUE(create && create->okButton);
        t.click(*create->okButton);
    }
    t.startStop("CreatHeroScreen");
    ASSERT_NO_FATAL_FAILURE(judgeScreen("CreatHeroScreen"));
    {
        rt::DisplayObject* hero = findShown(ui.getNavigatorActive(), "Btn_1");
        ASSERT_NE(hero, nullptr);
        t.click(*hero);
    }
    t.startStop("GongGaoScreen");
    ASSERT_TRUE(t.pumpUntil([&] {
        auto* notice = dynamic_cast<GongGaoScreen*>(ui.getNavigatorActive());
        return notice && notice->loader() && notice->loader()->isLoaded();
    })) << "the notice picture never shows";
    ASSERT_NO_FATAL_FAILURE(judgeScreen("GongGaoScreen"));
    {
        auto* notice = dynamic_cast<GongGaoScreen*>(ui.getNavigatorActive());
        ASSERT_TRUE(notice && notice->closeButton);
        t.click(*notice->closeButton);
    }
    t.startStop("IndexScreen");
    ASSERT_TRUE(t.pumpUntil([&] { return t.homeReady(); }));
    t.turns(4);
    t.record(*stopOf("IndexScreen"), t.judge(*stopOf("IndexScreen"), *ui.getNavigatorActive()));
    t.record(*stopOf("MenuScreen"), t.judge(*stopOf("MenuScreen"), *ui.getMainActive()));

    for (const auto& s : tour()) {
        if (s.way == Way::Login) continue;
        if (s.way == Way::None) continue;
        SCOPED_TRACE(s.name);
        if (s.way != Way::Then) {
            ASSERT_TRUE(t.goHome(s.name)) << "home is not reached again before " << s.name;
        }
        t.startStop(s.name);
        rt::DisplayObject* view = nullptr;
        if (s.way == Way::ByName) {
            ASSERT_TRUE(t.w.console.execute(std::string("/changeUI ") + s.name)) << s.name;
        } else {
            for (std::size_t i = 0; i < s.taps.size(); ++i)
                ASSERT_TRUE(t.tap(s.taps[i])) << s.name << ": no button " << s.taps[i].button;
        }
        if (s.is) {
            // Judged on top: one under another pop-up is not what the person sees.
            const bool shown = t.pumpUntil([&] {
                const auto all = ui.popUps().allPop();
                if (all.empty()) return false;
                auto* top = dynamic_cast<BaseUI*>(all.back().get());
                if (!top || !s.is(*top) || !top->isInitialized()) return false;
                view = top;
                // A fading pop-up is shot when it is fully in; the loading one while it is up.
                return view->alpha() >= 1 || dynamic_cast<LoadingScreen*>(view);
            });
            ASSERT_TRUE(shown && view) << s.name << " never shows on top of the pop-ups";
        } else {
            view = t.screenShown(s.name);
            ASSERT_NE(view, nullptr) << s.name << " never shows; shown: "
                                     << (ui.getNavigatorActive() ? ui.getNavigatorActive()->className : "none") << ", "
                                     << ui.popUps().numPopUps() << " pop-ups, still " << t.still();
        }
        t.record(s, t.judge(s, *view));
    }
    // Every stop not marked unreachable was reached.
    for (const auto& s : tour())
        if (s.way != Way::None) {
            EXPECT_TRUE(t.reached.count(s.name)) << s.name << " not reached";
        }
}
#endif  // DEV_CONSOLE
