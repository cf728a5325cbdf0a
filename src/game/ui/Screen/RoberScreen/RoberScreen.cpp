/*
 * Shows the players that can be robbed and passes presses on as signals. initialize wires the
 * controls and fills the count; the rows come separately through setCollection, and the list calls
 * rowSprite for those it draws. The count is read from userData and not from the rows, so update
 * can run whenever the player state changes. initSignal is created here but raised from outside
 * the class.
 */
#include "game/ui/Screen/RoberScreen/RoberScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Hero.h"
#include "game/model/networkData/UserData.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

RoberScreen::RoberScreen() : BaseScreen(NAME, kAssetGroup) {
    initSignal = creatSignal<>();
    refreshSignal = creatSignal<>();
    dbSignal = creatSignal<const SGrabPlayerInfoToClient&>();
}

void RoberScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_RoberScreen");
    list_ = find<FendraList>("list");
    count_ = find<rt::TextField>("label_count");
    onTap(find<FendraButton>("Btn_refresh"), [this] { refreshSignal->dispatch(); });
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
    if (list_)
        list_->drawRowsWith([this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
            // An entry of another type gives null here rather than an exception and is left
            // undrawn.
            const auto* row = std::any_cast<SGrabPlayerInfoToClient>(&data);
            return row && !symbol.empty() ? rowSprite(*row, symbol) : nullptr;
        });
    update();
}

void RoberScreen::setCollection(std::vector<SGrabPlayerInfoToClient> rows) {
    // The rows are stored even when the list has not been found yet, so rows() answers in either
    // case.
    rows_ = std::move(rows);
    if (list_)
        list_->setDataProvider(std::make_shared<rt::ListCollection>(std::vector<std::any>(rows_.begin(), rows_.end())));
}

void RoberScreen::update() {
    if (!count_) return;
    const auto* a = userData ? userData->AvatarInfo.get() : nullptr;
    // Shows 0 when there is no avatar, the same as having no tries left.
    count_->setText(std::to_string(a ? a->dwGrabSurplus : 0));
}

std::shared_ptr<KiroSprite> RoberScreen::rowSprite(const SGrabPlayerInfoToClient& row, const std::string& symbol) {
    auto spr = layoutSprite(kLayout, symbol);
    auto text = [&](const char* name, const std::string& value) {
        if (auto* t = spr->getTextField(name)) t->setText(value);
    };
    text("heroname", row.szPlayerName);
    text("Label_lv", std::to_string(row.dwPlayerLevel));
    text("Label_fight", std::to_string(row.dwMight));
    // The picture needs the asset manager, a Hero row for the first hero's id and an icon made
    // from it; if one is missing, the row is still drawn without a picture.
    if (auto* icon = spr->getSprite("icon"); icon && assetManager)
        if (const Hero* hero = assetManager->csvManager().getAppointData<Hero, "HeroID">(CsvValue(row.dwFirstHeroID)))
            if (auto pic = IntegrateManager::getIcon(hero)) icon->addChild(pic);
    // The handler owns a copy of the record, so a press still reports the right player after
    // setCollection has replaced rows_.
    if (auto* b = spr->getButton<FendraButton>("btn_db"))
        life().hold(b->onTriggered().add([this, row] { dbSignal->dispatch(row); }));
    return spr;
}

}  // namespace game
