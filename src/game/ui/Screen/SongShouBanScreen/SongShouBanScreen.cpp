#include "game/ui/Screen/SongShouBanScreen/SongShouBanScreen.h"

#include "game/components/FendraButton.h"
#include "game/ground/Config.h"
#include "game/share/CommunityGroups.h"
#include "runtime/display/TextField.h"

namespace game {

SongShouBanScreen::SongShouBanScreen() : BaseScreen(NAME, "ActiveScreen") {}

std::string SongShouBanScreen::signUpLine(const std::vector<std::string>& groups) {
    std::string line = "加入玩家QQ群";
    for (std::size_t i = 0; i < groups.size(); ++i) line += (i ? "，" : "") + groups[i];
    return line + "进行报名，限量200套，先报名的玩家优先获得；";
}

void SongShouBanScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_shouban", LAYOUT_ALLTOP);
    if (auto* close = find<FendraButton>("btn_close")) setCloseBtn(*close);
    line_ = find<rt::TextField>("t_QQ");
    if (line_) line_->setText(signUpLine(CommunityGroups::of(Config::usePlatformName(), Config::store())));
}

}  // namespace game
