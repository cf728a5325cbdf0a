/*
 * Shows the details of one hero or one piece of gear, switching between two prebuilt layouts.
 * setItem resolves an item to its table row and passes it on to setHero, setEquip, setTreasure or
 * setOtherItem. The gear setters fill equip_ through fillEquipHead and fillStats; setHero fills
 * hero_, keeps the hero in shownHero_ and its computed figures in fighter_, then runs the page
 * fillers that read them. initialize has to build the layouts first, and a setter with nothing to
 * show closes the pop-up.
 */
#include "game/ui/PopScreen/InformationScreen.h"

#include <algorithm>
#include <any>

#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/FendraTab.h"
#include "game/components/KiroSprite.h"
#include "game/components/MaskClip.h"
#include "game/ground/RunningClient.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Skill.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"
#include "runtime/log/Log.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {

constexpr float kFullClass = 9;

// Class 3 gives about 0.33, and anything from 9 up is capped at 1, so a hero of class 10 or 20 has
// a full bar.
float refineOf(std::int32_t cls) { return std::min(1.f, float(cls) / kFullClass); }

// Accepts null so that the result of a find can be passed straight in, and a layout lacking that
// field is simply skipped.
void setText(rt::TextField* t, const std::string& s) {
    if (t) t->setText(s);
}

// A row's data: the skill and whether the hero shown has reached its class.
struct SkillRow {
    const Skill* skill;
    bool unlocked;
};

}  // namespace

InformationScreen::InformationScreen() = default;

void InformationScreen::initialize() {
    BaseUI::initialize();
    // Two layouts, one shown at a time: both are built here, and show() swaps them.
    hero_ = layoutSprite(FirstLoadLayout::kLibrary, kHeroLayout);
    equip_ = layoutSprite(FirstLoadLayout::kLibrary, kEquipLayout);
    // Only the hero layout is measured; the equipment layout is shown with the same size and
    // pivot.
    const rt::Rectangle b = hero_->getBounds(hero_.get());
    setSize(b.width, b.height);
    setPivotX(b.width / 2);
    setPivotY(b.height / 2);
    for (auto* layout : {hero_.get(), equip_.get()}) onTap(layout->find<rt::Button>("Btn_close"), [this] { close(); });
    if (auto* tab = hero_->find<FendraTab>("tab")) listeners() += tab->toggleGroup.onChange().add([this] { onTab(); });
    if (auto* jn = hero_->find<FendraList>("screen/Screen_jn/list")) {
        jn->drawRowsWith([this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
            // This form of any_cast gives null on a type mismatch instead of throwing, so a row of
            // another type draws nothing. It matches the exact type only, which is why fillSkills
            // has to store SkillRow itself.
            const auto* row = std::any_cast<SkillRow>(&data);
            if (!row) return nullptr;
            auto spr = layoutSprite(FirstLoadLayout::kLibrary, symbol);
            for (const char* name : {"skillName", "skillMS"})
                if (auto* t = spr->getTextField(name)) {
                    t->setText(std::string(name == std::string_view("skillName") ? row->skill->SkillName()
                                                                                 : row->skill->SkillOverview()));
                    t->setAlpha(row->unlocked ? 1.f : kDimmed);
                }
            return spr;
        }, FendraList::RowTap::Row);
    }
    if (auto* qy = hero_->find<FendraList>("screen/Screen_qy/list")) {
        qy->drawRowsWith([this](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
            // Must name the type that fillFates stores. A fate whose type is zero is drawn dimmed.
            const auto* row = std::any_cast<FateType>(&data);
            if (!row || !row->fate) return nullptr;
            auto spr = layoutSprite(FirstLoadLayout::kLibrary, symbol);
            const std::string_view texts[] = {row->fate->NameOfFate(), row->fate->BonusDescribe(),
                                              row->fate->PiecesDescribe()};
            const char* names[] = {"text1", "text2", "text3"};
            for (int i = 0; i < 3; ++i)
                if (auto* t = spr->getTextField(names[i])) {
                    t->setText(std::string(texts[i]));
                    t->setAlpha(row->type ? 1.f : kDimmed);
                }
            return spr;
        }, FendraList::RowTap::Row);
    }
}

