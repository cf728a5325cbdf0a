/*
 * Replaces the toast's timed life: MoveIn() chains no follow-up, so the message stays until
 * MoveOut() closes it without a fade.
 */
#include "game/ui/Message/ModalMessage.h"

#include "game/components/KiroSprite.h"
#include "runtime/tween/TweenManager.h"

namespace game {

void ModalMessage::MoveIn() {
    setAlpha(0);
    if (steadyTweens()) steadyTweens()->to(*this, 1, {{rt::Prop::Alpha, 1}});
    else setAlpha(1);
}

void ModalMessage::MoveOut() {
    label_ = nullptr;
    close();
}

}  // namespace game
