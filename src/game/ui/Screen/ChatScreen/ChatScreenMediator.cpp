/*
 * Connects the chat screen to the user data's pending lines, the server and the chat cooldown kept
 * in AutoFight. Received lines wait in ChatInfoList until drawPending hands them to the view,
 * which empties that list. Sending filters the text, starts the cooldown and makes the request; a
 * failure comes back as a notice through the same list.
 */
#include "game/ui/Screen/ChatScreen/ChatScreenMediator.h"

#include "game/command/system/AddChatInfoSignal.h"
#include "game/components/FendraTextInput.h"
#include "game/ground/Config.h"
#include "game/manager/SensitiveWordFilter.h"
#include "game/manager/UIManager.h"
#include "game/network/packets/gateway/GatewayClienAndGameSetFamily.h"
#include "game/skill/AutoFight.h"
#include "game/ui/base/IBaseDialog.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"
#include "runtime/text/Utf8.h"

namespace game {

namespace {
using Send = GatewayClienAndGameCose_Client2GameCoseWorld;
using Sent = GatewayClienAndGameCose_Game2ClientCoseWorldAck;
using SetInfo = GatewayClienAndGameSet_Client2GameSetInfo;
using SetAck = GatewayClienAndGameSet_Game2ClientSetAck;
}  // namespace

// AutoFight may be absent, so every use of fight_ tests it first.
ChatScreenMediator::ChatScreenMediator(rt::Injector& injector)
    : BaseScreenMediatorOf(injector), fight_(injector.tryGetInstance<AutoFight>()) {}

// Filters before cutting, because a replacement can change the length and the result must still
// fit kMessageBytes. The limit counts bytes, not characters: a Chinese character usually takes
// three in UTF-8.
std::string ChatScreenMediator::outgoing(const std::string& typed) {
    return rt::utf8Prefix(SensitiveWordFilter::replaceSensitiveWord(typed), kMessageBytes);
}

void ChatScreenMediator::subscribe() {
    on(view().btnSignal, &ChatScreenMediator::onButton);
    if (auto* added = injector_.tryGetInstance<AddChatInfoSignal>()) on(*added, [this] { drawPending(); });
    if (fight_) on(fight_->chatSignal, [this] { showCooldown(); });
    // A flag shared through Config: false from here until onLeave sets it back to true.
    Config::isShow() = false;
}

void ChatScreenMediator::onLeave() { Config::isShow() = true; }

void ChatScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    // The cooldown may already be running when the screen opens, so the button is set now instead
    // of at the next chatSignal.
    showCooldown();
    drawPending();
}

// Passes the stored list itself, not a copy, so each line is drawn once. If the view is not ready,
// the lines stay in the list.
void ChatScreenMediator::drawPending() {
    if (userData) view().setChatInfo(userData->ChatInfoList);
}

// Without AutoFight there is no cooldown and the button stays enabled.
void ChatScreenMediator::showCooldown() { view().showCooldown(fight_ ? fight_->CT : 0); }

void ChatScreenMediator::onButton(const std::string& name) {
    if (name == "Btn_fs") send();
    else if (name == "Btn_sz") askNotice();
    // "Btn_sj" and "Btn_gh" have nothing behind them.
}

void ChatScreenMediator::send() {
    FendraTextInput* input = view().input();
    // Empty input sends nothing and starts no cooldown.
    if (!input || !userData || StringUtils::IsNullOrEmpty(input->text())) return;
    const std::string text = outgoing(input->text());
    input->setText(text);
    // Called before the request goes out and not undone in onSent, so a failed message uses up the
    // cooldown too.
    if (fight_) fight_->startChat();
    request<Sent>(Session::Gateway, Send::SNew(userData->accountID, text), Wait::Modal, &ChatScreenMediator::onSent);
    input->setText("");
}

void ChatScreenMediator::onSent(const Sent& reply) {
    // kNotice makes the failure show as bare text without a writer's name. A success adds no line
    // here.
    if (reply.dwResult != 0 && userData) userData->addChatInfo(kSendFailed, ChatScreen::kNotice);
    drawPending();
}

void ChatScreenMediator::askNotice() {
    IBaseDialog* d = uiManager.ShowDialog(UIManager::YNDIALOG, DialogLabels::onOff());
    if (!d) return;
    d->headText("设置");
    d->containText("是否开启新信息提示?");
    // Choosing the setting already in force sends nothing. The packet carries the auto-smelt mask
    // as well, so the present mask is sent along to keep it unchanged.
    auto choose = [this](std::int32_t on) {
        if (!userData || !userData->AvatarInfo || userData->AvatarInfo->dwIsCosePointOut == on) return;
        // The avatar's switch changes only by the server's field push.
        request<SetAck>(Session::Gateway, SetInfo::SNew(userData->accountID, on, userData->AvatarInfo->dwAutoSmelting),
                        Wait::Modal, [this](const SetAck& ack) { IsRightResCode(ack.dwResult); });
    };
    // The answer can come much later and `choose` holds `this`, so both handlers are bound through
    // life() instead of being passed bare.
    d->yesFunction(life().bind([choose] { choose(1); }, "the notice question's yes"));
    d->noFunction(life().bind([choose] { choose(0); }, "the notice question's no"));
}

}  // namespace game
