/*
 * Builds the menu layer and drives two independent animations on it: the head bar's slide and the
 * notice ticker. The slide plays one labelled segment of a clip, and a frame listener stops it at
 * the frame kept in segmentEnd_. The ticker is a chain: each step takes a notice from the queue in
 * userData, turns it into rich text and starts a tween whose end calls the next step. An empty
 * queue ends the chain, and addGDT() starts it again when a notice is pushed or the menu returns
 * to the stage.
 */
#include "game/ui/Screen/MenuScreen/MenuScreen.h"

#include <charconv>
#include <optional>

#include "game/components/FendraButton.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/KiroSprite.h"
#include "game/ground/Config.h"
#include "game/manager/CsvManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Gamemsg.h"
#include "game/model/csvData/Item.h"
#include "game/model/networkData/UserData.h"
#include "game/utils/StringUtils.h"
#include "runtime/display/RichText.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {

// Reads the leading digits and ignores the rest: "12abc" gives 12. Empty text, text that starts
// with something else and a number too large for int all leave v at 0, so callers cannot tell
// these from a real 0.
int wholeNumber(std::string_view s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// The item id of an argument "id:<ItemID>[:...]", or nullopt.
std::optional<int> itemReference(std::string_view arg) {
    const auto colon = arg.find(':');
    if (colon == std::string_view::npos || arg.substr(0, colon) != "id") return std::nullopt;
    std::string_view rest = arg.substr(colon + 1);
    // Without a second colon find() gives npos and the whole rest is kept. "id:305:2" and "id:305"
    // both give 305, and "id:" gives 0.
    rest = rest.substr(0, rest.find(':'));
    return wholeNumber(rest);
}

}  // namespace

MenuScreen::MenuScreen() : BaseScreen(NAME) { btnSignal = creatSignal<std::string>(); }

MenuScreen::~MenuScreen() = default;

// The division drops the remainder: 99999 stays "99999", 100000 becomes "10万" and 129999 becomes
// "12万".
std::string MenuScreen::shortNumber(std::int64_t value) {
    if (value >= 100000) return std::to_string(value / 10000) + "万";
    return std::to_string(value);
}

// In a template the part before the first "$" is the Gamemsg id and the later parts are its
// arguments in order. "1004$Tom$id:305$2" fills row 1004 with the text Tom and item 305 of class
// 2. Text without "$" comes back unescaped, so any markup in it takes effect.
std::string MenuScreen::noticeText(std::string_view notice, const CsvManager* tables) {
    if (notice.find('$') == std::string_view::npos) return std::string(notice);
    std::vector<std::string> parts = StringUtils::Split(std::string(notice), "$");
    if (parts.empty() || !tables) return {};
    const int id = wholeNumber(parts[0]);
    const Gamemsg* row = tables->getAppointData<Gamemsg, "ID">(id);
    if (!row) return {};
    std::vector<FormatArg> args;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& arg = parts[i];
        const auto itemId = itemReference(arg);
        const Item* item = itemId ? tables->getAppointData<Item, "ItemID">(*itemId) : nullptr;
        if (!item) {
            // Covers plain arguments and references to an item that is not in the table; the
            // latter appear as their raw text. Escaping keeps characters in a name from being read
            // as markup.
            args.emplace_back(rt::RichText::escape(arg));
            continue;
        }
        if (id == 1004) {
            // This template's item takes its class from the argument after it; if the notice ends
            // at the item, the class is 0.
            const int cls = i + 1 < parts.size() ? wholeNumber(parts[i + 1]) : 0;
            args.emplace_back(IntegrateManager::GetClassQualItemName(rt::RichText::escape(item->Name()), cls,
                                                                     item->Qual(), nullptr, true));
            ++i;  // the class argument is used up
        } else {
            args.emplace_back(IntegrateManager::GetColorText(rt::RichText::escape(item->Name()), item->Qual()));
        }
    }
    return StringUtils::FormatArray(row->Test(), args);
}

void MenuScreen::initialize() {
    BaseScreen::initialize();
    KiroSprite& content = buildLayout(kLayout, "spr_menu");
    if (auto* back = find<rt::Image>("back")) back->setTouchable(false);
    headClip_ = find<rt::LayoutMovieClip>("head");
    if (headClip_) {
        headClip_->setLoop(false);
        headClip_->stop();
        // Each frame carries its own copy of the bar, so all copies are collected here and later
        // wired and filled together.
        for (int f = 0; f < headClip_->totalFrames(); ++f)
            if (auto* frame = frameSprite(headClip_, f))
                if (auto* bar = frame->getSprite("head")) heads_.push_back(bar);
        // A segment runs from its label to the frame before the next label.
        listeners() += headClip_->onFrame().add([this](int frame) {
            // The comparison is >= so that a step past the end frame still stops the clip. -1
            // means no segment is being played.
            if (segmentEnd_ >= 0 && frame >= segmentEnd_) {
                segmentEnd_ = -1;
                headClip_->stop();
            }
        });
    }
    for (KiroSprite* bar : heads_)
        for (const char* name : kHeadButtons)
            onTap(bar->getButton(name), [this, name] { btnSignal->dispatch(name); });
    for (const char* name : kBottomButtons)
        onTap(content.getButton(name), [this, name] { btnSignal->dispatch(name); });
    gdt_ = find<KiroSprite>("gdt");
    ggback_ = find<rt::Image>("ggback");
    if (ggback_) ggback_->setVisible(false);
    gdtLabel_ = find<rt::TextField>("gdt/Label_Gundongtiao");
    // Notices carry colour markup from noticeText(), which needs the label in rich text mode.
    if (gdtLabel_) gdtLabel_->setRichText(true);
    if (auto* erji = find<KiroSprite>("erji")) {
        // The sub-menu stays closed: below its place, hidden and out of reach.
        find<rt::DisplayObject>("erji/list");
        erji->setY(erji->y() + erji->height());
        erji->setVisible(false);
        erji->setTouchable(false);
    }
    // headShown_ starts false, so this plays the "down" slide. It has to follow the lookup of
    // headClip_, without which the call does nothing.
    setHeadVisible(true);
    if (userData) pushConn_ = userData->pushGdtChatInfoSignal.add([this] { addGDT(); });
    if (gdtLabel_) gdtLabel_->setText("");
    // The return to login takes the menu off the stage and every tween with it: the notice
    // under way goes rather than stand frozen, and the queue moves on when the menu is back.
    listeners() += onRemovedFromStage().add([this] { stopTicker(); });
    listeners() += onAddedToStage().add([this] { addGDT(); });
    // Starts with whatever was queued before the menu was built; with an empty queue it just parks
    // the strip at the right edge.
    tickerStep();
}

