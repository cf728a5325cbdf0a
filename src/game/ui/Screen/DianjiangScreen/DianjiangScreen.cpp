/*
 * Runs the hero draw panel: it offers one or ten draws for a shop row, shows how far the next
 * guaranteed hero is, counts down to the free draw and reveals the heroes drawn. Presses go out
 * through djSignal and closeDrawSignal, and the result comes back through showHero, which uses one
 * clip for a single hero and another for several. Both clips are built on first use and kept, so
 * each reveal has to clear what the last one left. Closing the reveal leads to revealGone, which
 * stops the clip, ends the dealing and shows the menu again.
 */
#include "game/ui/Screen/DianjiangScreen/DianjiangScreen.h"

#include <random>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/ground/KelConstant.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/ViewServices.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Mall.h"
#include "game/model/networkData/UserData.h"
#include "game/ground/Config.h"
#include "game/ground/KelConstant.h"
#include "game/utils/TimeLabel.h"
#include "game/ui/base/ViewPopUp.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
struct RowTexts {
    std::int32_t id;
    const char *tile, *one, *ten;
};
// Looked up by the ID of the shop row; for any other ID setData changes only the prices, the
// guarantee and the countdown.
constexpr RowTexts kRows[] = {
    {1001, "Velmar", "赠送一个Velmar英雄", "赠送十个Velmar英雄"},
    {1002, "Ralthe", "赠送一个Ralthe英雄", "赠送十个Ralthe英雄"},
    {1003, "群雄", "赠送一个群雄英雄", "赠送十个群雄英雄"},
};

// Takes null, so callers need not test for a label the layout does not have.
void setText(rt::TextField* t, const std::string& text) {
    if (t) t->setText(text);
}
void show(rt::DisplayObject* o, bool visible) {
    if (o) o->setVisible(visible);
}
}  // namespace

DianjiangScreen::DianjiangScreen() : BaseScreen(NAME, "ShopScreen") {
    djSignal = creatSignal<const Mall*, std::int32_t, bool>();
    closeDrawSignal = creatSignal<>();
    // Gives a uniform index from 0 to n - 1, so n must be at least 1: for 0 the upper bound would
    // wrap round. The engine sits behind a shared pointer, which lets the lambda advance it and
    // makes copies of pick share one sequence.
    pick = [engine = std::make_shared<std::mt19937>(std::random_device{}())](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(*engine);
    };
}

DianjiangScreen::~DianjiangScreen() = default;

// Finds the first entry of GetCHero that the draw count has not passed, so the entries must stand
// in rising order of count. Only the last four decimal digits of drawCount matter. With an entry
// of count 10 and quality 4, 20007 gives n = 7, hence "3" and the purple text, while 20010 gives
// an empty number and the text for this draw. Past the last entry there is no description.
DianjiangScreen::Guarantee DianjiangScreen::guarantee(std::int32_t drawCount) {
    const std::int32_t n = drawCount % 10000;
    for (const auto& [count, quality] : UserData::GetCHero) {
        const std::string colour = quality == 4 ? "紫色英雄" : "金色英雄";
        if (n < count) return {std::to_string(count - n), "次后必获得" + colour};
        if (n == count) return {"", "本次点将必获得" + colour};
    }
    return {"", std::nullopt};
}

