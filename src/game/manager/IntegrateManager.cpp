/*
 * Assembles the icons, cards, stat rows and decorated names that screens show for table rows. The
 * asset manager, layout library and badge signal it draws on sit in one binding in the running
 * client's injector; init fills it, and later calls look it up again through binding(). An icon
 * starts at itemOf, which reduces the icon object to an Item row, then getEasyIcon stacks cached
 * textures for it, and the card and box builders place that stack in a sprite from build(). With
 * no client or binding, lookups fall back to an empty texture, sprite or string.
 */
#include "game/manager/IntegrateManager.h"

#include <charconv>
#include <map>
#include <unordered_map>

#include "game/command/system/ShowCountSignal.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/components/MaskClip.h"
#include "game/components/ShowSprite.h"
#include "game/ground/Config.h"
#include "game/ground/FileManager.h"
#include "game/ground/RunningClient.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/HeroLevelup.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Mall.h"
#include "game/model/csvData/Map.h"
#include "game/model/csvData/Pve.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

// What init binds, kept in the running client's context (two clients share nothing).
struct IntegrateBinding {
    // None of the three pointers is owned here. They stay null when init finds nothing to bind, so
    // users test them first.
    GameAssetManager* ass = nullptr;
    KiroLibrary* library = nullptr;
    ShowCountSignal* showCount = nullptr;
    // Textures found by name: icons are rebuilt by the dozen whenever a list row is.
    std::unordered_map<std::string, rt::Texture> textures;
};

