// The screen tour: a new player on the in-process development server logs in, and from home
// every screen and pop-up of the catalogues is reached as a person reaches it (clicks from
// xdotool on its buttons; the console's "changeUI" only for the screens opened by name
// alone), shot, and judged from the shot and the log. A stop fails when it logs a "layout"
// report or a "Wrong" line, or draws nothing, or when what it shows is not all a player
// can see: a page of a paged list that cannot be shown, a row's text drawn over another
// row, a button's caption covered. A second walk, as a player who has played a while
// (a player file), takes the stops behind list rows' buttons and pushes. Needs an X
// display and xdotool: ctest runs it under xvfb-run (cmake/tour.cmake); only there
// (NeedsDisplay_).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/LoginSync.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraTextInput.h"
#include "game/ground/Config.h"
#include "game/manager/UIManager.h"
#include "game/ground/Config.h"
#include "game/shell/Game.h"
#include "game/shell/PopUpCatalogue.h"
#include "game/skill/AutoFight.h"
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
#include "game/ui/Screen/PvpScreen/PvpScreen.h"
#include "game/ui/Screen/login/LoginScreen.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "runtime/controls/Callout.h"
#include "runtime/controls/List.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "support/DevWindow.h"
#include "support/FindShown.h"
#include "support/LogCapture.h"

#ifdef DEV_CONSOLE
using namespace game;
using testsupport::channelDiff;
using testsupport::findShown;

