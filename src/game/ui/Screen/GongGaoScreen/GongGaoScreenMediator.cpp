#include "game/ui/Screen/GongGaoScreen/GongGaoScreenMediator.h"

#include "game/command/game/NoticeClose.h"

namespace game {

BaseScreen* GongGaoScreenMediator::onClose() {
    dialog = NoticeClose::showSummary(injector_);
    // The screen change replaces this screen: nothing of the mediator is used after it.
    return NoticeClose::toHome(injector_, dialog);
}

}  // namespace game