namespace {

// Looked up on each call and not kept in a static, so a switch of running client also switches
// pointers and texture cache. Null with no client, or before init has mapped the binding.
IntegrateBinding* binding() {
    rt::Injector* in = runningInjector();
    return in ? in->tryGetInstance<IntegrateBinding>() : nullptr;
}

// The Item Type() value for which getEasyIcon ignores the class and puts an overlay on top.
constexpr std::int32_t kFragment = 4;

// Despite the constants' names, both texts go in front of the item name.
const std::string kSuffixGod = "[神]";
const std::string kSuffixHoly = "[圣]";

// Gives an empty handle when nothing is bound or the name is not found, so test the result before
// reading its size.
rt::Texture texture(IntegrateBinding* b, const std::string& name) {
    if (!b || !b->ass) return {};
    if (auto it = b->textures.find(name); it != b->textures.end()) return it->second;
    rt::Texture t = b->ass->getTexture(name);
    if (t) b->textures.emplace(name, t);  // a miss is asked again: a later load may bring it
    return t;
}

rt::Texture texture(const std::string& name) { return texture(binding(), name); }

// "background_3" and the like without building the text each time.
const std::string& qualityName(const char* prefix, std::int32_t q) {
    // Holds indices 0 to 11 for both prefixes: the highest quality is 9, and a class can raise a
    // frame by 2, giving frame_11.
    static const auto names = [] {
        std::map<std::string, std::vector<std::string>, std::less<>> n;
        for (const char* p : {"background_", "frame_"})
            for (int i = 0; i < IntegrateManager::kQualities + 2; ++i) n[p].push_back(p + std::to_string(i));
        return n;
    }();
    // The find result is used unchecked, so a new prefix must first be added to the list above.
    const auto& list = names.find(std::string_view(prefix))->second;
    if (q >= 0 && std::size_t(q) < list.size()) return list[std::size_t(q)];
    // An index outside the table is built in this buffer; the returned reference is good only
    // until the next such call on the same thread.
    thread_local std::string other;
    other = prefix + std::to_string(q);
    return other;
}

// Keeps a quality usable as an index into the colour tables: -1 becomes 0 and 11 becomes 9.
std::int32_t clampQuality(std::int32_t q) { return q < 0 ? 0 : q >= IntegrateManager::kQualities ? IntegrateManager::kQualities - 1 : q; }

// Without a library the caller still gets a sprite, but one with no layout behind it, which is why
// the builders test each child they ask for.
std::shared_ptr<KiroSprite> build(IntegrateBinding* b, const std::string& symbol) {
    if (b && b->library) return b->library->buildSprite(symbol);
    return std::make_shared<KiroSprite>(symbol);
}

std::shared_ptr<KiroSprite> build(const std::string& symbol) { return build(binding(), symbol); }

// Hiding also empties the text, so nothing old is left if the field is made visible later.
void showText(rt::TextField* t, bool show, std::string text = {}) {
    if (!t) return;
    t->setVisible(show);
    t->setText(show ? std::move(text) : std::string());
}

// The icon object into an image loader, instead of a picture.
void showIn(FendraImageLoader* loader, std::shared_ptr<rt::DisplayObject> object) {
    // Clears the picture, then drops children from the end until one remains, so a second call
    // replaces the earlier icon and does not stack on it.
    if (!loader) return;
    loader->clearSource();
    while (loader->numChildren() > 1) loader->removeChildAt(loader->numChildren() - 1);
    if (object) loader->addChild(std::move(object));
}

// Reads leading digits only: "12a" gives 12, while an empty, non-numeric or overflowing text
// leaves 0.
std::int32_t toInt(std::string_view s) {
    std::int32_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// The 14 stat captions of the combat views, by stat id 1..14.
constexpr std::string_view kCaptions[] = {"攻击力：", "血量：", "物穿：", "护甲：", "法穿：", "法抗：", "暴击：",
                                          "韧性：",   "命中：", "闪避：", "吸血：", "反弹：", "击晕：", "抗晕："};

}  // namespace

// Keep this in step with QualRGB below: GetClassQualItemName takes its colour from one or the
// other depending on the target, so quality 3 must be 3077FC in both.
const std::array<std::string_view, IntegrateManager::kQualities> IntegrateManager::QualColor = {
    "", "#E7E7E7", "#11D706", "#3077FC", "#E718E1", "#FFD611", "#FF0000", "#FF990F", "#C0C0C0", "#FFFFFF"};
const std::array<std::uint32_t, IntegrateManager::kQualities> IntegrateManager::QualRGB = {
    0x000000, 0xE7E7E7, 0x11D706, 0x3077FC, 0xE718E1, 0xFFD611, 0xFF0000, 0xFF990F, 0xC0C0C0, 0xFFFFFF};

// Can be called again: the mapping is made once, and the pointers are refreshed in the same
// binding.
void IntegrateManager::init() {
    rt::Injector* in = runningInjector();
    if (!in) return;
    if (!in->hasMapping<IntegrateBinding>()) in->mapSingleton<IntegrateBinding>();
    IntegrateBinding& b = in->getInstance<IntegrateBinding>();
    b.ass = in->tryGetInstance<GameAssetManager>();
    // getKiro gives null until the layout file is loaded, and that null stays bound until init
    // runs again; meanwhile build() returns bare sprites.
    b.library = b.ass ? b.ass->getKiro(kLibrary) : nullptr;
    b.showCount = in->tryGetInstance<ShowCountSignal>();
}

GameAssetManager* IntegrateManager::ass() {
    IntegrateBinding* b = binding();
    return b ? b->ass : nullptr;
}

KiroLibrary* IntegrateManager::library() {
    IntegrateBinding* b = binding();
    return b ? b->library : nullptr;
}

// The quality is clamped first, so 12 takes the colour of quality 9.
std::string IntegrateManager::GetColorText(std::string_view text, std::int32_t quality) {
    return "<font family=@FONTNAME color='" + std::string(QualColor[std::size_t(clampQuality(quality))]) + "'>" +
           std::string(text) + "</font>";
}

// The result is not clamped: quality 9 at class 20 gives 11, so clamp it before indexing a colour
// table.
std::int32_t IntegrateManager::classQuality(std::int32_t quality, std::int32_t classCount) {
    return quality + (classCount >= 20 ? 2 : classCount >= 10 ? 1 : 0);
}

// For name X, quality 3 and class 13 the text is "[神]X+3" in the colour of quality 4; at class 20
// or more it is "[圣]X", without a number, in that of quality 5.
std::string IntegrateManager::GetClassQualItemName(std::optional<std::string_view> name, std::int32_t classCount,
                                                   std::int32_t quality, rt::TextField* target, bool mustHtml) {
    // An absent name blanks the target; an empty but present name goes on and is still decorated.
    if (!name) {
        if (target) target->setText({});
        return {};
    }
    std::string text;
    if (classCount <= 0) text = std::string(*name);
    else if (classCount < 10) text = std::string(*name) + "+" + std::to_string(classCount);
    else if (classCount == 10) text = kSuffixGod + std::string(*name);
    else if (classCount < 20) text = kSuffixGod + std::string(*name) + "+" + std::to_string(classCount - 10);
    else text = kSuffixHoly + std::string(*name);
    const std::int32_t q = clampQuality(classQuality(quality, classCount));
    // A plain-text target wins over mustHtml: its colour is set on the field, and the returned
    // text stays unmarked. With no target and no mustHtml the text is returned uncoloured.
    if (target && !target->richText()) {
        target->setColor(QualRGB[std::size_t(q)]);
    } else if (target || mustHtml) {
        text = GetColorText(text, q);
    }
    if (target) target->setText(text);
    return text;
}

// An Item pointer is handed back before the asset manager is needed, so icons of Item rows resolve
// even with nothing bound.
const Item* IntegrateManager::itemOf(const IconObject& object) {
    if (const auto* item = std::get_if<const Item*>(&object)) return *item;
    GameAssetManager* a = ass();
    if (!a) return nullptr;
    const CsvManager& csv = a->csvManager();
    auto byId = [&](std::int32_t id) { return csv.getAppointData<Item, "ItemID">(CsvValue(id)); };
    // A null row pointer, the empty alternative and a texture name all give null. Map and Mall
    // keep their id as text, so one that does not parse is looked up as 0.
    return std::visit(
        [&](const auto& o) -> const Item* {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, const Item*>) return o;
            else if constexpr (std::is_same_v<T, const Hero*>) return o ? byId(o->ItemID()) : nullptr;
            else if constexpr (std::is_same_v<T, const Equipment*>) return o ? byId(o->ItemID()) : nullptr;
            else if constexpr (std::is_same_v<T, const Map*>) return o ? byId(toInt(o->CheckpointIcon())) : nullptr;
            else if constexpr (std::is_same_v<T, const Mall*>) return o ? byId(toInt(o->ItemID())) : nullptr;
            else if constexpr (std::is_same_v<T, const Pve*>) return o ? byId(o->Boss()) : nullptr;
            else return nullptr;
        },
        object);
}