// The notice under way has already left the queue, so it is not shown again; those still queued
// wait for the next addGDT().
void MenuScreen::stopTicker() {
    ticker_.kill();
    if (gdt_) gdt_->setX(float(Config::stageW));
    if (gdtLabel_) gdtLabel_->setText("");
    if (ggback_) ggback_->setVisible(false);
}

// Falls back to the first frame's bar when the current frame has no sprite, and gives null when no
// bar was found at all.
KiroSprite* MenuScreen::head() const {
    if (!headClip_ || heads_.empty()) return nullptr;
    auto* frame = frameSprite(headClip_, headClip_->currentFrame());
    return frame ? frame->optionalChild<KiroSprite>("head") : heads_.front();
}

// The flag changes as the slide starts, so headVisible() tells where the bar is heading, not
// whether it has arrived. A call for the opposite state during a slide jumps to the other
// segment's first frame.
void MenuScreen::setHeadVisible(bool visible) {
    if (!headClip_ || visible == headShown_) return;
    playHead(visible ? "down" : "up");
    headShown_ = visible;
}

void MenuScreen::playHead(const char* label) {
    const int start = headClip_->frameOfLabel(label);
    if (start < 0) return;
    int end = start + 1;
    while (end < headClip_->totalFrames() && headClip_->frameLabel(end).empty()) ++end;
    // Set before playback starts because the frame listener reads it. In a clip of 20 frames with
    // labels at 0 and 10, the first segment ends at 9 and the second at 19.
    segmentEnd_ = end - 1;
    if (segmentEnd_ == start)
        headClip_->gotoAndStop(start);
    else
        headClip_->gotoAndPlay(start);
}

// Writes to the bar of every frame, not just the current one; otherwise old values would show as
// the clip moves to another frame. Children a bar lacks are skipped.
void MenuScreen::showHead(const Head& h) {
    for (KiroSprite* bar : heads_) {
        if (auto* lv = bar->getButton("Btn_lv")) lv->setLabel(h.level);
        const std::pair<const char*, const std::string*> texts[] = {{"Label_Name", &h.name},
                                                                     {"Label_Yuanbao", &h.diamonds},
                                                                     {"Label_Yingbi", &h.coins},
                                                                     {"Label_Shengwang", &h.prestige},
                                                                     {"Label_Vip", &h.vip}};
        for (auto& [name, text] : texts)
            if (auto* t = bar->getTextField(name)) t->setText(*text);
        if (auto* exp = bar->getProgressBar("Bar_Exp")) exp->setValue(float(h.exp));
    }
}

// While a notice scrolls nothing needs doing: its tween's end calls tickerStep(), which finds the
// new entry in the queue.
void MenuScreen::addGDT() {
    if (!ticker_.active()) tickerStep();
}

void MenuScreen::tickerStep() {
    if (!gdt_) return;
    gdt_->setX(float(Config::stageW));
    auto* queue = userData ? &userData->gdtChatInfo() : nullptr;
    std::string text;
    // A template without its row shows nothing: the next notice goes on at once.
    while (queue && !queue->empty() && text.empty()) {
        // The text is moved out before pop_front() destroys the element.
        const std::string notice = std::move(queue->front());
        queue->pop_front();
        text = noticeText(notice, userData->tables());
    }
    // The chain ends here with no new tween, and the backing is hidden until another notice
    // arrives.
    if (text.empty()) {
        if (ggback_) ggback_->setVisible(false);
        return;
    }
    if (ggback_) ggback_->setVisible(true);
    if (gdtLabel_) gdtLabel_->setText(text);
    // The strip travels from the right edge of the stage until it is fully past the left one. The
    // time is fixed, so a wider strip moves faster: with a stage of 640, a strip of 640 covers
    // 1280 in 30 seconds and one of 1280 covers 1920. The width is read after the text is set, so
    // a strip that grows with its label still leaves completely.
    if (auto* tw = tweens())
        ticker_ = tw->to(*gdt_, kNoticeSeconds, {{rt::Prop::X, -double(gdt_->width())}},
                         rt::TweenOptions().transition("linear").onComplete([this] { tickerStep(); }));
}

}  // namespace game
