#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/components/KiroSprite.h"
#include "game/ui/base/BaseUI.h"
#include "runtime/display/Sprite.h"
#include "runtime/signal/Signal.h"

namespace rt {
class Button;
class ScreenNavigator;
}  // namespace rt

namespace game {

class KiroSprite;
class UserData;

// Base of every navigable screen: loads its asset group on its first show, lays its
// content out on a stage of another shape, and carries the close, load and change
// signals and the one-step back link the screen manager keeps.
class BaseScreen : public BaseUI {
public:
    static constexpr const char* LAYOUT_NONE = "layoutNone";
    static constexpr const char* LAYOUT_ALLTOP = "layoutAlltop";
    static constexpr const char* LAYOUT_NORMAL = "layoutNormal";
    // The delay before a screen whose group needs no load goes on.
    static constexpr int kContinueMs = 100;

    using Continuation = std::function<void()>;

    // `name` is the class name; `useAssetName` the group (empty: the class name).
    explicit BaseScreen(std::string name, std::string useAssetName = {});
    ~BaseScreen() override;

    const std::string useAssetName;
    const std::string className;
    const std::string uiname;
    UserData* userData = nullptr;
    const double _autoHeight;

    std::shared_ptr<rt::Signal<>> closeSignal;
    std::shared_ptr<rt::Signal<GameAssetManager*, Continuation>> startLoadSignal;
    std::shared_ptr<rt::Signal<>> changeUISignal;

    // The back link: the id of the screen the back action returns to (empty: none).
    std::string previousScreen;
    bool ifOncePreviousScreen = false;
    bool lockLoaclAssetNotDispose = false;
    std::vector<std::filesystem::path> addAssetArr;

    rt::Sprite& contain() { return *_contain; }
    // The view's buildLayout (BaseUI), with the layout put into the content in `mode`.
    KiroSprite& buildLayout(const std::string& library, const std::string& symbol, const std::string& mode = LAYOUT_NONE);
    // Puts `object` into the content container and moves its children for the mode.
    void addContainChild(const rt::DisplayObjectPtr& object, const std::string& ifAutoLayout = LAYOUT_NONE);
    // The button's trigger raises closeSignal.
    void setCloseBtn(rt::Button& btn);
    // The navigator that shows this screen (its transition start raises changeUISignal).
    void setOwnerNavigator(rt::ScreenNavigator* nav) { navigator_ = nav; }
    rt::ScreenNavigator* ownerNavigator() const { return navigator_; }

    void dispose() override;

protected:
    void initialize() override;
    void addedToStage() override;
    std::string layoutOwner() const override { return className; }
    // The continuation of the first show: the group is ready.
    void initialize_addedToStage();

    std::shared_ptr<rt::Sprite> _contain;

private:
    void continueLater();
    // Marks the frame trace, when there is one, with `what` and the class name.
    void trace(const char* what) const;
    void growAllTop(rt::DisplayObject& o, bool insideNavigator);
    bool containStretched_ = false;
    bool groupRegistered_ = false;
    rt::ScreenNavigator* navigator_ = nullptr;
    rt::Connection pending_;
    rt::Connection removedConn_;
    rt::Connection transitionConn_;
};

}  // namespace game
