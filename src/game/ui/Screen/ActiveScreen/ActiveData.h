#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace game {

class BaseScreen;
class Operation;

// One page of the activity hub: its strip caption and icon, the page screen (made with
// the record) and its place in the order.
struct ActiveData {
    std::string name;
    std::string screenClass;  // the page screen's id
    std::string iconName;
    std::shared_ptr<BaseScreen> screen;
    std::int32_t Sequence = 0;
    const Operation* operaiton = nullptr;  // an exchange page's activity

    template <class Page>
    static std::shared_ptr<ActiveData> of(std::string name, std::string icon, std::int32_t sequence) {
        auto d = std::make_shared<ActiveData>();
        d->name = std::move(name);
        d->screenClass = Page::NAME;
        d->iconName = std::move(icon);
        d->screen = std::make_shared<Page>();
        d->Sequence = sequence;
        return d;
    }
};

}  // namespace game
