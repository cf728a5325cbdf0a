#pragma once
#include "game/ui/base/BaseScreen.h"

namespace game {

// The opening story's backdrop: one black rectangle over the whole stage.
class StartStoryScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "StartStoryScreen";
    StartStoryScreen() : BaseScreen(NAME) {}

protected:
    void initialize() override;
};

}  // namespace game
