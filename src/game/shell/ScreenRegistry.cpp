/*
 * Joins each screen class to its mediator and its navigation flags, and packs that table together
 * with the functions the screen manager calls for work that needs concrete screen types. The row
 * template turns a pair of classes and some flags into one plain record, rows() keeps those
 * records in a single table, and catalogue() adds the recharge and head functions and the pop-up
 * kit. Because the records hold functions instead of objects, filling the table creates no screen
 * and maps no mediator; that happens when a record's make or mapMediator is called.
 */
#include "game/shell/ScreenRegistry.h"

#include "game/ui/Screen/MenuScreen/MenuScreenMediator.h"
#include "game/ui/Screen/NoneScreen/NoneScreenMediator.h"
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreenMediator.h"
#include "game/ui/Screen/HerosScreen/HerosScreenMediator.h"
#include "game/ui/Screen/DoubtfulScreen/DoubtfulScreenMediator.h"
#include "game/ui/Screen/HerosListScreen/HerosListScreenMediator.h"
#include "game/ui/Screen/IndexScreen/IndexScreenMediator.h"
#include "game/ui/Screen/login/LoginScreenMediator.h"
#include "game/ui/Screen/login/SelectServerScreenMediator.h"
#include "game/ui/Screen/EquipListScreen/EquipListScreenMediator.h"
#include "game/ui/Screen/ChooseScreen/ChooseScreenMediator.h"
#include "game/ui/Screen/TreasureListScreen/TreasureListScreenMediator.h"
#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreenMediator.h"
#include "game/ui/Screen/ChoosesScreen/ChoosesScreenMediator.h"
#include "game/ui/Screen/EquipLevelUpScreen/EquipLevelUpScreenMediator.h"
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedScreenMediator.h"
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedHighScreenMediator.h"
#include "game/ui/Screen/EquipAdvancedScreen/EquipAdvancedScreenMediator.h"
#include "game/ui/Screen/EquipAdvancedHighScreen/EquipAdvancedHighScreenMediator.h"
#include "game/ui/Screen/TreasureAdvancedScreen/TreasureAdvancedScreenMediator.h"
#include "game/ui/Screen/MapScreen/MapScreenMediator.h"
#include "game/ui/Screen/PveScreen/PveScreenMediator.h"
#include "game/ui/Screen/ExploreScreen/ExploreScreenMediator.h"
#include "game/ui/Screen/HandBookScreen/HandBookScreenMediator.h"
#include "game/ui/Screen/ShopScreen/ShopScreenMediator.h"
#include "game/ui/Screen/PvpScreen/PvpScreenMediator.h"
#include "game/ui/Screen/HappyShopScreen/HappyShopScreenMediator.h"
#include "game/ui/Screen/HappyShopIIScreen/HappyShopIIScreenMediator.h"
#include "game/ui/Screen/CreatHeroScreen/CreatHeroScreenMediator.h"
#include "game/ui/Screen/GreatWaterWayScreen/GreatWaterWayScreenMediator.h"
#include "game/ui/Screen/LoginAwardScreen/LoginAwardScreenMediator.h"
#include "game/ui/Screen/SalaryAwardScreen/SalaryAwardScreenMediator.h"
#include "game/ui/Screen/GreatWaterWayCheckPointScreen/GreatWaterWayCheckPointScreenMediator.h"
#include "game/ui/Screen/GreatWaterWayRankingScreen/GreatWaterWayRankingScreenMediator.h"
#include "game/ui/Screen/LevelAwardScreen/LevelAwardScreenMediator.h"
#include "game/ui/Screen/AirBorneScreen/AirBorneScreenMediator.h"
#include "game/ui/Screen/ZhaocaiScreen/ZhaocaiScreenMediator.h"
#include "game/ui/Screen/StengthAwardScreen/StengthAwardScreenMediator.h"
#include "game/ui/Screen/ActiveScreen/ActiveScreenMediator.h"
#include "game/ui/Screen/BagListScreen/BagListScreenMediator.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreenMediator.h"
#include "game/ui/Screen/ZhuzhenScreen/ZhuzhenScreenMediator.h"
#include "game/ui/Screen/PlunderedScreen/PlunderedScreenMediator.h"
#include "game/ui/Screen/RoberScreen/RoberScreenMediator.h"
#include "game/ui/Screen/NowDamageScreen/NowDamageScreenMediator.h"
#include "game/ui/Screen/KillInfoScreen/KillInfoScreenMediator.h"
#include "game/ui/Screen/ExchangeScreen/ExchangeScreenMediator.h"
#include "game/ui/Screen/StartStoryScreen/StartStoryScreenMediator.h"
#include "game/ui/Screen/MailScreen/MailScreenMediator.h"
#include "game/ui/Screen/ContrastHeroInfoScreen/ContrastHeroInfoScreenMediator.h"
#include "game/ui/Screen/TurntableScreen/TurntableScreenMediator.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreenMediator.h"
#include "game/ui/Screen/SongShouBanScreen/SongShouBanScreenMediator.h"
#include "game/ui/Screen/SpecialPveScreen/SpecialPveScreenMediator.h"
#include "game/ui/Screen/DianjiangScreen/DianjiangScreenMediator.h"
#include "game/ui/Screen/AutoFightScreen/AutoFightScreenMediator.h"
#include "game/ui/Screen/EquipSmeltScreen/EquipSmeltScreenMediator.h"
#include "game/ui/Screen/TiaozhanScreen/TiaozhanScreenMediator.h"
#include "game/ui/Screen/ChatScreen/ChatScreenMediator.h"
#include "game/ui/Screen/BossListScreen/BossListScreenMediator.h"
#include "game/ui/Screen/GuildScreen/GuildScreenMediator.h"
#include "game/ui/Screen/FightScreen/FightScreenMediator.h"
#include "game/manager/UIManager.h"
#include "game/shell/PopUpCatalogue.h"
#include "runtime/context/MediatorMap.h"

