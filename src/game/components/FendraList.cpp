/*
 * Turns a layout sprite into a scrolling list. initialization measures the content, remembers the
 * name and kind of its first child as the row template, derives gaps from how the children are
 * spaced, and picks a layout by one letter of the sprite's name. The sample rows are not reused:
 * makeRow builds rows from the library by the remembered name, called through the factory that
 * resetItemRendererFactory installs. drawRowsWith stores a caller's drawing and tap settings, then
 * installs a fresh factory so that rows pick them up.
 */
#include "game/components/FendraList.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/components/FendraItemRenderer.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "runtime/controls/TiledRowsLayout.h"

namespace game {

void FendraList::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) {
    // Kept as a plain pointer and used again by makeRow for later rows, so the library must
    // outlive the list.
    library_ = &library;
    const rt::Rectangle size = content->getBounds(content.get());
    setSize(size.width + 1, size.height + 1);
    rt::DisplayObject* tmpl = content->getChildAt(0);
    float tw = 0, th = 0;
    if (tmpl) {
        if (auto* r = dynamic_cast<FendraItemRenderer*>(tmpl)) {
            templateIsRenderer_ = true;
            templateName_ = r->spriteName();
        } else if (auto* s = dynamic_cast<KiroSprite*>(tmpl)) {
            templateName_ = s->spriteName;
        }
        const rt::Rectangle tb = tmpl->getBounds(content.get());
        tw = tb.width, th = tb.height;
        // The smallest positive distance from the template along each axis is one step.
        float hStep = std::numeric_limits<float>::infinity(), vStep = hStep;
        // The template itself is at distance 0 and is skipped by the > 0 tests. With a 100 wide
        // template at x 0 and siblings at 110 and 220, hStep is 110 and hGap_ becomes 10. With no
        // sibling offset on an axis the step falls to 0, so that gap is minus the template's size.
        for (auto& c : content->children()) {
            const float dx = std::fabs(c->x() - tmpl->x()), dy = std::fabs(c->y() - tmpl->y());
            if (dx > 0 && dx < hStep) hStep = dx;
            if (dy > 0 && dy < vStep) vStep = dy;
        }
        if (!std::isfinite(hStep)) hStep = 0;
        if (!std::isfinite(vStep)) vStep = 0;
        hGap_ = hStep - tw;
        vGap_ = vStep - th;
    }
    const std::string& key = content->spriteName;
    // A key of 19 characters or fewer has no letter; 0 then matches no case and the list's default
    // layout stays.
    letter_ = key.size() > kLayoutLetterIndex ? key[kLayoutLetterIndex] : 0;
    switch (letter_) {
        case 'R':
        case 'T': {
            auto tiles = std::make_shared<rt::TiledRowsLayout>();
            tiles->pagingMode = letter_ == 'R' ? rt::Paging::Horizontal : rt::Paging::Vertical;
            tiles->verticalGap = vGap_;
            tiles->horizontalGap = hGap_;
            tiles->useSquareTiles = false;
            if (letter_ == 'R') {
                tiles->tileHorizontalAlign = rt::HorizontalAlign::Center;
                tiles->horizontalAlign = rt::HorizontalAlign::Center;
            } else {
                tiles->tileVerticalAlign = rt::VerticalAlign::Middle;
                tiles->verticalAlign = rt::VerticalAlign::Middle;
            }
            tiles->manageVisibility = true;
            setLayout(tiles);
            break;
        }
        case 'V': {
            auto v = std::make_shared<rt::VerticalLayout>();
            v->gap = vGap_;
            v->horizontalAlign = rt::HorizontalAlign::Justify;
            v->verticalAlign = rt::VerticalAlign::Top;
            setLayout(v);
            break;
        }
        case 'H': {
            auto h = std::make_shared<rt::HorizontalLayout>();
            h->gap = hGap_;
            h->horizontalAlign = rt::HorizontalAlign::Justify;
            h->verticalAlign = rt::VerticalAlign::Top;
            setLayout(h);
            break;
        }
        default: break;  // the list's own default layout
    }
    resetItemRendererFactory();
    // An empty collection rather than none, because testDataLength() dereferences the provider.
    setDataProvider(std::make_shared<rt::ListCollection>());
    content->removeFromParent();
}

void FendraList::resetItemRendererFactory() {
    // The lambda reads the list's fields when a row is made, not when the factory is installed.
    setItemRendererFactory([this] { return makeRow(); });
}

void FendraList::drawRowsWith(IconFactory icon, RowTap tap) {
    labelFactory = [](const std::any&) { return std::string(); };
    iconFactory = std::move(icon);
    // Buttons gives touchable icons and no selection, Row the reverse, ButtonsAndRow both.
    iconTouchable = tap != RowTap::Row;
    setSelectable(tap != RowTap::Buttons);
    resetItemRendererFactory();
}

void FendraList::drawRowsWith(PlainIconFactory icon, RowTap tap) {
    drawRowsWith([icon = std::move(icon)](const std::any& data, const std::string& symbol,
                                          rt::ConnectionBag&) { return icon(data, symbol); },
                 tap);
}

std::shared_ptr<rt::DefaultListItemRenderer> FendraList::makeRow() {
    std::shared_ptr<rt::DefaultListItemRenderer> row;
    // A renderer template is built as a component and given the list's factories. If that build
    // yields no FendraItemRenderer, or the template is a plain sprite, a default row is made with
    // the named sprite as skin. Before initialization there is no library, so the row has no skin.
    if (templateIsRenderer_ && library_) {
        auto r = std::dynamic_pointer_cast<FendraItemRenderer>(library_->buildComponent(templateName_));
        if (r) {
            if (iconFactory) r->iconFactory = iconFactory;
            if (labelFactory) r->setLabelFunction(labelFactory);
            row = r;
        }
    }
    if (!row) {
        row = std::make_shared<rt::DefaultListItemRenderer>();
        if (library_ && !templateName_.empty()) row->setDefaultSkin(library_->buildSprite(templateName_));
    }
    row->setIconPosition(iconPosition);
    row->setIconTouchable(iconTouchable);
    return row;
}

EditableProperties FendraList::editableProperties() const {
    return {{"testDataLength", testDataLength()}, {"snapToPages", snapToPages()}};
}

void FendraList::setEditableProperties(const EditableProperties& v) {
    // testDataLength is read-only: setting it does nothing.
    if (auto it = v.find("snapToPages"); it != v.end() && it->second.is_boolean()) setSnapToPages(it->second.get<bool>());
}

}  // namespace game
