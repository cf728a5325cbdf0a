#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/model/networkData/UserData.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class Sprite;
class TextField;
}  // namespace rt

namespace game {

class FendraButton;
class FendraPanel;
class FendraTextInput;

// The world chat: "spr_chatScreen" of the library "chat". The lines go into an inner
// panel of "chatPanel", each a rich text made like the template "Chattext" (its format,
// width, word wrap); at most kKeptLines are kept, oldest first. A batch is laid out
// kShowDelay seconds after it came (the named delayed call "showChat"): one under the
// other, scrolled to the last. The input "chatInfo" takes kMaxChars UTF-16 units; every
// button ("Btn_fs", "Btn_sj", "Btn_gh", "Btn_sz") raises btnSignal with its name.
class ChatScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "ChatScreen";
    static constexpr const char* kLayout = "chat";
    static constexpr int kMaxChars = 20;
    static constexpr std::size_t kKeptLines = 20;
    static constexpr double kShowDelay = 0.5;
    static constexpr const char* kShowCall = "showChat";
    static constexpr const char* kSendLabel = "发 送";
    static constexpr const char* kNameColor = "#c37d1a";
    static constexpr const char* kGuildPrefix = "[公会]";
    static constexpr std::int32_t kNotice = -1, kGuild = 2;

    ChatScreen();

    std::shared_ptr<rt::Signal<std::string>> btnSignal;

    // Takes every line out of `queue`, oldest first, and draws them; nothing before the
    // first build.
    void setChatInfo(std::vector<ChatInfo>& queue);
    // The send button: "发 送" and enabled at 0 seconds left, else "(" n ")" and disabled.
    void showCooldown(std::int32_t secondsLeft);

    // A line's markup: a notice is its message alone; any other line the writer's name and
    // ": " in the game font and the name colour, then the message. Both are escaped, so a
    // received text shows as it was typed.
    static std::string lineMarkup(const ChatInfo& line);

    FendraTextInput* input() const { return input_; }
    FendraButton* sendButton() const { return send_; }
    FendraPanel* chatPanel() const { return panel_; }
    const std::deque<std::shared_ptr<rt::TextField>>& lines() const { return lines_; }

protected:
    void initialize() override;

private:
    void showLines();

    FendraPanel* panel_ = nullptr;
    rt::TextField* template_ = nullptr;
    FendraTextInput* input_ = nullptr;
    FendraButton* send_ = nullptr;
    std::shared_ptr<rt::Sprite> inner_;
    std::deque<std::shared_ptr<rt::TextField>> lines_;
};

}  // namespace game
