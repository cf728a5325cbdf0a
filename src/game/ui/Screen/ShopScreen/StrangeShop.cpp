/*
 * Holds the logic the strange shops share: joining the server's entries with the local tables,
 * reading their prices, checking the player's funds and filling a row. Entries come from the
 * function of that name and keep the server's order, and drawRow later takes one entry at a time
 * together with the caller's Look. Prices stay text in the entry and are split by price where
 * needed. There is no state between calls.
 */
#include "game/ui/Screen/ShopScreen/StrangeShop.h"

#include <charconv>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/ItemShop.h"
#include "game/model/csvData/PrestigeShop.h"
#include "game/model/networkData/UserData.h"
#include "runtime/display/QuadBatch.h"
#include "runtime/display/TextField.h"

namespace game::StrangeShop {

namespace {
// Currencies are named by item ID, so the same number picks both the player's balance and the
// currency icon.
constexpr std::int32_t kCoins = 90001, kDiamonds = 90002, kPrestigeItem = 90003;

// Both shop tables offer the same columns, so one template serves them. When the row is missing
// the entry keeps its defaults: known false, item 0 and an empty price.
template <class Row>
void fill(const CsvManager* csv, std::int32_t id, Entry& e) {
    const Row* row = csv ? csv->getAppointData<Row, "ID">(CsvValue(id)) : nullptr;
    if (!row) return;
    e.known = true;
    e.itemID = row->ItemID();
    e.salePrice = std::string(row->SalePrice());
}

// Reads the leading digits and never throws: "12abc" gives 12, while empty text, text without a
// leading number or a value too large for 32 bits gives 0.
std::int32_t number(std::string_view text) {
    std::int32_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}
}  // namespace

std::vector<Entry> entries(const CsvManager* csv, const SStrangeShopInfoToClient& info, bool prestige) {
    std::vector<Entry> out;
    out.reserve(info.listStrangeShopID.size());
    for (std::size_t i = 0; i < info.listStrangeShopID.size(); ++i) {
        Entry e;
        e.id = info.listStrangeShopID[i];
        // The two lists are matched by position. If the count list is shorter, the remaining
        // entries get 0, which later disables their buy buttons.
        e.count = i < info.listItemNum.size() ? info.listItemNum[i] : 0;
        if (prestige) fill<PrestigeShop>(csv, e.id, e);
        else fill<ItemShop>(csv, e.id, e);
        out.push_back(std::move(e));
    }
    return out;
}

// "90001~500" becomes currency 90001 and amount 500. Without a "~" the whole text is read as the
// currency and the amount is 0.
Price price(std::string_view salePrice) {
    const auto cut = salePrice.find('~');
    if (cut == std::string_view::npos) return {number(salePrice), 0};
    return {number(salePrice.substr(0, cut)), number(salePrice.substr(cut + 1))};
}

// Missing account or avatar data counts as owning 0, so any positive price in a checked currency
// is refused. Owning exactly the amount is enough. `toast` may be empty; the result is the same
// without it.
bool affordable(const UserData& user, const Price& p, const std::function<void(const std::string&)>& toast) {
    std::int32_t owned = 0;
    const char* shortText = nullptr;
    if (p.currency == kCoins) owned = user.AvatarInfo ? user.AvatarInfo->dwMoney : 0, shortText = "您的金币不足！";
    else if (p.currency == kDiamonds) owned = user.AccountInfo ? user.AccountInfo->dwGold : 0, shortText = "您的钻石不足！";
    else if (p.currency == kPrestigeItem) owned = user.AvatarInfo ? user.AvatarInfo->dwPrestige : 0, shortText = "您的声望不足！";
    else return true;
    if (owned >= p.amount) return true;
    if (toast) toast(shortText);
    return false;
}

rt::Connection drawRow(KiroSprite& row, const Entry& e, const Look& look, const CsvManager* csv, GameAssetManager* assets,
                       std::function<void()> buy) {
    // Null when the shop row or the item itself is missing. The row is still drawn, with the
    // entry's ID as its name, no icon and a disabled button.
    const Item* item = e.known && csv ? csv->getAppointData<Item, "ItemID">(CsvValue(e.itemID)) : nullptr;
    auto* name = row.optionalChild<rt::TextField>("label_name");
    if (auto* icon = row.optionalChild<rt::DisplayObjectContainer>("icon")) {
        icon->removeChildren();
        if (item) {
            auto easy = IntegrateManager::getEasyIcon(item);
            icon->addChild(easy);
            ShowTipManager::setItem(*icon, item);
        }
    }
    if (name) {
        if (!item) name->setText(std::to_string(e.id));
        else if (look.qualityName) IntegrateManager::GetClassQualItemName(item->Name(), 0, item->Qual(), name);
        else name->setText(std::string(item->Name()));
    }
    if (auto* limit = row.optionalChild<rt::TextField>("label_limit"))
        limit->setText("可购买次数:" + std::to_string(e.count));
    // Only items whose ID begins with the digit 3 show a description; the label is cleared for the
    // rest.
    if (auto* describe = row.optionalChild<rt::TextField>("label_describe"))
        describe->setText(item && std::to_string(e.itemID).starts_with("3") ? std::string(item->Describe()) : std::string());
    const Price p = price(e.salePrice);
    if (auto* money = row.optionalChild<rt::TextField>("label_money")) {
        // The amount is shown as the table writes it, not as the parsed number, and stays blank
        // when there is no "~".
        const auto cut = e.salePrice.find('~');
        money->setText(cut == std::string::npos ? std::string() : e.salePrice.substr(cut + 1));
    }
    if (auto* huobi = row.getImageLoader("huobi")) {
        const Item* currency = csv && e.known ? csv->getAppointData<Item, "ItemID">(CsvValue(p.currency)) : nullptr;
        huobi->setSize(look.iconLimit, look.iconLimit);
        if (currency && assets) huobi->setSource(assets->getTexture(std::string(currency->ItemIcon())));
        else huobi->clearSource();
    }
    auto* button = row.getButton<FendraButton>(look.buyButton);
    // Without the button `buy` is dropped and the caller receives an empty connection.
    if (!button) return {};
    button->setEnabled(item && e.count > 0);
    return button->onTriggered().add(std::move(buy));
}

}  // namespace game::StrangeShop