void DianjiangScreen::initialize() {
    BaseScreen::initialize();
    KiroSprite& built = buildLayout(kLayout, "spr_DJselectedNum");
    // A pop-up is centred by its size, known once its group has loaded and it is built.
    const rt::Rectangle b = built.getBounds(this);
    setSize(b.width, b.height);
    if (services() && services()->popUps().isPopUp(this)) services()->popUps().centerPopUp(*this);
    tile_ = find<rt::TextField>("tile");
    tOne_ = find<rt::TextField>("t_one");
    tTen_ = find<rt::TextField>("t_ten");
    tFree_ = find<rt::TextField>("t_free");
    tTimer_ = find<rt::TextField>("t_timer");
    oneIcon_ = find<KiroSprite>("btn_1/icon");
    tenIcon_ = find<KiroSprite>("btn_2/icon");
    if (oneIcon_) {
        oneNum_ = oneIcon_->getTextField("t_num");
        oneDescription_ = oneIcon_->getTextField("t_Description");
        setText(oneIcon_->getTextField("t_Bebris"), "购买一个紫色万能碎片");
    }
    if (tenIcon_) {
        setText(tenIcon_->getTextField("t_Bebris"), "购买一个金色万能碎片");
        setText(tenIcon_->getTextField("t_Description"), "购买必得金色英雄");
    }
    if (auto* b = find<FendraButton>("btn_close")) onTap(b, [this] { closeDrawSignal->dispatch(); });
    // couldFree is read at the press, so a countdown that has ended since the build counts. Ten
    // draws are never offered as free.
    if (auto* b = find<FendraButton>("btn_1")) onTap(b, [this] { djSignal->dispatch(row_, 1, couldFree); });
    if (auto* b = find<FendraButton>("btn_2")) onTap(b, [this] { djSignal->dispatch(row_, 10, false); });
    if (tTimer_) freeTime_ = TimeLabel::add(std::static_pointer_cast<rt::TextField>(tTimer_->self()));
    // The end of the countdown swaps the price and the timer for the free label, the reverse of
    // what freeCountdown sets.
    if (freeTime_) freeDone_ = freeTime_->complete.add([this] {
        couldFree = true;
        show(tFree_, true);
        show(tOne_, false);
        show(tTimer_, false);
    });
}

// A null row is stored too, but leaves the texts, the guarantee and the countdown as they were.
// Ten draws cost exactly ten times the sale price: 280 gives 2800.
void DianjiangScreen::setData(const Mall* row, bool) {
    row_ = row;
    if (!row) return;
    setText(tOne_, std::to_string(row->SalePrice()));
    setText(tTen_, std::to_string(10 * row->SalePrice()));
    for (const auto& r : kRows) {
        if (r.id != row->ID()) continue;
        setText(tile_, r.tile);
        if (oneIcon_) setText(oneIcon_->getTextField("t_hero"), r.one);
        if (tenIcon_) setText(tenIcon_->getTextField("t_hero"), r.ten);
        const std::string id = std::to_string(r.id);
        if (localAsset) {
            if (auto* img = oneIcon_ ? oneIcon_->getImageLoader("img") : nullptr) img->setSource(localAsset->getTexture("dj_one_" + id));
            if (auto* img = tenIcon_ ? tenIcon_->getImageLoader("img") : nullptr) img->setSource(localAsset->getTexture("dj_ten_" + id));
        }
    }
    guaranteeText();
    freeCountdown();
}

void DianjiangScreen::update() {
    guaranteeText();
    freeCountdown();
    if (updateFun) updateFun();
}

// Without an avatar the count is 0, which shows the distance to the first guarantee. When no
// guarantee lies ahead, the number is emptied and the description keeps its last text.
void DianjiangScreen::guaranteeText() {
    setText(oneNum_, "");
    const auto* avatar = userData ? userData->AvatarInfo.get() : nullptr;
    const Guarantee g = guarantee(avatar ? avatar->dwSign : 0);
    setText(oneNum_, g.num);
    if (g.description) setText(oneDescription_, *g.description);
}

void DianjiangScreen::freeCountdown() {
    // The reset comes before endTime: done after it, it would undo a completion raised during that
    // call.
    couldFree = false;
    show(tFree_, false);
    show(tOne_, true);
    show(tTimer_, true);
    const auto* avatar = userData ? userData->AvatarInfo.get() : nullptr;
    if (freeTime_) freeTime_->endTime(avatar ? double(avatar->llFreeHeroDrawoffTimeNext) : 0.0);
}

// Null entries are dropped before counting, so two heroes of which one is null show as a single
// one. Nothing opens when none is left.
void DianjiangScreen::showHero(std::vector<const Hero*> heroes) {
    std::erase(heroes, nullptr);
    if (heroes.size() == 1) showOne(*heroes.front());
    else if (!heroes.empty()) showTen(std::move(heroes));
}

