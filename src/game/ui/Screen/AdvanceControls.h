#pragma once
// What the refining screens of pieces (EquipAdvancedScreen) and heroes (HeroAdvancedScreen)
// share: one advance eats a duplicate and costs coins, and shows the class and stars.
#include <cstdint>
#include <string_view>

namespace rt {
class Image;
class LayoutMovieClip;
}  // namespace rt

namespace game {

class BaseUI;
class FendraButton;
class FendraImageLoader;
class FendraProgressBar;
class MaskClip;
class UserData;

// The class bar "pj" (full from class 9 up) and the star clip "stars" of the advance views.
struct ClassMarks {
    FendraProgressBar* pj = nullptr;
    MaskClip* stars = nullptr;
    void find(const BaseUI& view);
    void show(std::int32_t cls, std::int32_t quality) const;
};

// The action button "Btn_Advanced", the duplicate's button with its icon, the price's coin
// icon "icon_yb" and the two clips "mcI" and "mcII" of the advance movie.
struct AdvanceControls {
    static constexpr std::uint32_t kShortTint = 0xFF0080;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;

    FendraButton* action = nullptr;
    FendraButton* duplicate = nullptr;
    FendraImageLoader* duplicateIcon = nullptr;
    rt::Image* coin = nullptr;
    rt::LayoutMovieClip *mcI = nullptr, *mcII = nullptr;

    // `duplicateName`: the duplicate's button, its icon "icon" below it. The clips stand
    // still and let taps through until the movie plays.
    void find(const BaseUI& view, std::string_view duplicateName);
    // The duplicate's icon and button and the coin icon as the player can pay: tinted short
    // when not. Whether both allow the advance.
    bool showMeans(bool haveDuplicate, std::int32_t cost, const UserData* user) const;
    void showAction(const char* label, bool enabled) const;
    // The movie's first half; false when there is no "mcI" to play it. The action takes
    // no touches until the movie ends.
    bool playMovie() const;
    // "mcII" plays the second half once "mcI" completes; the action takes touches again.
    void endMovie() const;
};

}  // namespace game