// Layers are added back to front: background, picture, frame. An object with no Item row gives an
// empty batch, not null.
std::shared_ptr<rt::QuadBatch> IntegrateManager::getEasyIcon(const IconObject& object, std::int32_t classCount) {
    IntegrateBinding* b = binding();
    auto icon = std::make_shared<rt::QuadBatch>();
    auto layer = [&](const std::string& name) {
        if (rt::Texture t = texture(b, name)) icon->add(std::move(t), 0, 0);
    };
    // Unlike layer, this adds a quad even for a missing texture, 88 by 88. Centred in the 98 icon,
    // that puts it at (98 - 88) / 2 = 5 on both axes.
    auto picture = [&](std::string_view name, bool centred) {
        rt::Texture t = texture(b, std::string(name));
        const float w = t ? t.width() : kMissingPicture, h = t ? t.height() : kMissingPicture;
        const float x = centred ? (kIconSize - w) / 2 : 0, y = centred ? (kIconSize - h) / 2 : 0;
        icon->add(std::move(t), rt::Rectangle{x, y, w, h});
    };
    if (const auto* name = std::get_if<std::string>(&object)) {
        layer(qualityName("background_", 5));
        picture(*name, true);
        layer(qualityName("frame_", 5));
        return icon;
    }
    const Item* item = itemOf(object);
    if (!item) return icon;
    static const std::string kOverlay = "suipianzhezhao";
    // This picture sits at 0,0 instead of centred, and the overlay has to come last to cover the
    // frame too.
    if (item->Type() == kFragment) {
        layer(qualityName("background_", item->Qual()));
        picture(item->ItemIcon(), false);
        layer(qualityName("frame_", item->Qual()));
        layer(kOverlay);
        return icon;
    }
    // Class raises only the frame, not the background: quality 3 at class 10 has background_3 with
    // frame_4, and at class 20 frame_5.
    const std::int32_t frame = item->Qual() + (classCount >= 10 ? 1 : 0) + (classCount == 20 ? 1 : 0);
    layer(qualityName("background_", item->Qual()));
    picture(item->ItemIcon(), true);
    layer(qualityName("frame_", frame));
    return icon;
}