void InformationScreen::addedToStage() {
    BaseUI::addedToStage();
    setAlpha(0);
    // With no tween manager the pop-up would stay at alpha 0, so it is made visible directly.
    if (tweens()) tweens()->to(*this, 0.5, {{rt::Prop::Alpha, 1}});
    else setAlpha(1);
}

// Tells the layout on show by its parent, so no separate flag has to be kept in step; null until
// show has attached one.
KiroSprite* InformationScreen::content() const {
    for (auto* layout : {hero_.get(), equip_.get()})
        if (layout && layout->parent() == this) return layout;
    return nullptr;
}

void InformationScreen::show(const std::shared_ptr<KiroSprite>& layout) {
    if (!layout) return;
    // The other layout is detached before this one is added, so the two are never attached
    // together. Showing the layout already in place changes nothing.
    const auto& other = layout == hero_ ? equip_ : hero_;
    if (other) other->removeFromParent();
    if (layout->parent() != this) addChild(layout);
}

// The common way out for setters that lack their data. It returns void, so a setter can log, close
// and stop in a single return statement.
void InformationScreen::closeEmpty(const std::string& what) {
    rt::log("ui", "InformationScreen: no " + what + " to show; closed");
    close();
}

void InformationScreen::setItem(const Item* item) {
    if (!item) return closeEmpty("item");
    const CsvManager* csv = assetManager ? &assetManager->csvManager() : nullptr;
    std::int32_t type = item->Type();
    if (type == 4) {
        // A fragment stands for what the second digit of its id names.
        const std::string id = std::to_string(item->ItemID());
        // An id of 3102 has '1' as its second digit and is handled as type 2, equipment. A
        // one-digit id yields 0, matches none of the kinds and gets the plain layout.
        const char kind = id.size() > 1 ? id[1] : 0;
        if (kind == '0') type = 1;
        else if (kind == '1') type = 2;
        else if (kind == '2') type = 3;
        else return setOtherItem(*item);  // stands for nothing this pop-up knows: the plain layout
    }
    // The key comes from the item's own TypeValues, for a fragment too; only the table it is
    // looked up in depends on the type worked out above.
    const CsvValue of(item->TypeValues());
    switch (type) {
        case 1:
            // Without the row it names, the item's own name and description in the plain layout.
            if (const Hero* row = csv ? csv->getAppointData<Hero, "HeroID">(of) : nullptr)
                return setHero(HeroFightInfo::creatFromHero(*row, HeroFightInfo::HeroIds{}, csv, ofRunningClient<UserData>()));
            return setOtherItem(*item);
        case 2:
            if (const Equipment* row = csv ? csv->getAppointData<Equipment, "ID">(of) : nullptr)
                return setEquip(EquipmentFightInfo::creatFromEquip(*row, csv));
            return setOtherItem(*item);
        case 3:
            if (const Treasure* row = csv ? csv->getAppointData<Treasure, "ID">(of) : nullptr)
                return setTreasure(TreasureFightInfo::creatFromEquip(*row, csv));
            return setOtherItem(*item);
        // Type 6 goes straight to the plain layout without a table lookup, while a type not listed
        // here closes the pop-up.
        case 6: setOtherItem(*item); return;
        default: return closeEmpty("entry of item type " + std::to_string(type));
    }
}

