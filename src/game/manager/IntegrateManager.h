#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {
class DisplayObject;
class LayoutMovieClip;
class QuadBatch;
class Sprite;
class TextField;
}  // namespace rt

namespace game {

class Equipment;
class FendraButton;
class FendraImageLoader;
class GameAssetManager;
class Hero;
class HeroLevelup;
class Item;
class KiroLibrary;
class KiroSprite;
class Mall;
class Map;
class Pve;
class ShowCountSignal;
class ShowSprite;

// How every screen shows game objects: quality-framed icons, icon boxes, cards, stat rows,
// names decorated by class and coloured by quality, badges, and the sources of model and
// skill pictures. Class-level operations over the running client's global asset manager
// and its "FirstLoad" library, bound by init at the end of the network start-up; before
// init (or with no client) every builder gives an empty object, never null.
class IntegrateManager {
public:
    IntegrateManager() = delete;

    static constexpr int kQualities = 10;
    // Marked-up text colours and the same as 0xRRGGBB, by quality 0..9.
    static const std::array<std::string_view, kQualities> QualColor;
    static const std::array<std::uint32_t, kQualities> QualRGB;
    static constexpr const char* kLibrary = "FirstLoad";
    static constexpr float kIconSize = 98;
    // What stands in for an icon picture the atlas lacks.
    static constexpr float kMissingPicture = 88;
    static constexpr int kMaxStatRows = 4;

    // What an icon is drawn for: a table row (its Item row decides), or a texture name
    // drawn on the quality-5 back and frame.
    using IconObject = std::variant<std::monostate, const Item*, const Hero*, const Equipment*, const Map*, const Mall*,
                                    const Pve*, std::string>;
    // A model or skill picture: the packed bytes stored under its name, or a file path.
    using PictureSource = std::variant<std::vector<std::uint8_t>, std::string>;

    static void init();
    // The bound asset manager and its "FirstLoad" library (null before init).
    static GameAssetManager* ass();
    static KiroLibrary* library();

    static std::string GetColorText(std::string_view text, std::int32_t quality);
    // The name decorated by class ("[神]", "[圣]", "+n") and coloured by the raised quality
    // when a target is given or mustHtml is set. A target that draws plain text (the
    // bitmap-font form) keeps the plain text and takes QualRGB as its colour; a rich-text
    // target gets the marked-up text.
    static std::string GetClassQualItemName(std::optional<std::string_view> name, std::int32_t classCount,
                                            std::int32_t quality, rt::TextField* target = nullptr,
                                            bool mustHtml = false);
    // The quality a class raises a name or frame to: +1 from class 10, +2 from class 20.
    static std::int32_t classQuality(std::int32_t quality, std::int32_t classCount);

    static std::shared_ptr<rt::QuadBatch> getEasyIcon(const IconObject& object, std::int32_t classCount = 0);
    static std::shared_ptr<KiroSprite> getIcon(const IconObject& object, std::int32_t classCount = 0,
                                               std::int32_t level = 0, std::int32_t count = 0);
    static std::shared_ptr<KiroSprite> getCard(const Item& item);
    static std::shared_ptr<KiroSprite> getQZitem(const Item& item);
    static std::shared_ptr<KiroSprite> getHeroCard(const Hero& hero, std::int32_t level, std::int32_t cls);
    static std::shared_ptr<rt::Sprite> getItemInfo(std::string_view captions, std::string_view values,
                                                   std::int32_t columns = 1, float gapX = 0, float gapY = 5);
    static const HeroLevelup* getHeroLevelExp(std::int32_t level, std::int32_t quality);
    // The stat icon texture of a caption ("攻击力：" -> "img_equip1"), or "" for none.
    static std::string statIconOf(std::string_view caption);

    using CountCallback = std::function<void(ShowSprite&)>;
    static void buttonShowCount(FendraButton& button, CountCallback callback, std::string type = "all");

    static std::shared_ptr<KiroSprite> getSpr(const std::string& name);
    static std::shared_ptr<KiroSprite> getStory();
    static std::shared_ptr<KiroSprite> getXSYD();
    static std::shared_ptr<rt::LayoutMovieClip> getFGMovieClip();

    static PictureSource getModel(std::string_view name);
    static PictureSource getSkill(std::string_view name);
    // Puts a picture source into an image loader.
    static void load(FendraImageLoader& loader, const PictureSource& source);

    // The pieces of a text between separators, empty pieces kept ("" gives none).
    static std::vector<std::string_view> splitCells(std::string_view text, std::string_view separator);
    // The Item row an icon object stands for, or null.
    static const Item* itemOf(const IconObject& object);
};

}  // namespace game