// Gives null if the library or the symbol is missing; the callers then show nothing and try to
// build again on the next draw.
std::shared_ptr<rt::LayoutMovieClip> DianjiangScreen::buildReveal(const char* symbol, bool ten) {
    KiroLibrary* lib = localAsset ? localAsset->getKiro(kLayout) : nullptr;
    auto clip = lib ? lib->buildMovieClip(symbol) : nullptr;
    if (!clip) return nullptr;
    clip->setScaleX(float(KelConstant::StageWidth / 720.0));
    // Every frame is a sprite of its own with its own children, so clipping, touch and buttons are
    // set up on each of them.
    for (int f = 0; f < clip->totalFrames(); ++f) {
        KiroSprite* frame = frameSprite(clip.get(), f);
        if (!frame) continue;
        // Cards dealt or flown in from outside show only on the design surface.
        frame->setClipRect(rt::Rectangle{0, 0, float(Config::stageW), float(Config::stageH)});
        // The backdrop catches every touch.
        if (auto* back = frame->optionalChild<rt::DisplayObject>("back")) back->setTouchable(true);
        if (auto* b = frame->getButton<FendraButton>("btn_close"))
            revealLinks_.push_back(b->onTriggered().add([this, ten] { closeReveal(ten, false); }));
        if (auto* b = frame->getButton<FendraButton>("btn_more"))
            revealLinks_.push_back(b->onTriggered().add([this, ten] { closeReveal(ten, true); }));
    }
    return clip;
}

KiroSprite* DianjiangScreen::revealFrame(rt::LayoutMovieClip* clip) const {
    // A current frame below 0 is taken as frame 0.
    return clip ? frameSprite(clip, std::max(0, clip->currentFrame())) : nullptr;
}

void DianjiangScreen::showReveal(bool ten) {
    auto& up = ten ? tenUp_ : oneUp_;
    // A reveal of the same kind that is still open is closed before its pointer is replaced.
    if (up) up->close();
    up = std::make_shared<ViewPopUp>(ten ? ten_ : one_);
    // Whichever way it goes (its buttons, the end of the session), the menu is back.
    showPopUp(up, [this, ten] { revealGone(ten); }, rt::PopUpManager::defaultNoAlphaOverlayFactory);
    // up refers to the member, so this test notices if revealGone has already reset it. The menu
    // is hidden last, because closing an earlier reveal shows it.
    if (auto* ui = screens(); ui && up) ui->setMainVisible(false);
}

void DianjiangScreen::showOne(const Hero& hero) {
    if (!one_) one_ = buildReveal("mc_ShowHeroScreen", false);
    if (!one_) return;
    // Goes to frame 0 first, because revealFrame returns the current frame and the fields below
    // are filled in that one alone.
    one_->gotoAndStop(0);
    KiroSprite* frame = revealFrame(one_.get());
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    if (frame) {
        if (auto* label = frame->optionalChild<rt::TextField>("label"))
            IntegrateManager::GetClassQualItemName(hero.HeroName(), 0, hero.Qual(), label);
        if (auto* info = frame->optionalChild<rt::DisplayObjectContainer>("heroInfo")) {
            // The clip is reused, so the card of the last draw has to go.
            info->removeChildren();
            if (auto card = IntegrateManager::getHeroCard(hero, 0, 0)) {
                card->setScale(kCardScale);
                info->addChild(card);
            }
        }
        if (auto* star = frame->optionalChild<rt::LayoutMovieClip>("star")) {
            star->gotoAndStop("star1");
            star->play();
            // Plays on from "star1" and stops at the hero's quality.
            const int last = star->frameOfLabel("star" + std::to_string(hero.Qual()));
            star->setLoop(false);
            starLink_ = last >= 0 ? star->onFrame().add([star, last](int f) {
                if (f >= last) star->gotoAndStop(last);
            })
                                  : rt::Connection();
        }
        // Without tables or a matching item the button gets no tip.
        const Item* item = csv ? csv->getAppointData<Item, "ItemID">(CsvValue(hero.ItemID())) : nullptr;
        if (auto* ck = frame->getButton<FendraButton>("btn_ck"); ck && item) ShowTipManager::setItemOne(*ck, item);
    }
    showReveal(false);
    one_->play();
}

void DianjiangScreen::showTen(std::vector<const Hero*> heroes) {
    if (!ten_) ten_ = buildReveal("mc_ShowHerosScreen", true);
    if (!ten_) return;
    ten_->stop();
    ten_->gotoAndStop("start");
    // The pop-up is shown before dealing_ is filled, because closing a reveal still open from the
    // last draw clears that list through revealGone. It also stops the clip, so the start frame is
    // set again afterwards.
    showReveal(true);
    ten_->gotoAndStop("start");
    dealing_ = std::move(heroes);
    dealt_.clear();
    dealNext();
}