namespace game {

namespace {
// A row of screen S mediated by M; flags not given keep their defaults (content
// navigator, kept, in its own folder).
template <class S, class M, class... Flags>
ScreenRegistration row(Flags... flags) {
    // The two classes are fixed inside lambdas without captures, so code that walks the table can
    // create a screen and map its mediator without knowing either type. S needs a NAME and a
    // constructor that takes no arguments. Each call of make returns a new object; keeping or
    // reusing it is left to the caller, guided by the flags.
    ScreenRegistration r{.id = S::NAME,
                         .make = [] { return std::make_shared<S>(); },
                         .mapMediator = [](rt::MediatorMap& map) { map.map<S, M>(); }};
    (r.set(flags), ...);
    // Calls set once per flag, from left to right, and not at all when none are given. The
    // ChoosesScreen row thus runs set(Life::Rebuilt) and then set(Head::Shown), while the
    // NoneScreen row leaves the record as it was built above. A flag of a type that set does not
    // accept fails to compile.
    return r;
}
}  // namespace

// The ordinary screens, one row each. A new screen needs its mediator header included above and a
// row here with the matching mediator. Screen and mediator are paired by hand, so take care when
// copying a row: a wrong but existing mediator name is not caught by the table itself.
const std::vector<ScreenRegistration>& ScreenRegistry::rows() {
    // MenuScreen alone takes Nav::Menu. Folder::Shared marks the three screens whose mediator
    // headers sit in a folder not named after them: LoginScreen and SelectServerScreen in login,
    // and HeroAdvancedHighScreen in HeroAdvancedScreen; EquipAdvancedHighScreen has its own folder
    // and needs no flag. A row without a Head flag, such as ChatScreen, keeps the record's
    // default, which is a different statement from writing Head::Hidden.
    static const std::vector<ScreenRegistration> table{
        row<MenuScreen, MenuScreenMediator>(Nav::Menu),
        row<NoneScreen, NoneScreenMediator>(),
        row<CreatPlayerScreen, CreatPlayerScreenMediator>(Life::Rebuilt),
        row<HerosScreen, HerosScreenMediator>(Head::Hidden),
        row<DoubtfulScreen, DoubtfulScreenMediator>(Head::Hidden),
        row<HerosListScreen, HerosListScreenMediator>(Head::Shown),
        row<LoginScreen, LoginScreenMediator>(Life::Rebuilt, Folder::Shared),
        row<SelectServerScreen, SelectServerScreenMediator>(Life::Rebuilt, Folder::Shared),
        row<IndexScreen, IndexScreenMediator>(Head::Shown),
        row<EquipListScreen, EquipListScreenMediator>(Head::Shown),
        row<ChooseScreen, ChooseScreenMediator>(Head::Shown),
        row<TreasureListScreen, TreasureListScreenMediator>(Head::Shown),
        row<HeroLevelUpScreen, HeroLevelUpScreenMediator>(Head::Shown),
        row<ChoosesScreen, ChoosesScreenMediator>(Life::Rebuilt, Head::Shown),
        row<EquipLevelUpScreen, EquipLevelUpScreenMediator>(Head::Shown),
        row<HeroAdvancedScreen, HeroAdvancedScreenMediator>(Head::Shown),
        row<HeroAdvancedHighScreen, HeroAdvancedHighScreenMediator>(Folder::Shared, Head::Shown),
        row<EquipAdvancedScreen, EquipAdvancedScreenMediator>(Head::Shown),
        row<EquipAdvancedHighScreen, EquipAdvancedHighScreenMediator>(),
        row<TreasureAdvancedScreen, TreasureAdvancedScreenMediator>(Head::Shown),
        row<MapScreen, MapScreenMediator>(Head::Shown),
        row<PveScreen, PveScreenMediator>(Head::Hidden),
        row<ExploreScreen, ExploreScreenMediator>(Head::Shown),
        row<HandBookScreen, HandBookScreenMediator>(Head::Shown),
        row<ShopScreen, ShopScreenMediator>(Head::Shown),
        row<PvpScreen, PvpScreenMediator>(Head::Shown),
        row<HappyShopScreen, HappyShopScreenMediator>(Head::Shown),
        row<HappyShopIIScreen, HappyShopIIScreenMediator>(Head::Shown),
        row<CreatHeroScreen, CreatHeroScreenMediator>(),
        row<GreatWaterWayScreen, GreatWaterWayScreenMediator>(Head::Shown),
        row<LoginAwardScreen, LoginAwardScreenMediator>(Head::Shown),
        row<SalaryAwardScreen, SalaryAwardScreenMediator>(Head::Shown),
        row<GreatWaterWayCheckPointScreen, GreatWaterWayCheckPointScreenMediator>(Head::Shown),
        row<GreatWaterWayRankingScreen, GreatWaterWayRankingScreenMediator>(Head::Shown),
        row<LevelAwardScreen, LevelAwardScreenMediator>(Head::Shown),
        row<AirBorneScreen, AirBorneScreenMediator>(Head::Hidden),
        row<ZhaocaiScreen, ZhaocaiScreenMediator>(Head::Hidden),
        row<StengthAwardScreen, StengthAwardScreenMediator>(Head::Hidden),
        row<ActiveScreen, ActiveScreenMediator>(Head::Hidden),
        row<BagListScreen, BagListScreenMediator>(Head::Shown),
        row<WorldBossScreen, WorldBossScreenMediator>(Head::Shown),
        row<ZhuzhenScreen, ZhuzhenScreenMediator>(Head::Shown),
        row<PlunderedScreen, PlunderedScreenMediator>(Head::Shown),
        row<RoberScreen, RoberScreenMediator>(Head::Shown),
        row<NowDamageScreen, NowDamageScreenMediator>(),
        row<KillInfoScreen, KillInfoScreenMediator>(),
        row<ExchangeScreen, ExchangeScreenMediator>(Head::Hidden),
        row<StartStoryScreen, StartStoryScreenMediator>(Life::Rebuilt),
        row<MailScreen, MailScreenMediator>(Head::Shown),
        row<ContrastHeroInfoScreen, ContrastHeroInfoScreenMediator>(Head::Hidden),
        row<TurntableScreen, TurntableScreenMediator>(Head::Hidden),
        row<GongGaoScreen, GongGaoScreenMediator>(Life::Rebuilt, Head::Shown),
        row<SongShouBanScreen, SongShouBanScreenMediator>(Head::Hidden),
        row<SpecialPveScreen, SpecialPveScreenMediator>(Head::Shown),
        row<DianjiangScreen, DianjiangScreenMediator>(),
        row<AutoFightScreen, AutoFightScreenMediator>(Head::Hidden),
        row<EquipSmeltScreen, EquipSmeltScreenMediator>(),
        row<TiaozhanScreen, TiaozhanScreenMediator>(Head::Shown),
        row<ChatScreen, ChatScreenMediator>(),
        row<BossListScreen, BossListScreenMediator>(),
        row<GuildScreen, GuildScreenMediator>(Head::Hidden),
    };
    // The table is const and lives until the program ends, so callers may hold the reference and
    // pointers to its rows.
    return table;
}

// Puts together a new ScreenCatalogue at each call, over the one shared table. The functions in it
// capture no manager but are given one as an argument, so the same catalogue can serve whichever
// UIManager calls it.
ScreenCatalogue ScreenRegistry::catalogue() {
    // The named members have to follow the order in which ScreenCatalogue declares them, so a new
    // entry goes at its member's place, not simply at the end. FightScreen is kept in consoleRows,
    // apart from rows(), so code that walks rows() does not meet it; in a build without
    // DEV_CONSOLE that member keeps its default.
    return ScreenCatalogue{
        .rows = rows(),
#ifdef DEV_CONSOLE
        // The board battle's screen is reached by testers only.
        .consoleRows = {row<FightScreen, FightScreenMediator>(Life::Rebuilt)},
#endif
        .openRecharge =
            [](UIManager& ui) {
                // Does nothing if the change of screen gives no shop. The jump to Btn_chongzhi is
                // handed to the shop as a function instead of being made here, so the shop decides
                // when it runs. The function holds the shop by plain pointer and must therefore
                // not be called once that screen is gone.
                if (auto* shop = ui.ChangeUI<ShopScreen>()) shop->setInitFunction([shop] { shop->showScreen("Btn_chongzhi"); });
            },
        .headVisible =
            [](UIManager& ui, bool visible) {
                // The cast gives null both when no main screen is active and when it is not a
                // MenuScreen. The request is then dropped and not remembered, so a menu that
                // becomes active later does not learn of it from here.
                if (auto* menu = dynamic_cast<MenuScreen*>(ui.getMainActive())) menu->setHeadVisible(visible);
            },
        .popUps = PopUpCatalogue::kit(),
    };
}

}  // namespace game
