#include "game/ui/Screen/SpecialPveScreen/SpecialPveScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/game/StorehouseData.h"
#include "game/ui/Screen/MapScreen/MapScreen.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

SpecialPveScreen::SpecialPveScreen() : BaseScreen(NAME, MapScreen::kGroup) {
    _TzSignal = creatSignal<const std::shared_ptr<StorehouseData>&>();
}

std::optional<std::string> SpecialPveScreen::describes(std::string_view cell) {
    const auto parts = IntegrateManager::splitCells(cell, "\\n");
    if (parts.size() != 2) return std::nullopt;
    return std::string(parts[0]) + "\n" + std::string(parts[1]);
}

void SpecialPveScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_mapScreen");
    if (auto* close = find<FendraButton>("btn_close")) close->setVisible(false);
    if (auto* tile = find<rt::TextField>("tile")) tile->setText("大秘宝");
    list_ = find<FendraList>("List_map");
    if (list_)
        list_->drawRowsWith([this](const std::any& data, const std::string&) -> rt::DisplayObjectPtr {
            const auto* i = std::any_cast<std::size_t>(&data);
            return i && *i < pveList_.size() && pveList_[*i] ? rowSprite(pveList_[*i]) : nullptr;
        });
    setPveList(pveList_);
}

void SpecialPveScreen::setPveList(std::vector<std::shared_ptr<StorehouseData>> list) {
    pveList_ = std::move(list);
    if (!list_) return;
    std::vector<std::any> rows;
    for (std::size_t i = 0; i < pveList_.size(); ++i) rows.emplace_back(i);
    list_->setDataProvider(std::make_shared<rt::ListCollection>(std::move(rows)));
}

std::shared_ptr<KiroSprite> SpecialPveScreen::rowSprite(const std::shared_ptr<StorehouseData>& data) {
    auto spr = layoutSprite(kLayout, "spr_SpecialPve");
    const Pve* pve = data->_pve;
    const auto& rec = *data->_storehousePVEToClient;
    if (pve) {
        if (auto* t = spr->getTextField("mapName")) t->setText(std::string(pve->SectionName()));
        if (auto* icon = spr->getImageLoader<FendraImageLoader>("icon"))
            icon->addChild(IntegrateManager::getIcon(std::string(pve->Scene())));
        if (auto* t = spr->getTextField("t_Describes"))
            if (auto text = describes(pve->ChapterDescribes())) t->setText(*text);
    }
    auto* tz = spr->getButton<FendraButton>(kFight);
    auto* count = spr->getTextField("label_count");
    if (rec.dwIsOpen == 0) {
        if (tz) tz->setEnabled(false);
    } else if (rec.dwIsOpen == 1 && rec.dwCheckpointsID == MapScreen::kFinished) {
        if (tz) {
            tz->setEnabled(false);
            tz->setLabel("已通关");
        }
        if (count) count->setText("0");
    } else if (count) {
        count->setText(std::to_string(rec.dwIsOpen));
    }
    if (tz) life().hold(tz->onTriggered().add([this, data] { _TzSignal->dispatch(data); }));
    return spr;
}

}  // namespace game
