#include "game/ui/Screen/SpecialPveScreen/SpecialPveScreenMediator.h"

#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/CsvValue.h"
#include "game/model/game/StorehouseData.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameStorehouseFamily.h"
#include "game/ui/PopScreen/HardSelectScreen.h"
#include "game/ui/Screen/MapScreen/MapScreen.h"

namespace game {

namespace {
using Get = GatewayClienAndGameStorehouse_Clien2GameGetStorehouse;
using Got = GatewayClienAndGameStorehouse_Game2ClienGetStorehouse;
using SetHard = GatewayClienAndGameStorehouse_Clien2GameSetHard;
using HardSet = GatewayClienAndGameStorehouse_Game2ClienSetHard;
}  // namespace

void SpecialPveScreenMediator::subscribe() { on(view()._TzSignal, &SpecialPveScreenMediator::onTz); }

void SpecialPveScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    if (!userData->listStorehousePVEToClient.empty()) return draw();
    request<Got>(Session::Gateway, Get::SNew(userData->accountID), Wait::Modal, [this](const Got& reply) {
        for (const auto& r : reply.listStorehousePVEToClient)
            if (r) userData->listStorehousePVEToClient.push_back(r);
        draw();
    });
}

void SpecialPveScreenMediator::draw() {
    const CsvManager* csv = assetManager ? &assetManager->csvManager() : nullptr;
    std::vector<std::shared_ptr<StorehouseData>> list;
    for (const auto& r : userData->listStorehousePVEToClient)
        list.push_back(std::make_shared<StorehouseData>(r, csv ? csv->getAppointData<Pve, "SectionID">(CsvValue(r->dwSectionID)) : nullptr));
    view().setPveList(std::move(list));
}

void SpecialPveScreenMediator::openMap(UIManager& ui, const std::shared_ptr<StorehouseData>& data) {
    if (!data || !data->_pve) return;
    auto ids = MapScreen::checkpointIds(*data->_pve);
    auto* map = ui.ChangeUI<MapScreen>();
    if (!map) return;
    map->previousScreen = SpecialPveScreen::NAME;
    // The map is kept for the run and holds its own initial call.
    map->setInitFunction([map, ids = std::move(ids), data] { map->setCollection(ids, data); });
}

void SpecialPveScreenMediator::onTz(const std::shared_ptr<StorehouseData>& data) {
    if (!data) return;
    if (data->_storehousePVEToClient->dwhard != 0) return openMap(uiManager, data);
    choosing_ = data;
    auto picker = uiManager.ShowPopScreen<HardSelectScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    picker->_fun = life().bind([this](std::int32_t d) { choose(d); }, "the difficulty choice");
    const std::int32_t level = userData->AvatarInfo ? userData->AvatarInfo->dwPlayerLevel : 0;
    HardSelectScreen* p = picker.get();
    picker->setInitFunction([p, level] { p->setData(level); });
}

void SpecialPveScreenMediator::choose(std::int32_t difficulty) {
    auto data = choosing_;
    if (!data) return;
    // A copy goes out; the kept record changes only when the server takes it, so a push that
    // came before the reply stays.
    SStorehousePVEToClient copy = *data->_storehousePVEToClient;
    copy.dwhard = difficulty;
    copy.dwSectionID += difficulty - 1;
    const std::int32_t section = copy.dwSectionID;
    request<HardSet>(Session::Gateway, SetHard::SNew(userData->accountID, copy), Wait::Modal,
                     [this, data, difficulty, section](const HardSet& reply) {
                         if (!IsRightResCode(reply.dwResult)) return;
                         data->_storehousePVEToClient->dwhard = difficulty;
                         data->_storehousePVEToClient->dwSectionID = section;
                         const CsvManager* csv = assetManager ? &assetManager->csvManager() : nullptr;
                         data->_pve = csv ? csv->getAppointData<Pve, "SectionID">(CsvValue(section)) : nullptr;
                         openMap(uiManager, data);
                     });
}

}  // namespace game
