/*
 * Lists the player's mails and reports a tap on a row's claim button by the mail's key. The
 * constructor creates rows_, setCollection fills it, and initialize gives the same collection to
 * the list, so mails may be set before or after the layout is built. Each row is drawn from its
 * own copy of a mail, with item names looked up in the Item table at that moment.
 */
#include "game/ui/Screen/MailScreen/MailScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Item.h"
#include "game/utils/StringUtils.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

MailScreen::MailScreen() : BaseScreen(NAME, "ChooseScreen"), rows_(std::make_shared<rt::ListCollection>()) {
    ifOncePreviousScreen = true;
    useSignal = creatSignal<std::int32_t>();
}

void MailScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_MailListScreen");
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
    list_ = find<FendraList>("list");
    if (!list_) return;
    // The claim button in each row takes its own taps.
    list_->drawRowsWith(
        [this](const std::any& data, const std::string& symbol, rt::ConnectionBag& taps) -> rt::DisplayObjectPtr {
            // The cast needs the exact shared_ptr type that setCollection stores.
            const auto* mail = std::any_cast<std::shared_ptr<SMailInfoToClient>>(&data);
            return mail && *mail ? drawRow(**mail, symbol, taps) : nullptr;
        },
        FendraList::RowTap::ButtonsAndRow);
    list_->setDataProvider(rows_);
}

void MailScreen::setCollection(const Mails& mails) {
    std::vector<std::any> copy;
    copy.reserve(mails.size());
    // The mails themselves are copied, not just their pointers, so later changes to the caller's
    // objects do not reach the rows. Null entries are skipped.
    for (const auto& m : mails)
        if (m) copy.emplace_back(std::make_shared<SMailInfoToClient>(*m));
    rows_->setItems(std::move(copy));
}

// The time comes in seconds and is formatted from milliseconds. The product is made in double
// because it would not fit 32 bits.
std::string MailScreen::dateText(std::int32_t createTime) { return StringUtils::formatDay(double(createTime) * 1000.0); }

// Text "Hi" with two Sword and five Potion gives "Hi 附件内容：Swordx2Potionx5". The heading stays even
// without attachments, and an empty `name` function leaves all of them out.
std::string MailScreen::contentText(const SMailInfoToClient& mail, const ItemName& name) {
    std::string text = mail.szTextFile + kAttachments;
    for (const auto& a : mail.listAccessories)
        if (auto n = name ? name(a.dwAccessoriesID) : std::nullopt)
            text += *n + "x" + std::to_string(a.dwAccessoriesNum);
    return text;
}

rt::DisplayObjectPtr MailScreen::drawRow(const SMailInfoToClient& mail, const std::string& symbol, rt::ConnectionBag& taps) {
    auto row = layoutSprite(kLayout, symbol);
    // The screen's own asset manager goes first, then the one of the UI manager. With neither, the
    // row is still drawn, without attachment names.
    GameAssetManager* assets = assetManager ? assetManager : screens() ? screens()->assetManager() : nullptr;
    const CsvManager* csv = assets ? &assets->csvManager() : nullptr;
    auto itemName = [csv](std::int32_t id) -> std::optional<std::string> {
        const Item* item = csv ? csv->getAppointData<Item, "ItemID">(CsvValue(id)) : nullptr;
        if (!item) return std::nullopt;
        return std::string(item->Name());
    };
    // The texts are plain: nothing a mail holds is read as markup.
    if (auto* t = row->getTextField("tile")) t->setText(kTitle);
    if (auto* t = row->getTextField("time")) t->setText(dateText(mail.dwCreateTime));
    if (auto* t = row->getTextField("contain")) t->setText(contentText(mail, itemName));
    if (auto* get = row->getButton("btn_get")) {
        // The key is copied because the tap comes after this call, when the reference to the mail
        // may no longer hold.
        const std::int32_t key = mail.dwKey;
        taps.add(get->onTriggered().add([this, key] { useSignal->dispatch(key); }));
    }
    return row;
}

}  // namespace game
