#include "game/ui/PopScreen/LoadingScreen.h"

#include "game/ground/Config.h"
#include "game/ground/KelConstant.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/loop/Loop.h"

namespace game {

namespace {
std::shared_ptr<rt::Image> image(GameAssetManager* assets, const char* name) {
    auto img = std::make_shared<rt::Image>(assets ? assets->getTexture(name) : rt::Texture());
    img->readjustSize();
    img->setName(name);
    return img;
}
}  // namespace

LoadingScreen::LoadingScreen() { life().setOwner("LoadingScreen"); }

LoadingScreen::~LoadingScreen() {
    if (loading_) Config::isLoad() = false;
}

void LoadingScreen::initialize() {
    BaseUI::initialize();
    bg_ = image(assetManager, "img_loadBg");
    grey_ = image(assetManager, "img_loading_grey");
    fill_ = image(assetManager, "img_loading");
    addChild(bg_);
    addChild(grey_);
    addChild(fill_);
    bg_->setScaleX(float(bg_->scaleX() * KelConstant::StageWidth / Config::stageW));
    rt::Rectangle b = bg_->getBounds(this);
    grey_->setPosition(b.x + (b.width - grey_->width()) / 2, b.y + (b.height - grey_->height()) / 2);
    fill_->setPosition(grey_->x() + kFillX, grey_->y() + kFillY);
    fill_->setScaleX(0);
    setSize(float(KelConstant::StageWidth), float(KelConstant::StageHeight));
}

void LoadingScreen::startLoading(GameAssetManager* assets, std::function<void()> onComplete,
                                 std::function<void()> onError) {
    Config::isLoad() = true;
    loading_ = true;
    onComplete_ = std::move(onComplete);
    if (!assets) return;
    // The caller first; both go with the pop-up (the error handler may take it away).
    errors_ += assets->loadErrorSignal.addOnce([onError] {
        if (onError) onError();
    });
    errors_ += assets->loadErrorSignal.addOnce([this] {
        if (loading_) end();
    });
    auto start = [this, assets] {
        assets->loadQueue(life().bind([this](double r) { progress(r); }, "a load's progress"));
    };
    rt::Loop* l = loop();
    if (!l) return start();
    // The pop-up is drawn before the first files are read: reading them can take a turn
    // long enough that a tap would otherwise seem to do nothing. The stage draws first
    // (its listener is older), then this starts the load on the next turn.
    start_ = l->onRender([this, l, start] {
        start_.disconnect();
        l->post(life().bind(start, "a load's start"));
    });
}

void LoadingScreen::progress(double r) {
    if (!loading_) return;  // ended by an error: the rest of the load is not ours
    if (fill_) fill_->setScaleX(float(r));
    if (r < 1) return;
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
    end();
}

// Whichever way the load ended: the flag, the listeners and the pop-up go.
void LoadingScreen::end() {
    auto keep = self();
    loading_ = false;
    Config::isLoad() = false;
    errors_.clear();
    start_.disconnect();
    onComplete_ = nullptr;
    dispose();  // leaving its parent takes it off the pop-up layer
}

}  // namespace game
