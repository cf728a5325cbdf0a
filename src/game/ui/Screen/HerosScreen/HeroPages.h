#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/signal/Connection.h"

namespace rt {
class ListCollection;
}

namespace game {

class FendraList;
class HeroFightInfo;
class KiroSprite;

// The page list and the icon strip of the line-up and comparison screens: one collection
// of heroes for both, the page list following a strip selection (0.2 s) and the strip
// following a page the player scrolled to.
class HeroPages {
public:
    using HeroPtr = std::shared_ptr<HeroFightInfo>;
    using Draw = std::function<rt::DisplayObjectPtr(const HeroPtr&)>;
    // A page's drawing; its taps go into `taps`, which the page's row owns.
    using DrawPage = std::function<rt::DisplayObjectPtr(const HeroPtr&, rt::ConnectionBag& taps)>;
    static constexpr double kScrollSec = 0.2;

    HeroPages();

    // Wires both lists; `selected` hears every strip selection of a hero.
    void bind(FendraList* pages, FendraList* strip, DrawPage page, Draw entry, std::function<void(const HeroPtr&)> selected,
              rt::ConnectionBag& listeners);
    // The heroes shown, every page and entry drawn again, `index` selected (0 when out of range).
    void fill(std::vector<HeroPtr> heroes, int index);
    void select(int index, bool scrollStrip = false);
    // The entry of the hero `is` finds; false (nothing changed) without one.
    bool selectWhere(const std::function<bool(const HeroFightInfo&)>& is);

    HeroPtr selected() const;
    int selectedIndex() const;
    int length() const;
    KiroSprite* page(int index) const;
    FendraList* pages() const { return pages_; }
    FendraList* strip() const { return strip_; }

private:
    void stripChanged();
    void pagesScrolled();

    FendraList* pages_ = nullptr;
    FendraList* strip_ = nullptr;
    std::shared_ptr<rt::ListCollection> data_;
    std::function<void(const HeroPtr&)> selected_;
};

}  // namespace game
