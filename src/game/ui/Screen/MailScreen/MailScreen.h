#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/network/packets/classes/SMailInfoToClient.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class ListCollection;
}

namespace game {

class FendraList;

// The mail list: "spr_MailListScreen" of the library "List" (group "ChooseScreen") with the
// list "list" and the back button "Btn_fanhui". Each row ("tile", "time", "contain",
// "btn_get") shows "系统邮件", the local creation date, the text with its attachments, and
// a claim button that raises useSignal with the mail's key. It returns to the screen it was
// first opened from.
class MailScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "MailScreen";
    static constexpr const char* kLayout = "List";
    static constexpr const char* kTitle = "系统邮件";
    static constexpr const char* kAttachments = " 附件内容：";
    using Mails = std::vector<std::shared_ptr<SMailInfoToClient>>;
    // An item's name by its id; none when the table has no row.
    using ItemName = std::function<std::optional<std::string>(std::int32_t)>;

    MailScreen();

    std::shared_ptr<rt::Signal<std::int32_t>> useSignal;

    // The list shows a copy of `mails`, every row drawn anew.
    void setCollection(const Mails& mails);
    FendraList* list() const { return list_; }
    // The date field's text: local year.month.day of the creation time, no leading zeros.
    static std::string dateText(std::int32_t createTime);
    // The text field's: the mail's text, " 附件内容：", then name "x" count of each attachment
    // whose item has a name, with no separator.
    static std::string contentText(const SMailInfoToClient& mail, const ItemName& name);

protected:
    void initialize() override;

private:
    rt::DisplayObjectPtr drawRow(const SMailInfoToClient& mail, const std::string& symbol, rt::ConnectionBag& taps);
    FendraList* list_ = nullptr;
    std::shared_ptr<rt::ListCollection> rows_;
};

}  // namespace game
