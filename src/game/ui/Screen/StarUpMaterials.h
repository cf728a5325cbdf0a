#pragma once
// The material buttons of the star-up views of pieces (EquipAdvancedHighScreen) and heroes
// (HeroAdvancedHighScreen).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class BaseUI;
class FendraButton;
class FendraImageLoader;
class GameAssetManager;
class UserData;

// Each button shows one material: its item icon, tinted while the bag holds fewer than the
// step takes, "held/needed" and the item's information on a tap. Buttons beyond the
// materials are off and empty.
class StarUpMaterials {
public:
    static constexpr std::uint32_t kShortTint = 0xA20000;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;
    struct Need {
        std::int32_t itemID;
        std::int32_t count;
    };

    // The buttons by name, each with its image loader "icon" below it.
    void find(const BaseUI& view, const std::vector<std::string>& names);
    // Whether the step takes anything and the bag holds all of it.
    bool show(const std::vector<Need>& needs, const UserData* user, GameAssetManager* assets) const;

    std::size_t size() const { return buttons_.size(); }
    FendraButton* button(std::size_t i) const { return i < buttons_.size() ? buttons_[i] : nullptr; }
    FendraImageLoader* icon(std::size_t i) const { return i < icons_.size() ? icons_[i] : nullptr; }

private:
    std::vector<FendraButton*> buttons_;
    std::vector<FendraImageLoader*> icons_;
};

}  // namespace game
