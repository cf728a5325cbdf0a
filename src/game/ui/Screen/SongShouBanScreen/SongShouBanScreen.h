#pragma once
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"

namespace rt {
class TextField;
}

namespace game {

// The giveaway notice: "spr_shouban" of the library "Active" (group "ActiveScreen"), laid
// out from the top, with the close button "btn_close" and the sign-up line "t_QQ", which
// names the community groups of the store platform in use when the page is built.
class SongShouBanScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "SongShouBanScreen";
    static constexpr const char* kLayout = "Active";

    SongShouBanScreen();

    // "加入玩家QQ群" + the numbers joined by "，" + the rest of the line.
    static std::string signUpLine(const std::vector<std::string>& groups);
    rt::TextField* line() const { return line_; }

protected:
    void initialize() override;

private:
    rt::TextField* line_ = nullptr;
};

}  // namespace game
