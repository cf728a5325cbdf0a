#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/Screen/ShopScreen/StrangeShop.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class LayoutMovieClip;
class ListCollection;
class TextField;
}  // namespace rt

namespace game {

class FendraList;
class TimeLabel;

// What the two strange-shop screens share ("spr_happyShopScreen" of the library
// "happyShop", group "HappyShopScreen"): the entry list with "Btn_goumai" rows, the
// refresh button "Btn_shuaxin", the token count, the refresh countdown and "Btn_close".
class HappyShopView : public BaseScreen {
public:
    static constexpr const char* kGroup = "HappyShopScreen";
    static constexpr const char* kLayout = "happyShop";

    explicit HappyShopView(std::string name);
    ~HappyShopView() override;

    std::shared_ptr<rt::Signal<StrangeShop::Entry, std::int32_t>> buySignal;
    std::shared_ptr<rt::Signal<>> refreshSignal;

    // Sets the token count and the entries; `keepScroll` restores the list's position.
    void setCollection(std::vector<StrangeShop::Entry> list, bool keepScroll = false);

    std::shared_ptr<TimeLabel> timeLabelCtrl;
    const std::vector<StrangeShop::Entry>& entries() const { return entries_; }
    FendraList* list() const { return list_; }
    rt::TextField* refreshLabel() const { return tokens_; }

protected:
    void initialize() override;
    virtual StrangeShop::Look look() const = 0;

private:
    rt::DisplayObjectPtr drawRow(std::size_t position, const std::string& symbol, rt::ConnectionBag& taps);

    FendraList* list_ = nullptr;
    rt::TextField* tokens_ = nullptr;
    std::vector<StrangeShop::Entry> entries_;
    std::shared_ptr<rt::ListCollection> data_;
};

}  // namespace game