// Deals one card per call and is called again by the end of that card's tween, so the cards arrive
// one after another. When no hero is left, or the frame has no holder, it moves the dealt cards to
// the frame "over" and stops there.
void DianjiangScreen::dealNext() {
    if (!ten_) return;
    KiroSprite* frame = revealFrame(ten_.get());
    auto* holder = frame ? frame->optionalChild<rt::DisplayObjectContainer>("herosContain") : nullptr;
    if (dealing_.empty() || !holder) {
        // Each frame has its own holder: the cards go on to the last one.
        const int over = ten_->frameOfLabel("over");
        KiroSprite* last = over >= 0 ? frameSprite(ten_.get(), over) : nullptr;
        auto* to = last ? last->optionalChild<rt::DisplayObjectContainer>("herosContain") : nullptr;
        if (holder && to && to != holder)
            while (holder->numChildren() > 0) to->addChild(holder->getChildAt(0)->self());
        ten_->gotoAndStop("over");
        return;
    }
    // Counted before the hero is removed from the list. With kSlots at 10, ten heroes left give
    // slot 0 and seven give slot 3, while a draw of only six would begin at slot 4.
    const int slot = kSlots - int(dealing_.size());
    // The heroes appear in random order, whatever order they came in. The cap keeps the index
    // inside the list whatever pick returns; without pick the first hero is taken.
    const std::size_t i = std::min(pick ? pick(dealing_.size()) : 0, dealing_.size() - 1);
    const Hero* hero = dealing_[i];
    dealing_.erase(dealing_.begin() + std::ptrdiff_t(i));
    KiroLibrary* lib = localAsset ? localAsset->getKiro(kLayout) : nullptr;
    std::shared_ptr<rt::LayoutMovieClip> card = lib ? lib->buildMovieClip("mc_heroStar") : nullptr;
    if (!card) return;
    card->gotoAndStop(0);
    if (KiroSprite* cardFrame = frameSprite(card.get(), 0))
        if (auto* box = cardFrame->optionalChild<rt::DisplayObjectContainer>("hero"))
            if (auto drawn = IntegrateManager::getHeroCard(*hero, 0, 0)) {
                drawn->setScale(kCardScale);
                box->addChild(drawn);
            }
    card->setPosition(kDealFromX, kDealFromY);
    holder->addChild(card);
    dealt_.push_back(slot);
    rt::TweenManager* tw = tweens();
    // With no tween there is no completion to wait for, so the next card is dealt at once; the
    // recursion is no deeper than the number of heroes.
    if (!tw) return dealNext();
    // Five cards to a row: slot 7 lies in column 2 of row 1, at x = 2 * kSlotW and y = kSlotH.
    const float x = kSlotW * float(slot % 5), y = kSlotH * float(slot / 5);
    // Kept in deals_ so that revealGone can kill a tween under way, whose completion would
    // otherwise deal the next card.
    deals_.push_back(life().to(*tw, *card, kDealMoveSec,
                               {{rt::Prop::X, x}, {rt::Prop::Y, y}, {rt::Prop::ScaleX, kDealtScale}, {rt::Prop::ScaleY, kDealtScale}},
                               rt::TweenOptions().delay(kDealDelaySec).onComplete([this] { dealNext(); })));
}

// The reveal is closed before another draw is asked for, so the listeners of djSignal run after
// the close. They get null in place of a row, with the count of the reveal just closed; only a
// single draw can be passed on as free.
void DianjiangScreen::closeReveal(bool ten, bool more) {
    // The local copy keeps the pop-up alive during its own close, in which revealGone resets the
    // member.
    if (auto up = ten ? tenUp_ : oneUp_) up->close();
    if (more) djSignal->dispatch(nullptr, ten ? 10 : 1, ten ? false : couldFree);
}

void DianjiangScreen::revealGone(bool ten) {
    (ten ? tenUp_ : oneUp_).reset();
    if (auto* ui = screens()) ui->setMainVisible(true);
    auto& clip = ten ? ten_ : one_;
    if (ten) {
        // The dealing ends first: nothing is dealt into an emptied holder.
        for (auto& d : deals_) d.kill();
        deals_.clear();
        dealing_.clear();
        if (ten_)
            for (int f = 0; f < ten_->totalFrames(); ++f)
                if (KiroSprite* frame = frameSprite(ten_.get(), f))
                    if (auto* holder = frame->optionalChild<rt::DisplayObjectContainer>("herosContain")) holder->removeChildren();
    }
    // The clip itself is kept for the next reveal and only stopped.
    if (clip) clip->stop();
}

}  // namespace game