// Fills what all gear has in common and brings the equipment layout up. It uses equip_ unchecked,
// so callers must test it first, as the three setters do.
void InformationScreen::fillEquipHead(const Item& item, std::int32_t quality, float refine) {
    show(equip_);
    if (auto* model = equip_->find<KiroSprite>("head/model")) {
        while (model->numChildren() > 0) {
            // The reference taken here keeps the old card alive after its removal, so that it can
            // still be disposed of below.
            auto child = model->getChildAt(0)->self();
            model->removeChildAt(0);
            if (auto* ui = dynamic_cast<BaseUI*>(child.get())) ui->dispose();
        }
        model->addChild(IntegrateManager::getCard(item));
    }
    setText(equip_->find<rt::TextField>("label_text"), std::string(item.Describe()));
    // Only equipment has a strengthen level; a treasure or plain item shows none rather
    // than the last piece's.
    setText(equip_->find<rt::TextField>("head/level"), "");
    if (auto* pj = equip_->find<FendraProgressBar>("head/pj")) pj->setValue(refine);
    if (auto* stars = equip_->find<MaskClip>("head/stars")) stars->setValue(quality);
}

// Cells are split at "$" and the stat number is what stands before "~". For "3~50$5~20" slot 1
// shows the icon img_equip3 with valueOf(3), and slot 2 shows img_equip5 with valueOf(5); the 50
// and 20 are not read here. Slots past the last cell are hidden and blanked, so nothing stays from
// the piece shown before.
void InformationScreen::fillStats(std::string_view attributes,
                                  const std::function<std::int32_t(std::int32_t)>& valueOf) {
    const auto cells = IntegrateManager::splitCells(attributes, "$");
    for (int k = 1; k <= kStatSlots; ++k) {
        auto* icon = equip_->find<FendraImageLoader>("head/load_equip" + std::to_string(k));
        auto* text = equip_->find<rt::TextField>("head/t_equip" + std::to_string(k));
        const std::string_view cell = std::size_t(k - 1) < cells.size() ? cells[std::size_t(k - 1)] : std::string_view{};
        const std::size_t tilde = cell.find('~');
        // An empty valueOf hides every slot, which is how setOtherItem clears the stats.
        if (cell.empty() || !valueOf) {
            if (icon) icon->setVisible(false);
            setText(text, "");
            continue;
        }
        // A cell without "~" is read whole, since substr then runs to its end.
        const std::int32_t stat = std::atoi(std::string(cell.substr(0, tilde)).c_str());
        if (icon) {
            icon->setVisible(true);
            if (GameAssetManager* a = assetManager) icon->setSource(a->getTexture("img_equip" + std::to_string(stat)));
        }
        setText(text, std::to_string(valueOf(stat)));
    }
}

void InformationScreen::setOtherItem(const Item& item) {
    if (!equip_) return closeEmpty("layout");
    fillEquipHead(item, item.Qual(), 0);
    fillStats({}, nullptr);
}

void InformationScreen::setEquip(std::shared_ptr<EquipmentFightInfo> equip) {
    if (!equip_ || !equip || !equip->equipment()) return closeEmpty("equipment");
    const Equipment* row = equip->equipment();
    // The item row supplies the card, description and quality, while the equipment's own record
    // supplies the class, level and stat values. Without the item there is no card to draw, so the
    // pop-up closes.
    const Item* item = assetManager ? assetManager->csvManager().getAppointData<Item, "ItemID">(CsvValue(row->ItemID())) : nullptr;
    if (!item) return closeEmpty("equipment item");
    // Has to come before the level is written, because fillEquipHead blanks that field.
    fillEquipHead(*item, item->Qual(), refineOf(equip->sEquipmentInfoToClient->dwClass));
    setText(equip_->find<rt::TextField>("head/level"), std::to_string(equip->sEquipmentInfoToClient->dwLevel));
    fillStats(row->AttributeValue(), [equip](std::int32_t stat) { return equip->getValue(stat); });
}