// Numbers below 1 hide their label, so the default arguments leave just the icon. The level
// backing follows the level label.
std::shared_ptr<KiroSprite> IntegrateManager::getIcon(const IconObject& object, std::int32_t classCount,
                                                      std::int32_t level, std::int32_t count) {
    auto box = build("spr_iconContain");
    if (auto* slot = box->getSprite("icon")) slot->addChild(getEasyIcon(object, classCount));
    showText(box->getTextField("label_number"), count >= 1, "x" + std::to_string(count));
    showText(box->getTextField("label_class"), classCount >= 1, "+" + std::to_string(classCount));
    showText(box->getTextField("label_level"), level >= 1, "lv." + std::to_string(level));
    if (auto* back = box->getImage("levelback")) back->setVisible(level >= 1);
    return box;
}

// Passing the address selects the Item alternative of the icon object; no class is given, so the
// frame keeps the item's own quality.
std::shared_ptr<KiroSprite> IntegrateManager::getCard(const Item& item) {
    auto card = build("spr_card");
    showIn(card->getImageLoader("icon"), getEasyIcon(&item));
    if (auto* t = card->getTextField("label_name")) t->setText(std::string(item.Name()));
    return card;
}

// Like getCard, with an extra frame picture picked by quality: quality 4 asks for img_qizhi_4.
std::shared_ptr<KiroSprite> IntegrateManager::getQZitem(const Item& item) {
    auto card = build("spr_ItemQ");
    showIn(card->getImageLoader("icon"), getEasyIcon(&item));
    if (auto* k = card->getImageLoader("kuang")) k->setSource(texture("img_qizhi_" + std::to_string(item.Qual())));
    if (auto* t = card->getTextField("label_name")) t->setText(std::string(item.Name()));
    return card;
}

// The class drives three things here: the movie frame, the pedestal picture and the "+n" label.
std::shared_ptr<KiroSprite> IntegrateManager::getHeroCard(const Hero& hero, std::int32_t level, std::int32_t cls) {
    auto card = build("spr_heroCard");
    auto* sheng = card->getMovie("sheng_mc");
    auto* classBg = card->getImage("classBg");
    // Both parts start hidden whatever the layout says, so the branches below only need to switch
    // them on.
    if (sheng) sheng->setVisible(false);
    if (classBg) classBg->setVisible(false);
    if (auto* t = card->getTextField("label_lv")) t->setText(level == 0 ? std::string() : "Lv: " + std::to_string(level));
    std::int32_t stand = hero.Qual();
    // Class 13 stops the movie at "1" and class 20 at "2". The pedestal index rises as well:
    // quality 3 uses img_dizuo_4 at class 10 and img_dizuo_5 at class 20.
    if (cls >= 10) {
        if (sheng) {
            sheng->setVisible(true);
            sheng->gotoAndStop(std::to_string(cls / 10));
        }
        stand = hero.Qual() + 1 + (cls == 20 ? 1 : 0);
    }
    // Classes 0, 10 and 20 show no number; class 13 shows "+3". The backing behind the number also
    // needs quality 3 or higher.
    const bool plain = cls == 0 || cls == 10 || cls == 20;
    if (auto* t = card->getTextField("label_Class")) t->setText(plain ? std::string() : "+" + std::to_string(cls % 10));
    if (!plain && classBg && hero.Qual() >= 3) classBg->setVisible(true);
    if (auto* icon = card->getImageLoader("icon")) load(*icon, getModel(hero.Model()));
    if (auto* dizuo = card->getImageLoader("dizuo")) dizuo->setSource(texture("img_dizuo_" + std::to_string(stand)));
    if (auto* star = card->getMaskClip("star")) star->setValue(hero.Qual());
    // A hero with no model name still yields a card, but an invisible one, so callers need no null
    // check for it.
    if (hero.Model().empty()) card->setVisible(false);
    return card;
}

// The match is exact, full-width colon included, and the icon number is the position plus one, so
// the order of kCaptions must not change.
std::string IntegrateManager::statIconOf(std::string_view caption) {
    for (std::size_t i = 0; i < std::size(kCaptions); ++i)
        if (kCaptions[i] == caption) return "img_equip" + std::to_string(i + 1);
    return {};
}