namespace {

// Where a tap's button is looked for: the menu, the content navigator's screen, or the
// newest pop-up; the button a guide step's callout points at, on the screen or the menu;
// or a console command typed by the testers (the fight won at once, a guide step).
enum class In { Menu, Screen, PopUp, Guide, Console };
struct Tap {
    In in;
    const char* button;  // Console: the command
    // The one of several buttons of that name a player picks (a list row's), brought into
    // view; null while there is none yet.
    std::function<rt::DisplayObject*(rt::DisplayObject& root)> pick = nullptr;
};

// How a stop is reached.
enum class Way {
    Login,   // on the new player's way in, before home
    Taps,    // from home, by the taps given
    Then,    // by the taps given from where the stop before it left off
    ByName,  // the console's "changeUI": nothing in the client opens it but its name
    None,    // no opener reachable from home today (the note says why)
    Played,      // as Taps, on the second walk: the player of the tour's player file
    PlayedThen,  // as Then, on the second walk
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

// The shown object of that name below the shown object `within`.
std::function<rt::DisplayObject*(rt::DisplayObject&)> inside(const char* within, const char* name) {
    return [within, name](rt::DisplayObject& root) { return findShown(findShown(&root, within), name); };
}
// The `n`th shown object of that name, depth first (0 the first).
rt::DisplayObject* nthShown(rt::DisplayObject* root, const std::string& name, int& n) {
    if (!root || !root->visible()) return nullptr;
    if (root->name() == name && n-- == 0) return root;
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(root))
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto* f = nthShown(c->getChildAt(i), name, n)) return f;
    return nullptr;
}
std::function<rt::DisplayObject*(rt::DisplayObject&)> nth(const char* name, int n) {
    return [name, n](rt::DisplayObject& root) {
        int left = n;
        return nthShown(&root, name, left);
    };
}
// The arena's look button on the row of the first opponent ranked below the player, brought
// into view as the wheel brings it.
rt::DisplayObject* lookBelowOwnRank(rt::DisplayObject& root) {
    auto* pvp = dynamic_cast<PvpScreen*>(&root);
    if (!pvp || !pvp->list()) return nullptr;
    const auto& rows = pvp->rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (pvp->MyPVPSocer > 0 && rows[i].dwPVPScore > pvp->MyPVPSocer) {
            pvp->list()->scrollToDisplayIndex(int(i));
            auto* row = pvp->list()->rendererForIndex(int(i));
            return row ? findShown(row, PvpScreen::kLook) : nullptr;
        }
    return nullptr;
}
// The second face-down card of the voyage's card draw.
rt::DisplayObject* secondCard(rt::DisplayObject& root) {
    auto* draw = dynamic_cast<GreatWaterWayCardScreen*>(&root);
    return draw && draw->cards().size() > 1 ? draw->cards()[1] : nullptr;
}
// Ready for the testers' "vectory": an arena fight under way on the idle battle's screen.
rt::DisplayObject* arenaFightUnderWay(rt::DisplayObject& root) {
    auto& fight = UIManager::Instance()->injector().getInstance<AutoFight>();
    auto* screen = dynamic_cast<BaseScreen*>(&root);
    if (!fight.fighting() || !screen || screen->className != "AutoFightScreen") return nullptr;
    for (const auto& l : fight.FightInfo)
        if (l.text.find("争霸挑战") != std::string::npos) return &root;
    return nullptr;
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
        {"HeroAdvancedHighScreen", Way::Played,
         {{In::Menu, "Btn_Duiwu"}, {In::Screen, "Btn_jj"}, {In::Screen, "Btn_Advanced"}}, "the first line-up hero is of class 9"},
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
        // The second walk: the stops behind a list row's own button and the pushes.
        {"RoberScreen", Way::Played, {{In::Menu, "Btn_Zhengba"}, {In::Screen, "img_db"}, {In::Screen, "btn_db"}}},
        // The arena's look at an opponent ranked below: the comparison pop-up, whose view
        // button on the opponent's side opens the hero comparison at that side's pages.
        {"ContrastHeroScreen", Way::Played,
         {{In::Menu, "Btn_Zhengba"}, {In::Screen, "img_zb"}, {In::Screen, PvpScreen::kLook, lookBelowOwnRank}}, "",
         popUp<ContrastHeroScreen>()},
        {"ContrastHeroInfoScreen", Way::PlayedThen, {{In::PopUp, "chakan", inside("Info", "chakan")}}},
        // A won arena fight takes the rival's rank: the best-rank push shows its pop-up.
        {"RecordUpScreen", Way::Played,
         {{In::Menu, "Btn_Zhengba"}, {In::Screen, "img_zb"}, {In::Screen, PvpScreen::kChallenge},
          {In::Console, "vectory", arenaFightUnderWay}}, "", popUp<RecordUpScreen>()},
        // The mall's second row asks 5000 coins; the player has fewer.
        {"pdialog", Way::Played, {{In::Menu, "Btn_Shangcheng"}, {In::Screen, "Btn_sc"}, {In::Screen, "btn_buy", nth("btn_buy", 1)}},
         "", popUp<PromptDialog>()},
        // The guide's steps from home (started where the menu's steps leave a new player):
        // the tap on 首页 leads to the voyage entry, whose challenge leads to its ranking,
        // whose step moves on by itself to the storehouse list, whose first dungeon (one
        // without a difficulty) asks for one.
        {"GreatWaterWayScreen", Way::Played, {{In::Console, "changeGuide 3"}, {In::Guide, "Btn_Shouye"}}},
        {"GreatWaterWayRankingScreen", Way::PlayedThen, {{In::Guide, "btn_cg"}}},
        {"SpecialPveScreen", Way::PlayedThen, {}},
        {"HardSelectScreen", Way::PlayedThen, {{In::Guide, "Btn_tz"}}, "", popUp<HardSelectScreen>()},
        // The run that challenge began deals the card draw when the voyage shows again (no
        // button leads back: by name), and the drawn stage's route rows show their rewards'
        // icons.
        {"GreatWaterWayCardScreen", Way::Played, {{In::Console, "changeUI GreatWaterWayScreen"}}, "",
         popUp<GreatWaterWayCardScreen>()},
        {"InformationScreen", Way::PlayedThen, {{In::PopUp, "a card", secondCard}, {In::Screen, "dropicon1"}}, "",
         popUp<InformationScreen>()},
        // Pages of the activity hub, each also a screen of its own that its name opens.
        {"AirBorneScreen", Way::ByName, {}, "a page of the activity hub, opened alone by name"},
        {"ZhaocaiScreen", Way::ByName, {}, "a page of the activity hub, opened alone by name"},
        {"ExchangeScreen", Way::ByName, {}, "a page of the activity hub, opened alone by name"},
        // No opener reachable from home today. One that shows on the tour all the same is
        // judged where it shows, and fails: its row wants the route it came by.
        {"DropItemScreen", Way::None, {}, "the reward pop-up's message comes from the development server only for a tester's gift",
         popUp<DropItemScreen>()},
        {"modalmessage", Way::None, {}, "the development server answers every request from home within the second the waiting message waits"},
        {"staymessage", Way::None, {}, "nothing in the client shows it"},
        {"GreatWaterWayGuWuScreen", Way::None, {}, "nothing in the client shows the voyage cheer",
         popUp<GreatWaterWayGuWuScreen>()},
        // Opened by name alone; last, since the story pauses the clock of tweens.
        {"NoneScreen", Way::ByName, {}, "reached by its name only: guide data or the console", nullptr, true},
        {"SongShouBanScreen", Way::ByName, {}, "home's giveaway button is hidden for every channel"},
        {"ZhuzhenScreen", Way::ByName, {}, "the world boss's cheer options: nothing in the client opens them"},
        {"StengthAwardScreen", Way::ByName, {}, "no button or list of the client leads to the stamina gift"},
        {"TurntableScreen", Way::ByName, {}, "the hub lists the refund wheel behind a channel switch that is off for every channel"},
        {"MapScreen", Way::ByName, {}, "the checkpoint map opens from a dungeon of the storehouse list, itself opened by a guide step"},
        {"GreatWaterWayCheckPointScreen", Way::ByName, {}, "the voyage stage opens from the voyage entry, itself opened by a guide step"},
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

// What a player may not see of a stop although it draws. Each names the problems it finds.
enum class Sight {
    Pages,    // a page of a paged list cannot be shown whole
    Rows,     // a text of one list row is drawn over another row
    Caption,  // a button's caption is covered: nothing of it reaches the screen
};
std::string tag(Sight s) {
    switch (s) {
        case Sight::Pages: return "[page not shown] ";
        case Sight::Rows: return "[row over row] ";
        case Sight::Caption: return "[caption covered] ";
    }
    return {};
}

constexpr rt::Rectangle kStage{0, 0, 720, 1280};

// A rectangle of `o`'s own coordinates, on the stage.
rt::Rectangle onStage(const rt::DisplayObject& o, const rt::Rectangle& r) {
    const auto a = o.localToGlobal({r.x, r.y}), b = o.localToGlobal({r.right(), r.y + r.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}
rt::Rectangle meet(const rt::Rectangle& a, const rt::Rectangle& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.right(), b.right()), y1 = std::min(a.y + a.height, b.y + b.height);
    return x1 > x0 && y1 > y0 ? rt::Rectangle{x0, y0, x1 - x0, y1 - y0} : rt::Rectangle{};
}
// The box a control was given (a list row its row size), on the stage.
rt::Rectangle frameOf(rt::Control& c) {
    return onStage(c, {0, 0, c.explicitWidth().value_or(c.actualWidth()), c.explicitHeight().value_or(c.actualHeight())});
}
// The object's name, or its nearest named ancestor's.
std::string namedPath(const rt::DisplayObject& o) {
    if (!o.name().empty()) return "\"" + o.name() + "\"";
    for (auto* p = o.parent(); p; p = p->parent())
        if (!p->name().empty()) return "an object of \"" + p->name() + "\"";
    return "an unnamed object";
}
bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
// `f` on every shown object below `root` (itself first), in drawing order.
void eachShown(rt::DisplayObject* root, const std::function<void(rt::DisplayObject&)>& f) {
    if (!root || !root->visible()) return;
    f(*root);
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(root))
        for (int i = 0; i < c->numChildren(); ++i) eachShown(c->getChildAt(i), f);
}
template <class T>
std::vector<T*> shownOf(rt::DisplayObject& root) {
    std::vector<T*> out;
    eachShown(&root, [&](rt::DisplayObject& o) {
        if (auto* t = dynamic_cast<T*>(&o)) out.push_back(t);
    });
    return out;
}

// The shown rows of a list with their boxes.
struct Row {
    int index;
    rt::DefaultListItemRenderer* renderer;
    rt::Rectangle box;
};
std::vector<Row> rowsOf(rt::List& list) {
    std::vector<Row> rows;
    for (int i = 0; list.dataProvider() && i < list.dataProvider()->length(); ++i)
        if (auto* r = list.rendererForIndex(i); r && r->visible()) rows.push_back({i, r, frameOf(*r)});
    return rows;
}

// A text of a row drawn over another row's box (more than a sliver) where the list's view
// shows them: one line per list.
void rowsOverRows(rt::DisplayObject& view, std::vector<std::string>& problems) {
    for (auto* list : shownOf<rt::List>(view)) {
        const auto rows = rowsOf(*list);
        const auto shown = meet(frameOf(*list), kStage);
        std::string found;
        for (const auto& a : rows) {
            for (auto* text : shownOf<rt::TextField>(*a.renderer)) {
                if (blank(text->text())) continue;
                const auto bounds = onStage(*text, text->textBounds());
                for (const auto& b : rows) {
                    const auto over = meet(meet(bounds, b.box), shown);
                    if (b.index == a.index || over.width <= 2 || over.height <= 2) continue;
                    found = "\"" + text->text() + "\" of row " + std::to_string(a.index + 1) + " is drawn over row " +
                            std::to_string(b.index + 1);
                    break;
                }
                if (!found.empty()) break;
            }
            if (!found.empty()) break;
        }
        if (!found.empty()) problems.push_back(tag(Sight::Rows) + list->name() + ": " + found);
    }
}

class Tour : public testsupport::DevWindow {
public:
    static constexpr const char* kShotDir = "TOUR_SHOT_DIR";
    // Names the folder that keeps each stop's shot without it, when set.
    static constexpr const char* kWithoutShotDir = "TOUR_WITHOUT_SHOT_DIR";

    // A new player; with a player file, every account starts as that player.
    explicit Tour(std::string playerFile = {})
        : DevWindow({.shotDirVariable = kShotDir, .recordedPlayer = !playerFile.empty(), .withNotice = true,
                     .playerFile = std::move(playerFile)}) {}

    // No screen change under way and no screen group loading.
    bool still() const {
        if (!DevWindow::still()) return false;
        for (const auto& p : ui().popUps().allPop())
            if (dynamic_cast<LoadingScreen*>(p.get())) return false;
        return true;
    }
    bool screenIs(const std::string& id) const { return DevWindow::screenIs(id.c_str()); }
    bool homeReady() const {
        auto* menu = dynamic_cast<MenuScreen*>(ui().getMainActive());
        return screenIs("IndexScreen") && menu && menu->isInitialized() && !menu->headClip()->playing() &&
               ui().popUps().allPop().empty() && still();
    }

    // The button of that name on the screen or the menu once a guide step's callout is drawn
    // (its hole lets the tap through); null before.
    rt::DisplayObject* guided(const char* name) const {
        const auto all = ui().popUps().allPop();
        if (all.empty() || !dynamic_cast<rt::Callout*>(all.back().get())) return nullptr;
        auto* s = ui().getNavigatorActive();
        rt::DisplayObject* b = s && s->isInitialized() ? findShown(s, name) : nullptr;
        return b ? b : findShown(ui().getMainActive(), name);
    }

    // Takes every pop-up away by its own way out, then goes home by the menu's home button,
    // on the way to the stop `next`. The guide a stop started is over by then: off again.
    bool goHome(const std::string& next) {
        stop_ = next;
        Config::useGuide = false;
        for (int i = 0; i < 6 && !ui().popUps().allPop().empty(); ++i) {
            const rt::DisplayObjectPtr top = ui().popUps().allPop().back();
            rt::DisplayObject* out = nullptr;
            notListed(*top);
            for (const char* name : {"Btn_close", "btn_close", "btn_Close", "btn_bc", "Btn_ok", "btn_queding", "no", "yes"})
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

    // Waits for the button in its place and taps it; false when it never shows. A console
    // step waits for its moment, when it names one.
    bool tap(const Tap& t) {
        if (t.in == In::Console) {
            // The walks follow the menu with the guide off; a guide step started here runs.
            if (std::string_view(t.button).starts_with("changeGuide")) Config::useGuide = true;
            if (t.pick && !pumpUntil([&] {
                    auto* s = ui().getNavigatorActive();
                    return s && s->isInitialized() && t.pick(*s);
                }, 1200))
                return false;
            return w.console.execute(std::string("/") + t.button);
        }
        rt::DisplayObject* b = nullptr;
        const bool found = pumpUntil([&] {
            rt::DisplayObject* root = nullptr;
            if (t.in == In::Menu) root = ui().getMainActive();
            if (t.in == In::Screen) {
                auto* s = ui().getNavigatorActive();
                root = s && s->isInitialized() && ui().popUps().allPop().empty() ? s : nullptr;
            }
            if (t.in == In::PopUp && !ui().popUps().allPop().empty()) root = ui().popUps().allPop().back().get();
            if (t.in == In::Guide) return still() && (b = guided(t.button)) != nullptr;
            if (!root || !still()) return false;
            b = t.pick ? t.pick(*root) : findShown(root, t.button);
            return b && (t.in != In::PopUp || root->alpha() >= 1);
        });
        if (!found) return false;
        if (t.pick) turns(2);  // what the pick scrolled into view is drawn there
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
        if (!s.empty) {
            coveredCaptions(view, file, problems);
            rowsOverRows(view, problems);
            pages(view, problems);
        }
        for (const auto& l : log_->lines)
            if (l.channel == "layout" || l.channel == "Wrong") problems.push_back("[" + l.channel + "] " + l.text);
        log_->lines.clear();
        problems.insert(problems.end(), earlier_.begin(), earlier_.end());
        earlier_.clear();
        return problems;
    }

    // How many sampled points of the stage box differ between the two shots.
    int changed(const rt::TextureData& a, const rt::TextureData& b, const rt::Rectangle& r, float step) const {
        int n = 0;
        for (float y = r.y + step / 2; y < r.y + r.height; y += step)
            for (float x = r.x + step / 2; x < r.right(); x += step) {
                const int px = w.client.screenX(x), py = w.client.screenY(y);
                if (channelDiff(a.pixel(px, py) >> 8, b.pixel(px, py) >> 8) > 12) ++n;
            }
        return n;
    }

    // Whether the view draws: the stage without it, shot again, differs from `shot` in its
    // box (in one sample of a hundred at least, on a grid of 8 points).
    bool drawn(rt::DisplayObject& view, const rt::TextureData& shot, const std::string& file) {
        const auto r = meet(view.getBounds(nullptr), kStage);
        view.setVisible(false);
        EXPECT_NO_FATAL_FAILURE(w.client.shoot("without_" + file, kWithoutShotDir));
        view.setVisible(true);
        const auto without = w.client.picture;
        if (!without || r.width < 8 || r.height < 8) return false;
        const int samples = int(std::floor(r.width / 8)) * int(std::floor(r.height / 8));
        return samples > 0 && changed(shot, *without, r, 8) * 100 >= samples;
    }

    // A button's caption (a shown text below a button, not a list row) whose pixels are the
    // same with it hidden: something opaque is drawn over it. One shot with every caption
    // hidden; the object named is the last one drawn over it.
    void coveredCaptions(rt::DisplayObject& view, const std::string& file,
                         std::vector<std::string>& problems) {
        std::vector<std::pair<rt::TextField*, rt::Button*>> captions;
        for (auto* text : shownOf<rt::TextField>(view)) {
            if (blank(text->text())) continue;
            rt::Button* button = nullptr;
            bool inView = true;
            const auto b = onStage(*text, text->textBounds());
            const rt::Point centre{b.x + b.width / 2, b.y + b.height / 2};
            for (auto* p = text->parent(); p && p != &view; p = p->parent()) {
                // Scrolled out of a list's view, it is not meant to be seen.
                if (auto* scroller = dynamic_cast<rt::Scroller*>(p)) {
                    const auto f = frameOf(*scroller);
                    inView = inView && centre.x >= f.x && centre.x < f.right() && centre.y >= f.y && centre.y < f.y + f.height;
                }
                if (!button) button = dynamic_cast<rt::Button*>(p);
            }
            if (button && !dynamic_cast<rt::DefaultListItemRenderer*>(button) && inView) captions.emplace_back(text, button);
        }
        if (captions.empty()) return;
        // Both shots of one frame of every clip (a glow plays its frames as it is drawn).
        std::vector<rt::MovieClip*> held;
        for (auto* clip : shownOf<rt::MovieClip>(view))
            if (clip->playing()) held.push_back(clip), clip->stop();
        EXPECT_NO_FATAL_FAILURE(w.client.shoot("captioned_" + file, kWithoutShotDir));
        const auto with = w.client.picture;
        for (auto& [text, button] : captions) text->setVisible(false);
        EXPECT_NO_FATAL_FAILURE(w.client.shoot("captionless_" + file, kWithoutShotDir));
        for (auto& [text, button] : captions) text->setVisible(true);
        for (auto* clip : held) clip->play();
        const auto without = w.client.picture;
        if (!with || !without) return;
        for (const auto& caption : captions) {
            rt::TextField* text = caption.first;
            const auto r = meet(onStage(*text, text->textBounds()), kStage);
            if (r.width < 2 || r.height < 2 || changed(*with, *without, r, 1) > 0) continue;
            std::string over;
            bool after = false;
            eachShown(&view, [&](rt::DisplayObject& o) {
                if (&o == text) after = true;
                if (after && &o != text && !dynamic_cast<rt::DisplayObjectContainer*>(&o) && meet(o.getBounds(nullptr), r).width > 0)
                    over = namedPath(o);
            });
            problems.push_back(tag(Sight::Caption) + "\"" + text->text() + "\" of " + caption.second->name() + " is not seen" +
                               (over.empty() ? std::string() : ": " + over + " is drawn over it"));
        }
    }

    // Every item of a paged list shown whole in its view on one of its pages: the pages are
    // where a drag, the wheel or a strip's icon leave it. The list is put back where it was.
    void pages(rt::DisplayObject& view, std::vector<std::string>& problems) {
        for (auto* list : shownOf<rt::List>(view)) {
            const int n = list->dataProvider() ? list->dataProvider()->length() : 0;
            if (!list->snapToPages() || n < 2) continue;
            const float h = list->horizontalScrollPosition(), v = list->verticalScrollPosition();
            std::vector<bool> seen(std::size_t(n), false);
            const int across = list->horizontalPageCount(), down = list->verticalPageCount();
            for (int ph = 0; ph < across; ++ph)
                for (int pv = 0; pv < down; ++pv) {
                    list->scrollToPageIndex(ph, pv, 0);
                    turns(1);
                    // What of the list's view the stage shows (a view wider than the stage
                    // hides what lies past its edge).
                    const auto frame = meet(frameOf(*list), kStage);
                    for (const auto& row : rowsOf(*list)) {
                        const auto in = meet(row.box, frame);
                        if (in.width >= std::min(row.box.width, frame.width) - 1 &&
                            in.height >= std::min(row.box.height, frame.height) - 1)
                            seen[std::size_t(row.index)] = true;
                    }
                }
            const auto missing = std::find(seen.begin(), seen.end(), false);
            if (missing != seen.end())
                problems.push_back(tag(Sight::Pages) + list->name() + ": item " +
                                   std::to_string(missing - seen.begin() + 1) + " of " + std::to_string(n) +
                                   " is shown whole on none of its " + std::to_string(across * down) + " pages");
            list->setScrollPosition(h, v);
            turns(1);
        }
    }

    // Records the judgement of a stop that was reached. A known fault is taken out of the
    // problems while it still shows.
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

    // Takes the stop from home (or from where the stop before left off), and judges it.
    void take(const Stop& s) {
        if (s.way != Way::Then && s.way != Way::PlayedThen) {
            ASSERT_TRUE(goHome(s.name)) << "home is not reached again before " << s.name;
        }
        startStop(s.name);
        rt::DisplayObject* view = nullptr;
        if (s.way == Way::ByName) {
            ASSERT_TRUE(w.console.execute(std::string("/changeUI ") + s.name)) << s.name;
        } else {
            for (const auto& t : s.taps) ASSERT_TRUE(tap(t)) << s.name << ": no button " << t.button;
        }
        if (s.is) {
            // Judged on top: one under another pop-up is not what the person sees.
            const bool shown = pumpUntil([&] {
                const auto all = ui().popUps().allPop();
                if (all.empty()) return false;
                auto* top = dynamic_cast<BaseUI*>(all.back().get());
                if (!top || !s.is(*top) || !top->isInitialized()) return false;
                view = top;
                // A fading pop-up is shot when it is fully in; the loading one while it is up.
                return view->alpha() >= 1 || dynamic_cast<LoadingScreen*>(view);
            }, 900);
            ASSERT_TRUE(shown && view) << s.name << " never shows on top of the pop-ups";
        } else {
            view = screenShown(s.name);
            ASSERT_NE(view, nullptr) << s.name << " never shows; shown: "
                                     << (ui().getNavigatorActive() ? ui().getNavigatorActive()->className : "none") << ", "
                                     << ui().popUps().numPopUps() << " pop-ups, still " << still();
        }
        record(s, judge(s, *view));
    }

    std::unique_ptr<testsupport::LogCapture> log_ = std::make_unique<testsupport::LogCapture>();
    std::set<std::string> reached;

private:
    std::vector<std::string> earlier_;
    std::string stop_;  // the stop under way
};

bool played(const Stop& s) { return s.way == Way::Played || s.way == Way::PlayedThen; }

}  // namespace

TEST(ScreenTour, NeedsDisplay_ANewPlayerReachesEveryCataloguedScreenAndPopUpFromHome) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Tour t;
    ASSERT_TRUE(t.ready());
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
        if (s.way == Way::Login || s.way == Way::None || played(s)) continue;
        SCOPED_TRACE(s.name);
        ASSERT_NO_FATAL_FAILURE(t.take(s));
    }
    // Every stop of this walk was reached.
    for (const auto& s : tour())
        if (s.way != Way::None && !played(s)) {
            EXPECT_TRUE(t.reached.count(s.name)) << s.name << " not reached";
        }
}

