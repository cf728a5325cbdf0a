#include "game/manager/ScreenRegistry.h"

#include "game/ui/Screen/MenuScreen/MenuScreenMediator.h"
#include "game/ui/Screen/NoneScreen/NoneScreenMediator.h"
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
#include "game/ui/Screen/MailScreen/MailScreenMediator.h"
#include "game/ui/Screen/ContrastHeroInfoScreen/ContrastHeroInfoScreenMediator.h"
#include "game/ui/Screen/TurntableScreen/TurntableScreenMediator.h"
#include "game/ui/Screen/SongShouBanScreen/SongShouBanScreenMediator.h"
#include "game/ui/Screen/SpecialPveScreen/SpecialPveScreenMediator.h"
#include "game/ui/Screen/DianjiangScreen/DianjiangScreenMediator.h"
#include "game/ui/Screen/AutoFightScreen/AutoFightScreenMediator.h"
#include "game/ui/Screen/EquipSmeltScreen/EquipSmeltScreenMediator.h"
#include "game/ui/Screen/TiaozhanScreen/TiaozhanScreenMediator.h"
#include "game/ui/Screen/ChatScreen/ChatScreenMediator.h"
#include "game/ui/Screen/BossListScreen/BossListScreenMediator.h"
#include "game/ui/Screen/GuildScreen/GuildScreenMediator.h"
#include "game/ui/base/BaseScreenMediatorOf.h"
#include "game/ui/base/PlaceholderScreen.h"
#include "runtime/context/MediatorMap.h"

namespace game {

namespace {
template <class S, class M>
ScreenRegistration row(bool menu, bool kept, bool ownFolder) {
    return ScreenRegistration{S::NAME, menu, kept, ownFolder, [] { return std::make_shared<S>(); },
                              [](rt::MediatorMap& map) { map.map<S, M>(); }, nullptr};
}
// The login road's screens are being built beside this registry; until they join it,
// a stand-in of the plain placeholder class shows their id.
ScreenRegistration standIn(const char* id, const char* group, bool menu, bool kept) {
    return ScreenRegistration{id, menu, kept, true,
                              [id, group] { return std::make_shared<PlaceholderScreen>(id, group); },
                              [](rt::MediatorMap& map) { map.map<PlaceholderScreen, BaseScreenMediatorOf<PlaceholderScreen>>(); },
                              nullptr};
}
}  // namespace

const std::vector<ScreenRegistration>& ScreenRegistry::rows() {
    static const std::vector<ScreenRegistration> table{
        row<MenuScreen, MenuScreenMediator>(true, true, true),
        row<NoneScreen, NoneScreenMediator>(false, true, true),
        standIn("CreatPlayerScreen", "LoginScreen", false, false),
        row<HerosScreen, HerosScreenMediator>(false, true, true),
        row<DoubtfulScreen, DoubtfulScreenMediator>(false, true, true),
        row<HerosListScreen, HerosListScreenMediator>(false, true, true),
        row<LoginScreen, LoginScreenMediator>(false, false, false),
        row<SelectServerScreen, SelectServerScreenMediator>(false, false, false),
        row<IndexScreen, IndexScreenMediator>(false, true, true),
        row<EquipListScreen, EquipListScreenMediator>(false, true, true),
        row<ChooseScreen, ChooseScreenMediator>(false, true, true),
        row<TreasureListScreen, TreasureListScreenMediator>(false, true, true),
        row<HeroLevelUpScreen, HeroLevelUpScreenMediator>(false, true, true),
        row<ChoosesScreen, ChoosesScreenMediator>(false, false, true),
        row<EquipLevelUpScreen, EquipLevelUpScreenMediator>(false, true, true),
        row<HeroAdvancedScreen, HeroAdvancedScreenMediator>(false, true, true),
        row<HeroAdvancedHighScreen, HeroAdvancedHighScreenMediator>(false, true, false),
        row<EquipAdvancedScreen, EquipAdvancedScreenMediator>(false, true, true),
        row<EquipAdvancedHighScreen, EquipAdvancedHighScreenMediator>(false, true, true),
        row<TreasureAdvancedScreen, TreasureAdvancedScreenMediator>(false, true, true),
        row<MapScreen, MapScreenMediator>(false, true, true),
        row<PveScreen, PveScreenMediator>(false, true, true),
        row<ExploreScreen, ExploreScreenMediator>(false, true, true),
        row<HandBookScreen, HandBookScreenMediator>(false, true, true),
        row<ShopScreen, ShopScreenMediator>(false, true, true),
        row<PvpScreen, PvpScreenMediator>(false, true, true),
        row<HappyShopScreen, HappyShopScreenMediator>(false, true, true),
        row<HappyShopIIScreen, HappyShopIIScreenMediator>(false, true, true),
        standIn("CreatHeroScreen", "LoginScreen", false, true),
        row<GreatWaterWayScreen, GreatWaterWayScreenMediator>(false, true, true),
        row<LoginAwardScreen, LoginAwardScreenMediator>(false, true, true),
        row<SalaryAwardScreen, SalaryAwardScreenMediator>(false, true, true),
        row<GreatWaterWayCheckPointScreen, GreatWaterWayCheckPointScreenMediator>(false, true, true),
        row<GreatWaterWayRankingScreen, GreatWaterWayRankingScreenMediator>(false, true, true),
        row<LevelAwardScreen, LevelAwardScreenMediator>(false, true, true),
        row<AirBorneScreen, AirBorneScreenMediator>(false, true, true),
        row<ZhaocaiScreen, ZhaocaiScreenMediator>(false, true, true),
        row<StengthAwardScreen, StengthAwardScreenMediator>(false, true, true),
        row<ActiveScreen, ActiveScreenMediator>(false, true, true),
        row<BagListScreen, BagListScreenMediator>(false, true, true),
        row<WorldBossScreen, WorldBossScreenMediator>(false, true, true),
        row<ZhuzhenScreen, ZhuzhenScreenMediator>(false, true, true),
        row<PlunderedScreen, PlunderedScreenMediator>(false, true, true),
        row<RoberScreen, RoberScreenMediator>(false, true, true),
        row<NowDamageScreen, NowDamageScreenMediator>(false, true, true),
        row<KillInfoScreen, KillInfoScreenMediator>(false, true, true),
        row<ExchangeScreen, ExchangeScreenMediator>(false, true, true),
        standIn("StartStoryScreen", "", false, false),
        row<MailScreen, MailScreenMediator>(false, true, true),
        row<ContrastHeroInfoScreen, ContrastHeroInfoScreenMediator>(false, true, true),
        row<TurntableScreen, TurntableScreenMediator>(false, true, true),
        standIn("GongGaoScreen", "", false, false),
        row<SongShouBanScreen, SongShouBanScreenMediator>(false, true, true),
        row<SpecialPveScreen, SpecialPveScreenMediator>(false, true, true),
        row<DianjiangScreen, DianjiangScreenMediator>(false, true, true),
        row<AutoFightScreen, AutoFightScreenMediator>(false, true, true),
        row<EquipSmeltScreen, EquipSmeltScreenMediator>(false, true, true),
        row<TiaozhanScreen, TiaozhanScreenMediator>(false, true, true),
        row<ChatScreen, ChatScreenMediator>(false, true, true),
        row<BossListScreen, BossListScreenMediator>(false, true, true),
        row<GuildScreen, GuildScreenMediator>(false, true, true),
    };
    return table;
}

}  // namespace game