void InformationScreen::setTreasure(std::shared_ptr<TreasureFightInfo> treasure) {
    if (!equip_ || !treasure || !treasure->treasure) return closeEmpty("treasure");
    const Treasure* row = treasure->treasure;
    const Item* item = assetManager ? assetManager->csvManager().getAppointData<Item, "ItemID">(CsvValue(row->ItemID())) : nullptr;
    if (!item) return closeEmpty("treasure item");
    // The treasure's level is left as fillEquipHead blanked it; its class still drives the refine
    // bar.
    fillEquipHead(*item, item->Qual(), refineOf(treasure->sTquipmentInfoToClient->dwClass));
    fillStats(row->AttributeValue(), [treasure](std::int32_t stat) { return treasure->getValue(stat); });
}

void InformationScreen::setHero(std::shared_ptr<HeroFightInfo> hero) {
    if (!hero_ || !hero || !hero->hero()) return closeEmpty("hero");
    show(hero_);
    // Stored before the page fillers run: fillSkills and fillFates return early without it, and
    // fillSkills reads the hero's class from it.
    shownHero_ = hero;
    if (auto* tab = hero_->find<FendraTab>("tab")) tab->toggleGroup.setSelectedIndex(0);
    // Reset first, so that a hero without a csvManager does not show the previous hero's figures.
    fighter_ = Fighter{};
    if (hero->csvManager) fighter_.SetHeroData(*hero->csvManager, hero.get());
    const Hero& row = *hero->hero();
    const std::int32_t cls = hero->sHeroInfoToClient->dwClass;

    // The big card: the class rule here marks only the breakthroughs 10 and 20 with the
    // clip, and shows the class backing above quality 3 (the hero card's rule differs).
    if (auto* big = hero_->find<KiroSprite>("head/bighero")) {
        if (auto* icon = big->find<FendraImageLoader>("icon"))
            IntegrateManager::load(*icon, IntegrateManager::getModel(row.Model()));
        if (auto* star = big->find<MaskClip>("star")) star->setValue(row.Qual());
        auto* sheng = big->find<rt::LayoutMovieClip>("sheng_mc");
        auto* classBg = big->find<rt::Image>("classBg");
        auto* label = big->find<rt::TextField>("label_Class");
        // The card sprite is reused from hero to hero, so its optional marks are cleared before
        // the branch below turns on the ones that apply.
        if (sheng) sheng->setVisible(false);
        if (classBg) classBg->setVisible(false);
        setText(label, "");
        // Picks the pedestal image. Quality 4 gives img_dizuo_4, raised to img_dizuo_5 at class 10
        // and img_dizuo_6 at class 20; at class 13 it stays 4 and the label reads "+3".
        std::int32_t stand = row.Qual();
        if (cls == 10 || cls == 20) {
            if (sheng) {
                sheng->setVisible(true);
                sheng->gotoAndStop(std::string(cls == 10 ? "1" : "2"));
            }
            stand += cls == 10 ? 1 : 2;
        } else if (cls > 0) {
            setText(label, "+" + std::to_string(cls % 10));
            if (classBg && row.Qual() > 3) classBg->setVisible(true);
        }
        if (auto* dizuo = big->find<FendraImageLoader>("dizuo"))
            if (GameAssetManager* a = assetManager) dizuo->setSource(a->getTexture("img_dizuo_" + std::to_string(stand)));
    }
    setText(hero_->find<rt::TextField>("head/level"), std::to_string(hero->sHeroInfoToClient->dwLevel));
    setText(hero_->find<rt::TextField>("head/fight"), std::to_string(fighter_.ATK));
    setText(hero_->find<rt::TextField>("head/life"), std::to_string(fighter_.HP));
    if (auto* pj = hero_->find<FendraProgressBar>("head/pj")) pj->setValue(refineOf(cls));
    if (auto* stars = hero_->find<MaskClip>("head/stars")) stars->setValue(row.Qual());
    setText(hero_->find<rt::TextField>("screen/Screen_ms/label"), std::string(row.Overview()));
    // These three read fighter_ or shownHero_, so they belong after both have been set.
    fillSkills();
    fillFates();
    fillStatsPage();
    // Comes last and names the skill page outright, so each hero opens there whichever page was
    // left open.
    changeScreen("Screen_jn");
}