// Captions decide how many rows there are, up to kMaxStatRows; a caption without a matching value
// gets an empty label, and surplus values are ignored.
std::shared_ptr<rt::Sprite> IntegrateManager::getItemInfo(std::string_view captions, std::string_view values,
                                                          std::int32_t columns, float gapX, float gapY) {
    auto out = std::make_shared<rt::Sprite>();
    const auto names = IntegrateManager::splitCells(captions, "<br>");
    const auto texts = IntegrateManager::splitCells(values, "<br>");
    // The column count is a divisor below, so it must be at least 1.
    if (columns < 1) columns = 1;
    for (std::size_t i = 0; i < names.size() && i < std::size_t(kMaxStatRows); ++i) {
        auto row = build("spr_itemInfo");
        if (auto* t = row->getTextField("label")) t->setText(i < texts.size() ? std::string(texts[i]) : std::string());
        if (auto* icon = row->getImageLoader("icon")) {
            const std::string tex = statIconOf(names[i]);
            if (tex.empty()) icon->clearSource();
            else icon->setSource(texture(tex));
        }
        // Measured after the label and icon are set, since their content can change the row's
        // size.
        const rt::Rectangle b = row->getBounds(row.get());
        const int n = int(i);
        row->setX(float(n % columns) * (b.width + gapX) + 20);
        row->setY(float(n / columns) * (b.height + gapY) - 60);
        out->addChild(row);
    }
    return out;
}

// The pieces are views into the caller's text, which must outlive them. The separator must not be
// empty, because the scan advances by its length. "a,b," split at commas gives "a", "b" and an
// empty piece.
std::vector<std::string_view> IntegrateManager::splitCells(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> out;
    if (text.empty()) return out;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        out.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return out;
        at = next + separator.size();
    }
}

// Level and quality must both match. Null also when no asset manager is bound.
const HeroLevelup* IntegrateManager::getHeroLevelExp(std::int32_t level, std::int32_t quality) {
    GameAssetManager* a = ass();
    if (!a) return nullptr;
    return a->csvManager().getAppointArrFun<HeroLevelup>(
        [&](const HeroLevelup& r) { return r.HeroLv() == level && r.HeroQual() == quality; }, CsvManager::ifOnly);
}

// Does nothing if no count signal was mapped when init ran. Each button gets a badge of its own.
void IntegrateManager::buttonShowCount(FendraButton& button, CountCallback callback, std::string type) {
    IntegrateBinding* b = binding();
    if (!b || !b->showCount) return;
    auto badge = std::make_shared<ShowSprite>(build("spr_tuantuan"));
    button.enableShowCount(*b->showCount, std::move(type), std::move(callback), std::move(badge));
}

std::shared_ptr<KiroSprite> IntegrateManager::getSpr(const std::string& name) { return build(name); }
std::shared_ptr<KiroSprite> IntegrateManager::getStory() { return build("spr_story"); }
std::shared_ptr<KiroSprite> IntegrateManager::getXSYD() { return build("spr_xsyd"); }

// Unlike the sprite builders, this gives null while no library is bound, so callers must check.
std::shared_ptr<rt::LayoutMovieClip> IntegrateManager::getFGMovieClip() {
    KiroLibrary* lib = library();
    if (!lib) return nullptr;
    auto clip = lib->buildMovieClip("mc_faguang");
    clip->setTouchable(false);
    return clip;
}

namespace {
// In packed mode the bytes are found by name alone and the folder is ignored; a miss gives an
// empty vector. Otherwise the result is a path, for example one ending in Asset/Skill/fire.atf for
// the skill "fire", with no check that the file exists.
IntegrateManager::PictureSource picture(std::string_view folder, std::string_view name) {
    if (Config::useDaBaoAsset()) {
        GameAssetManager* a = IntegrateManager::ass();
        const rt::AssetBytes* bytes = a ? a->getByteArray(name) : nullptr;
        return bytes ? bytes->copy() : std::vector<std::uint8_t>{};
    }
    return (FileManager::getRootPath() / (Config::AssetsRootPath() + std::string(folder) + std::string(name) + ".atf"))
        .string();
}
}  // namespace

IntegrateManager::PictureSource IntegrateManager::getModel(std::string_view name) { return picture("Asset/", name); }
IntegrateManager::PictureSource IntegrateManager::getSkill(std::string_view name) { return picture("Asset/Skill/", name); }

// Empty bytes are how a packed miss arrives; clearing the loader then keeps a previous picture
// from staying on show.
void IntegrateManager::load(FendraImageLoader& loader, const PictureSource& source) {
    if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&source)) {
        if (bytes->empty()) loader.clearSource();
        else loader.setSourceBytes(*bytes);
    } else {
        loader.setSource(std::get<std::string>(source));
    }
}

}  // namespace game
