#include "game/ui/Screen/TiaozhanScreen/TiaozhanScreen.h"

#include <any>

#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/ground/Config.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Systemopen.h"
#include "game/model/networkData/UserData.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {
// The level a tile without a mode names in the publisher's edition.
constexpr const char* kNoModeLevelText = "60级开放";
}  // namespace

TiaozhanScreen::TiaozhanScreen() : BaseScreen(NAME, kAssetGroup) { openSignal = creatSignal<const ErjiObject&>(); }

void TiaozhanScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_tiaozhan");
    list_ = find<FendraList>("list");
    if (!list_) return;
    list_->drawRowsWith(
        [this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
            const auto* index = std::any_cast<std::size_t>(&data);
            return index && !symbol.empty() ? drawTile(*index, symbol) : nullptr;
        },
        FendraList::RowTap::Row);
    listeners() += list_->onChange().add([this] { selected(); });
    setBtn(std::move(tiles_));
}

void TiaozhanScreen::setBtn(std::vector<ErjiObject> tiles) {
    tiles_ = std::move(tiles);
    if (!list_) return;
    std::vector<std::any> rows;
    for (std::size_t i = 0; i < tiles_.size(); ++i) rows.emplace_back(i);
    list_->setDataProvider(std::make_shared<rt::ListCollection>(std::move(rows)));
    list_->setSelectedIndex(-1);
}

void TiaozhanScreen::update() {
    if (!isInitialized() || !list_ || !list_->dataProvider()) return;
    for (int i = 0; i < list_->dataProvider()->length(); ++i) list_->dataProvider()->updateItemAt(i);
}

void TiaozhanScreen::selected() {
    const int i = list_ ? list_->selectedIndex() : -1;
    if (i < 0 || std::size_t(i) >= tiles_.size()) return;
    const ErjiObject tile = tiles_[std::size_t(i)];
    // Cleared at once, so the same tile can be tapped again.
    list_->setSelectedIndex(-1);
    openSignal->dispatch(tile);
}

const Systemopen* TiaozhanScreen::openRow(const ErjiObject& tile) const {
    const CsvManager* tables = userData ? userData->tables() : nullptr;
    if (tile.screen.empty() || !tables) return nullptr;
    const std::string key = tile.screen + tile.extData;
    return tables->getAppointArrFun<Systemopen>([&](const Systemopen& r) { return r.Screen() == key; },
                                                CsvManager::ifOnly);
}

TiaozhanScreen::Look TiaozhanScreen::lookOf(const ErjiObject& tile, const Systemopen* row, std::int32_t level,
                                            const std::string& platform) {
    Look look;
    if (!tile.screen.empty() && row && row->OpenCondition() <= level) {
        look.picture = tile.img;
        if (tile.num != -1) look.num = "剩余次数：" + std::to_string(tile.num) + "/" + std::to_string(tile.maxNum);
        return look;
    }
    look.picture = tile.img + "_h";
    if (platform != kPublisherPlatform) {
        look.mark = true;
    } else if (tile.screen.empty()) {
        look.openLv = kNoModeLevelText;
    } else if (row) {
        look.openLv = std::to_string(row->OpenCondition()) + "级开放";
    } else {
        look.mark = true;  // a mode with no row has no level to name
    }
    return look;
}

std::shared_ptr<rt::DisplayObject> TiaozhanScreen::drawTile(std::size_t index, const std::string& symbol) {
    if (index >= tiles_.size()) return nullptr;
    const ErjiObject& tile = tiles_[index];
    const std::int32_t level = userData && userData->AvatarInfo ? userData->AvatarInfo->dwPlayerLevel : 0;
    const Look look = lookOf(tile, openRow(tile), level, Config::usePlatformName());
    auto row = layoutSprite(kLayout, symbol);
    row->setName(tile.img);  // the tile's handle for a person's tour: its picture's name
    if (auto* img = row->getImageLoader<FendraImageLoader>("img"); img && localAsset)
        img->setSource(localAsset->getTexture(look.picture));
    if (auto* num = row->getTextField("num")) num->setText(look.num);
    if (auto* mark = row->getImage("img_wkq")) mark->setVisible(look.mark);
    if (auto* lv = row->getTextField("openLv")) lv->setText(look.openLv);
    return row;
}

TiaozhanScreen::Look TiaozhanScreen::shownAt(int index) const {
    Look look;
    auto* r = list_ ? list_->rendererForIndex(index) : nullptr;
    auto* row = r ? dynamic_cast<KiroSprite*>(r->currentIcon()) : nullptr;
    if (!row) return look;
    // The picture by the texture shown: the tile's own or its locked one.
    if (auto* img = row->getImageLoader<FendraImageLoader>("img"); img && localAsset && std::size_t(index) < tiles_.size())
        for (const std::string& name : {tiles_[std::size_t(index)].img, tiles_[std::size_t(index)].img + "_h"})
            if (img->shows(localAsset->getTexture(name))) look.picture = name;
    if (auto* num = row->getTextField("num")) look.num = num->text();
    if (auto* mark = row->getImage("img_wkq")) look.mark = mark->visible();
    if (auto* lv = row->getTextField("openLv")) look.openLv = lv->text();
    return look;
}

}  // namespace game