void InformationScreen::fillSkills() {
    auto* list = hero_->find<FendraList>("screen/Screen_jn/list");
    if (!list || !shownHero_) return;
    std::vector<const Skill*> skills = fighter_.Skills;
    // Sorts a copy, leaving the order in fighter_ alone. The stable sort keeps skills of equal
    // class in their original order.
    std::stable_sort(skills.begin(), skills.end(),
                     [](const Skill* a, const Skill* b) { return a->SkillClass() < b->SkillClass(); });
    const std::int32_t cls = shownHero_->sHeroInfoToClient->dwClass;
    std::vector<std::any> rows;
    // A skill counts as unlocked from its own class on: for a hero of class 5, skills of class 5
    // or lower are bright and one of class 6 is dimmed.
    for (const Skill* s : skills) rows.emplace_back(SkillRow{s, s->SkillClass() <= cls});
    // A new collection: every row is drawn again for the hero shown now.
    list->setDataProvider(std::make_shared<rt::ListCollection>(std::move(rows)));
}

void InformationScreen::fillFates() {
    auto* list = hero_->find<FendraList>("screen/Screen_qy/list");
    if (!list || !shownHero_) return;
    std::vector<std::any> rows;
    // Each row holds its own copy of the FateType, so the list does not point into the hero's
    // vector.
    for (const FateType& f : shownHero_->fateTypes) rows.emplace_back(f);
    list->setDataProvider(std::make_shared<rt::ListCollection>(std::move(rows)));
}

void InformationScreen::fillStatsPage() {
    auto* page = hero_->find<KiroSprite>("screen/Screen_sx");
    if (!page) return;
    // Each text field's name selects the figure it shows, so a field can be added in the layout
    // alone if natureOf knows its name. Fields with other names keep their text.
    page->forEach<rt::TextField>([this](rt::TextField& t) {
        // Fields of the fighter only: the augment-only names are no field of it.
        const std::optional<Nature> n = natureOf(t.name());
        // Relies on the enum order: only values placed before buff_vertigo are read from the
        // fighter.
        if (n && *n < Nature::buff_vertigo) t.setText(std::to_string(fighter_.field(*n)));
    });
}

// Takes a page as "Screen_jn", "Btn_jn" or plain "jn": whatever follows the first underscore is
// the key, used for both the navigator page and the tab button.
void InformationScreen::changeScreen(const std::string& page) {
    if (!hero_) return;
    const std::size_t cut = page.find('_');
    const std::string key = cut == std::string::npos ? page : page.substr(cut + 1);
    // The navigator moves before the tab, so if selecting the tab sets off onTab, that finds the
    // page already active.
    if (auto* nav = hero_->find<FendraScreenNavigator>("screen")) nav->showScreen("Screen_" + key);
    if (auto* tab = hero_->find<FendraTab>("tab"))
        for (int i = 0; i < tab->toggleGroup.numItems(); ++i)
            if (tab->toggleGroup.getItemAt(i)->name() == "Btn_" + key) tab->toggleGroup.setSelectedIndex(i);
}

void InformationScreen::onTab() {
    auto* tab = hero_ ? hero_->find<FendraTab>("tab") : nullptr;
    rt::Button* chosen = tab ? tab->toggleGroup.selectedItem() : nullptr;
    if (!chosen) return;
    const std::string& name = chosen->name();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // it also guarantees the four characters that substr drops below.
    if (name.rfind("Btn_", 0) != 0) return;
    if (auto* nav = hero_->find<FendraScreenNavigator>("screen")) {
        // "Btn_qy" becomes "Screen_qy", so tab buttons and pages must share the part after the
        // underscore.
        const std::string id = "Screen_" + name.substr(4);
        if (nav->activeScreenID() != id) nav->showScreen(id);
    }
}

}  // namespace game
