#pragma once
#include "game/ui/Message/BaseMessage.h"

namespace game {

// A waiting spinner with a text; fades in and stays until its owner calls MoveOut.
class ModalMessage : public BaseMessage {
public:
    explicit ModalMessage(GameAssetManager* assets) : BaseMessage(assets, "spr_loadingQuan") { setTouchable(true); }
    void MoveIn() override;
    void MoveOut() override;
};

}  // namespace game
