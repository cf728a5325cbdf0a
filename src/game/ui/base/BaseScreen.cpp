/*
 * Takes a screen from its arrival on the stage to a built layout. addedToStage decides whether
 * assets must be loaded; it then goes on through startLoadSignal, after a short delay or at once,
 * and these paths meet in initialize_addedToStage. Content lives in _contain, which is moved down
 * by half of _autoHeight, the height difference that the layout modes then spread over the
 * children. pending_ holds the delayed continuation and is cleared when the screen leaves the
 * stage, is shown again or is disposed. dispose gives back the asset group that addedToStage
 * registered.
 */
#include "game/ui/base/BaseScreen.h"

#include "game/components/KiroSprite.h"
#include "game/ground/Config.h"
#include "game/ground/FileManager.h"
#include "game/ground/KelConstant.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/LocalAssetManager.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/ChildPath.h"
#include "runtime/controls/List.h"
#include "runtime/controls/ListLayout.h"
#include "runtime/controls/Panel.h"
#include "runtime/controls/Scale9Image.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/log/Log.h"
#include "runtime/loop/FrameTrace.h"
#include "runtime/loop/Loop.h"
#include "runtime/storage/FileSystem.h"

namespace game {

namespace {
constexpr float kMiddle = 640;  // half the design height
}

// uiname is built from the members, not the parameters, which have been moved from by then; this
// relies on useAssetName and className being declared before it.
BaseScreen::BaseScreen(std::string name, std::string useAsset)
    : useAssetName(std::move(useAsset)), className(std::move(name)),
      uiname(useAssetName.empty() ? className : useAssetName),
      _autoHeight(KelConstant::StageHeight - Config::stageH), _contain(std::make_shared<rt::Sprite>()) {
    closeSignal = creatSignal<>();
    startLoadSignal = creatSignal<GameAssetManager*, Continuation>();
    changeUISignal = creatSignal<>();
    life().setOwner(className);
    // A kept screen that leaves before its continuation runs would build itself off the
    // stage; its next show starts a continuation of its own.
    removedConn_ = onRemovedFromStage().add([this] { pending_ = {}; });
}

BaseScreen::~BaseScreen() = default;

// With no loop to time the delay, the screen goes on at once.
void BaseScreen::continueLater() {
    if (!loop()) return initialize_addedToStage();
    pending_ = loop()->setTimeout(kContinueMs, [this] { initialize_addedToStage(); });
}

void BaseScreen::addedToStage() {
    trace("enter ");
    // A new show replaces any continuation still pending (leaving the stage cancels it).
    pending_ = {};
    // A kept screen that is shown again skips the loading but still waits kContinueMs.
    if (isInitialized()) return continueLater();
    // Read before getLoaclAsset asks for the group, so it tells whether the group was there
    // beforehand.
    const bool exists = LocalAssetManager::hasLoaclAsset(uiname);
    if (!exists) {
        // A group that ships no folder has nothing to load; treating it as a failed load
        // would send the player back and forth between screens that all lack one.
        if (!rt::FileSystem::isDirectory(FileManager::getFile(Config::UiPath() + uiname))) {
            rt::log("assets", "screen group " + uiname + " has no folder; " + className + " goes on without it");
            return continueLater();
        }
    }
    localAsset = LocalAssetManager::getLoaclAsset(uiname, className);
    groupRegistered_ = localAsset != nullptr;
    if (!localAsset) return continueLater();
    localAsset->setRoot(assetManager);
    // A group already present needs a load only when extra files were asked for.
    if (exists && addAssetArr.empty()) return continueLater();
    // A screen's own folder is optional: most screens bring nothing beside their group.
    if (!exists && className != uiname) {
        auto own = FileManager::getFile(Config::UiPath() + className);
        if (rt::FileSystem::isDirectory(own)) localAsset->enqueue(own);
    }
    for (auto& f : addAssetArr) localAsset->enqueue(FileManager::getFile(f.string()));
    if (localAsset->numQueuedAssets() > 0) {
        trace("loading ");
        startLoadSignal->dispatch(localAsset, [this] { initialize_addedToStage(); });
        return;
    }
    // Reached with nothing queued: a group that was present goes on directly, a new one after the
    // delay.
    if (exists)
        initialize_addedToStage();
    else
        continueLater();
}

void BaseScreen::initialize_addedToStage() {
    pending_ = {};
    // The load's continuation is not held by pending_, so clearing that does not stop it; a
    // disposed screen must not be built.
    if (isDisposed()) return;
    // The extra files count for one show; left in, they would be queued again.
    addAssetArr.clear();
    if (_contain->parent() != this) addChildAt(_contain, 0);
    // Index 0 keeps the content behind the screen's other children.
    setChildIndex(_contain.get(), 0);
    initializeOnce();
    _contain->setY(float(_autoHeight / 2));
    trace("shown ");
}

void BaseScreen::trace(const char* what) const {
    if (rt::Loop* l = loop(); l && l->trace()) l->trace()->mark(what + className);
}

void BaseScreen::initialize() {
    BaseUI::initialize();
    addChildAt(_contain, 0);
    // The navigator must be set before this runs, or changeUISignal is never wired to it. The
    // signal goes out only if this screen is the active one when a transition starts.
    if (navigator_) {
        transitionConn_ = navigator_->onTransitionStart().add([this] {
            if (navigator_->activeScreen() == this) changeUISignal->dispatch();
        });
    }
}

void BaseScreen::addContainChild(const rt::DisplayObjectPtr& object, const std::string& mode) {
    if (!object) return;
    _contain->addChild(object);
    // The factor multiplies the current scale, so it may be applied once only: at StageWidth 1440
    // a second call would turn 2 into 4.
    if (!containStretched_) {
        containStretched_ = true;
        _contain->setScaleX(float(_contain->scaleX() * KelConstant::StageWidth / 720.0));
    }
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(object.get());
    if (mode == LAYOUT_NONE || !box) return;
    const float half = float(_autoHeight / 2);
    for (const auto& child : box->children()) {
        rt::Rectangle b = child->getBounds(box);
        // With _autoHeight 160 the container sits 80 lower. A child wholly above 640 moves up 80
        // and keeps its place, one wholly below moves down 80 and ends 160 lower, and one touching
        // or crossing the line just follows the container.
        if (mode == LAYOUT_NORMAL) {
            if (b.y + b.height < kMiddle)
                child->setY(child->y() - half);
            else if (b.y > kMiddle)
                child->setY(child->y() + half);
        } else if (mode == LAYOUT_ALLTOP) {
            // Moving up by half cancels the container's offset, so the whole extra height lies
            // below and growAllTop can fill it.
            child->setY(child->y() - half);
            growAllTop(*child, false);
        }
    }
}

KiroSprite& BaseScreen::buildLayout(const std::string& library, const std::string& symbol, const std::string& mode) {
    KiroSprite& built = adoptLayout(layoutSprite(library, symbol));
    addContainChild(built.self(), mode);
    return built;
}

// Vertical lists and panels take the extra height; inside a sub-navigator every
// container is searched, and a 9-slice image across the middle line stretches too.
void BaseScreen::growAllTop(rt::DisplayObject& o, bool insideNavigator) {
    const float extra = float(_autoHeight);
    if (auto* list = dynamic_cast<rt::List*>(&o)) {
        // Horizontal lists keep their size. Either way the search ends here and does not enter the
        // rows.
        if (!dynamic_cast<rt::HorizontalLayout*>(list->layout())) list->setSize(list->actualWidth(), list->actualHeight() + extra);
        return;
    }
    // Inside a navigator a panel is not resized itself; the container search below goes through
    // its children instead.
    if (!insideNavigator) {
        if (auto* panel = dynamic_cast<rt::Panel*>(&o)) {
            panel->setSize(panel->actualWidth(), panel->actualHeight() + extra);
            return;
        }
    }
    if (auto* s9 = dynamic_cast<rt::Scale9Image*>(&o)) {
        // Bounds are in the parent's coordinates, and a direct child of the layout has already
        // moved up: with _autoHeight 160, an image at 600 to 700 is tested at 520 to 620 and does
        // not stretch.
        rt::Rectangle b = s9->getBounds(s9->parent());
        if (b.y < kMiddle && b.y + b.height > kMiddle) s9->setSize(s9->quadWidth(), s9->quadHeight() + extra);
        return;
    }
    auto* nav = dynamic_cast<rt::ScreenNavigator*>(&o);
    // Outside a navigator a plain container is left alone, so only the layout's direct children
    // are considered there.
    if (!nav && !insideNavigator) return;
    if (nav) {
        for (const auto& id : nav->screenIds())
            if (auto* screen = nav->getScreen(id)) growAllTop(*screen, true);
        if (auto* active = nav->activeScreen()) growAllTop(*active, true);
        return;
    }
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children()) growAllTop(*child, true);
}

void BaseScreen::setCloseBtn(rt::Button& btn) {
    onTap(&btn, [this] { closeSignal->dispatch(); });
}

void BaseScreen::dispose() {
    pending_ = {};
    removedConn_ = {};
    transitionConn_ = {};
    releaseLayout();
    // The group is given back under the same two names it was requested with, and only if that
    // request succeeded; lockLoaclAssetNotDispose leaves it registered.
    if (!lockLoaclAssetNotDispose && groupRegistered_) LocalAssetManager::distoryLoaclAsset(uiname, className);
    // Cleared so that a repeated dispose does not give the group back twice.
    groupRegistered_ = false;
    BaseUI::dispose();
}

}  // namespace game
