#pragma once
#include <string>

#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Checks the name (sensitive words, empty, display width) and asks the gateway to create
// the character (11_6, reply 11_7). On success the OK button stays disabled: the gateway's
// next 11_4 enters the game and another screen replaces this one.
class CreatPlayerScreenMediator : public BaseScreenMediatorOf<CreatPlayerScreen> {
public:
    static constexpr const char* kBadWordsText = "用户名不能含有敏感词";
    static constexpr const char* kEmptyText = "用户名不能为空。";
    static constexpr const char* kTooLongText = "取名最大限制14个字节";
    // Display width (1 per unit below 256, 2 for any other) the name may reach; every such
    // name fits the creation message's name field.
    static constexpr int kMaxWidth = 14;

    using BaseScreenMediatorOf::BaseScreenMediatorOf;

private:
    void prepare() override;
    void subscribe() override;
    void onCreate(const std::string& name);
};

}  // namespace game
