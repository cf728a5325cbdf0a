#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/Screen/ActiveScreen/ActiveData.h"
#include "game/ui/base/BaseScreen.h"

namespace rt {
class ListCollection;
class TextField;
}  // namespace rt

namespace game {

class FendraList;

// The activity hub ("spr_activeScreen" of the library "Active"): the page list "list"
// pages sideways through the activity pages, each page showing its own screen; the strip
// "littlelist" (rows "icon", "label", glow "pd") picks a page and follows the paging; the
// bar shows diamonds, coins and prestige ("label_gold", "label_money", "label_gift").
class ActiveScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "ActiveScreen";
    static constexpr const char* kLayout = "Active";
    static constexpr double kScrollSec = 0.2;
    static constexpr float kPageWidth = 720;  // the design width
    using Pages = std::vector<std::shared_ptr<ActiveData>>;

    ActiveScreen();

    // The pages made once with the hub: the card flip and the buy-gold page.
    const Pages& activeListData() const { return fixed_; }
    // Scrolls at once to the first page of that screen id, or of that operation id; with
    // none the list stays where it is. One asked for on a show before its pages are built
    // is kept for that build (replayGoto).
    void gotoScreen(const std::string& screenClass);
    void gotoScreenByOperaitonID(std::int32_t operaitonID);
    // The go-to kept for this show's build, if any, run once; dropGoto forgets it.
    void replayGoto();
    void dropGoto() { pendingGoto_ = nullptr; }
    // A show ends: the next one's go-to waits for its build again.
    void endShow() { builtThisShow_ = false; }
    // One ordered list into the page list and the strip.
    void setCollection(Pages pages);
    const Pages& pages() const { return pages_; }
    // The currency bar and every strip row (their glows) drawn again; nothing before the build.
    void updateInfo();

    // 100000 and more: the ten-thousands and "万"; less: plain decimal.
    static std::string amountText(std::int64_t value);
    // Whether a strip row of that page glows, by the hour (local, of the server clock), the
    // stamina gift's flag, and the gold fortune's uses left.
    static bool glows(const std::string& screenClass, int hour, std::int32_t addPowerActive, std::int32_t luckyLeft);

    FendraList* pageList() const { return list_; }
    FendraList* strip() const { return strip_; }

protected:
    void initialize() override;

private:
    rt::DisplayObjectPtr drawPage(const std::any& data);
    rt::DisplayObjectPtr drawRow(const std::any& data, const std::string& symbol);
    void scrollTo(int index, double seconds);
    void followPaging();

    Pages fixed_, pages_;
    FendraList* list_ = nullptr;
    FendraList* strip_ = nullptr;
    rt::TextField* gold_ = nullptr;
    rt::TextField* money_ = nullptr;
    rt::TextField* gift_ = nullptr;
    bool following_ = false;
    bool builtThisShow_ = false;
    std::function<void()> pendingGoto_;
};

}  // namespace game
