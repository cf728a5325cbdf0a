#pragma once
#include <memory>

#include "game/ui/base/BaseScreen.h"

namespace game {

class FendraButton;
class FendraImageLoader;
class FendraPanel;

// The notice: "spr_GongGaoScreen" of the "FirstLoad" library with the close button
// "Btn_close" and the panel "gonggao" (600 by 854), into which an image loader 600 wide
// loads the notice picture from its web address; a taller picture scrolls in the panel.
// A picture that cannot be loaded leaves the panel empty.
class GongGaoScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "GongGaoScreen";
    static constexpr const char* kLayout = "FirstLoad";
    static constexpr float kPanelWidth = 600, kPanelHeight = 854;

    GongGaoScreen();

    FendraButton* closeButton = nullptr;
    FendraPanel* panel = nullptr;
    // The notice picture's loader; its source is the address given at build.
    FendraImageLoader* loader() const { return loader_.get(); }

protected:
    void initialize() override;

private:
    std::shared_ptr<FendraImageLoader> loader_;
};

}  // namespace game
