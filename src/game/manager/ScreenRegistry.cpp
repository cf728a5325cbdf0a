/*
 * Lists the game's screens in one table, pairing each screen class with its mediator and with the
 * flags that say how it is kept. The row template turns such a pair into a ScreenRegistration
 * holding an id, a factory and a mediator mapping, so whoever reads the table can create and wire
 * a screen without knowing its class. catalogue bundles the table with the tester-only rows and
 * the action that opens the recharge page. A new screen needs its two classes included above and
 * one row in the table; nothing is created or mapped until the stored functions are called.
 */
#include "game/manager/ScreenRegistry.h"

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
#include "runtime/context/MediatorMap.h"

namespace game {

namespace {
// A row of screen S mediated by M; flags not given keep their defaults (content
// navigator, kept, in its own folder).
template <class S, class M, class... Flags>
ScreenRegistration row(Flags... flags) {
    // The screen type must offer a static NAME and a constructor without arguments. NAME becomes
    // the id, so two rows must not share one. Neither function captures anything: each call of
    // make gives a fresh screen, and mapMediator touches only the map it is handed, so a
    // registration can be copied or reused for several clients without sharing state between them.
    ScreenRegistration r{.id = S::NAME,
                         .make = [] { return std::make_shared<S>(); },
                         .mapMediator = [](rt::MediatorMap& map) { map.map<S, M>(); }};
    (r.set(flags), ...);
    // Applies the flags from left to right, each through the set overload for its type, so a row
    // can name them in whatever order it likes. With no flags the expression does nothing and the
    // defaults stand. For example, the LoginScreen row passes Life::Rebuilt and Folder::Shared and
    // leaves its navigator at the default, while the MenuScreen row changes only the navigator.
    return r;
}
}  // namespace

// Returns the same table on each call, by reference, so callers may keep pointers to its rows for
// as long as the program runs. The screen that only the console reaches is not among them; it is
// added in catalogue.
const std::vector<ScreenRegistration>& ScreenRegistry::rows() {
    // Built on the first call, and the language guarantees that this happens once even if two
    // threads arrive together. Being const, the table cannot be extended at run time, so a screen
    // has to be added here. Check the flags when copying a row: a screen marked Life::Rebuilt,
    // such as ChoosesScreen, is not kept like the default ones, and one marked Folder::Shared,
    // such as HeroAdvancedHighScreen, does not use a folder of its own.
    static const std::vector<ScreenRegistration> table{
        row<MenuScreen, MenuScreenMediator>(Nav::Menu),
        row<NoneScreen, NoneScreenMediator>(),
        row<CreatPlayerScreen, CreatPlayerScreenMediator>(Life::Rebuilt),
        row<HerosScreen, HerosScreenMediator>(),
        row<DoubtfulScreen, DoubtfulScreenMediator>(),
        row<HerosListScreen, HerosListScreenMediator>(),
        row<LoginScreen, LoginScreenMediator>(Life::Rebuilt, Folder::Shared),
        row<SelectServerScreen, SelectServerScreenMediator>(Life::Rebuilt, Folder::Shared),
        row<IndexScreen, IndexScreenMediator>(),
        row<EquipListScreen, EquipListScreenMediator>(),
        row<ChooseScreen, ChooseScreenMediator>(),
        row<TreasureListScreen, TreasureListScreenMediator>(),
        row<HeroLevelUpScreen, HeroLevelUpScreenMediator>(),
        row<ChoosesScreen, ChoosesScreenMediator>(Life::Rebuilt),
        row<EquipLevelUpScreen, EquipLevelUpScreenMediator>(),
        row<HeroAdvancedScreen, HeroAdvancedScreenMediator>(),
        row<HeroAdvancedHighScreen, HeroAdvancedHighScreenMediator>(Folder::Shared),
        row<EquipAdvancedScreen, EquipAdvancedScreenMediator>(),
        row<EquipAdvancedHighScreen, EquipAdvancedHighScreenMediator>(),
        row<TreasureAdvancedScreen, TreasureAdvancedScreenMediator>(),
        row<MapScreen, MapScreenMediator>(),
        row<PveScreen, PveScreenMediator>(),
        row<ExploreScreen, ExploreScreenMediator>(),
        row<HandBookScreen, HandBookScreenMediator>(),
        row<ShopScreen, ShopScreenMediator>(),
        row<PvpScreen, PvpScreenMediator>(),
        row<HappyShopScreen, HappyShopScreenMediator>(),
        row<HappyShopIIScreen, HappyShopIIScreenMediator>(),
        row<CreatHeroScreen, CreatHeroScreenMediator>(),
        row<GreatWaterWayScreen, GreatWaterWayScreenMediator>(),
        row<LoginAwardScreen, LoginAwardScreenMediator>(),
        row<SalaryAwardScreen, SalaryAwardScreenMediator>(),
        row<GreatWaterWayCheckPointScreen, GreatWaterWayCheckPointScreenMediator>(),
        row<GreatWaterWayRankingScreen, GreatWaterWayRankingScreenMediator>(),
        row<LevelAwardScreen, LevelAwardScreenMediator>(),
        row<AirBorneScreen, AirBorneScreenMediator>(),
        row<ZhaocaiScreen, ZhaocaiScreenMediator>(),
        row<StengthAwardScreen, StengthAwardScreenMediator>(),
        row<ActiveScreen, ActiveScreenMediator>(),
        row<BagListScreen, BagListScreenMediator>(),
        row<WorldBossScreen, WorldBossScreenMediator>(),
        row<ZhuzhenScreen, ZhuzhenScreenMediator>(),
        row<PlunderedScreen, PlunderedScreenMediator>(),
        row<RoberScreen, RoberScreenMediator>(),
        row<NowDamageScreen, NowDamageScreenMediator>(),
        row<KillInfoScreen, KillInfoScreenMediator>(),
        row<ExchangeScreen, ExchangeScreenMediator>(),
        row<StartStoryScreen, StartStoryScreenMediator>(Life::Rebuilt),
        row<MailScreen, MailScreenMediator>(),
        row<ContrastHeroInfoScreen, ContrastHeroInfoScreenMediator>(),
        row<TurntableScreen, TurntableScreenMediator>(),
        row<GongGaoScreen, GongGaoScreenMediator>(Life::Rebuilt),
        row<SongShouBanScreen, SongShouBanScreenMediator>(),
        row<SpecialPveScreen, SpecialPveScreenMediator>(),
        row<DianjiangScreen, DianjiangScreenMediator>(),
        row<AutoFightScreen, AutoFightScreenMediator>(),
        row<EquipSmeltScreen, EquipSmeltScreenMediator>(),
        row<TiaozhanScreen, TiaozhanScreenMediator>(),
        row<ChatScreen, ChatScreenMediator>(),
        row<BossListScreen, BossListScreenMediator>(),
        row<GuildScreen, GuildScreenMediator>(),
    };
    return table;
}

// Gathers what the screen manager needs to know of concrete screens into one value, so that the
// code using it can work through ids and functions and need not include the screen classes.
ScreenCatalogue ScreenRegistry::catalogue() {
    // The fields are named, and C++ requires them in the order the struct declares them, so a new
    // one must go in its proper place. Without DEV_CONSOLE the consoleRows field is left out and
    // takes its default value, which keeps FightScreen out of the catalogue in such a build.
    return ScreenCatalogue{
        .rows = rows(),
#ifdef DEV_CONSOLE
        // The board battle's screen is reached by testers only.
        .consoleRows = {row<FightScreen, FightScreenMediator>(Life::Rebuilt)},
#endif
        .openRecharge =
            [](UIManager& ui) {
                // The change of screen can give null, in which case nothing more happens.
                // Otherwise the shop is told which page to show through its init function, not by
                // a direct call here. The lambda captures a plain pointer to the shop that stores
                // it; an owning pointer would make the shop keep itself alive.
                if (auto* shop = ui.ChangeUI<ShopScreen>()) shop->setInitFunction([shop] { shop->showScreen("Btn_chongzhi"); });
            },
    };
}

}  // namespace game
