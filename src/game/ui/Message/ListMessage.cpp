/*
 * Takes the content as a child; a null one leaves the line empty.
 */
#include "game/ui/Message/ListMessage.h"

namespace game {

ListMessage::ListMessage(rt::DisplayObjectPtr contain) {
    setTouchable(false);
    if (contain) addChild(std::move(contain));
}

}  // namespace game
