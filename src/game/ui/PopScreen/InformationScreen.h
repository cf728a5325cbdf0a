#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/skill/Fighter.h"
#include "game/ui/base/BaseUI.h"

namespace game {

class EquipmentFightInfo;
class HeroFightInfo;
class Item;
class KiroSprite;
class TreasureFightInfo;

// The one pop-up that explains a tapped hero, equipment piece, treasure or item. Two
// layouts built once ("spr_heroInformation" with pages for skills, description, stats and
// fates; "spr_equipInformation" with a card, stars, refine bar and five stat slots), one
// of them the content at a time. Kept for the run; each tap refills it.
class InformationScreen : public BaseUI {
public:
    static constexpr const char* NAME = "InformationScreen";
    static constexpr const char* kHeroLayout = "spr_heroInformation";
    static constexpr const char* kEquipLayout = "spr_equipInformation";
    static constexpr int kStatSlots = 5;
    static constexpr float kDimmed = 0.5f;

    InformationScreen();

    void setItem(const Item* item);
    void setOtherItem(const Item& item);
    void setEquip(std::shared_ptr<EquipmentFightInfo> equip);
    void setTreasure(std::shared_ptr<TreasureFightInfo> treasure);
    void setHero(std::shared_ptr<HeroFightInfo> hero);
    // "Screen_" + key: shows that hero page and selects the tab button "Btn_" + key.
    void changeScreen(const std::string& page);

    KiroSprite* heroLayout() const { return hero_.get(); }
    KiroSprite* equipLayout() const { return equip_.get(); }
    // The layout shown now (null before the first fill).
    KiroSprite* content() const;
    // The fighter built from the hero shown: its attack, hit points, stats and skills.
    const Fighter& fighter() const { return fighter_; }

protected:
    void initialize() override;
    void addedToStage() override;

private:
    void show(const std::shared_ptr<KiroSprite>& layout);
    // Nothing of this tap can be shown: the pop-up closes with one line rather than stand
    // empty (or with an earlier entry) over every tap.
    void closeEmpty(const std::string& what);
    // The plain part of the equipment layout: card, description, refine bar, stars.
    void fillEquipHead(const Item& item, std::int32_t quality, float refine);
    void fillStats(std::string_view attributes, const std::function<std::int32_t(std::int32_t)>& valueOf);
    void fillSkills();
    void fillFates();
    void fillStatsPage();
    void onTab();

    std::shared_ptr<KiroSprite> hero_, equip_;
    std::shared_ptr<HeroFightInfo> shownHero_;
    Fighter fighter_;
};

}  // namespace game