// The player of a played account (the development server's sample of level 12), whose
// first line-up hero is of class 9 and who has fewer coins than the mall's second row asks.
std::string playedPlayerFile() {
    devserver::LoginSync player = devserver::LoginSync::sample(game::Uint64(1, 1), "开发者");
    player.heroes.at(0).dwClass = 9;
    player.avatar.dwMoney = 2000;
    const auto file = std::filesystem::path(testing::TempDir()) / "tour-played-player.json";
    std::ofstream(file, std::ios::binary) << player.toJson().dump(1);
    return file.string();
}

TEST(ScreenTour, NeedsDisplay_APlayedPlayerReachesTheStopsBehindRowButtonsAndPushes) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    Tour t(playedPlayerFile());
    ASSERT_TRUE(t.ready());
    ASSERT_NO_FATAL_FAILURE(t.toHomeAsRecorded("veteran", "pw-tour-2"));
    t.log_->lines.clear();  // the way in is judged on the first walk
    for (const auto& s : tour()) {
        if (!played(s)) continue;
        SCOPED_TRACE(s.name);
        ASSERT_NO_FATAL_FAILURE(t.take(s));
    }
    for (const auto& s : tour())
        if (played(s)) {
            EXPECT_TRUE(t.reached.count(s.name)) << s.name << " not reached";
        }
}
#endif  // DEV_CONSOLE
