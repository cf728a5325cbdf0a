#include "game/ui/base/FirstLoadLayout.h"

#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/shell/Config.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Control.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {

void add(KiroSprite& s, rt::DisplayObjectPtr o, const std::string& name, float x, float y) {
    o->setName(name);
    o->setPosition(x, y);
    s.addChild(std::move(o));
}
void back(KiroSprite& s, float w, float h, std::uint32_t color) { add(s, std::make_shared<rt::Quad>(w, h, color), "bg", 0, 0); }
void text(KiroSprite& s, const std::string& name, float x, float y, float w, float h, int size, std::uint32_t color,
          rt::HAlign align = rt::HAlign::Center) {
    auto t = std::make_shared<rt::TextField>(w, h, "", Config::fontName, size, color);
    t->setHAlign(align);
    add(s, t, name, x, y);
}
// Placed by its centre, as layout buttons are.
void button(KiroSprite& s, const std::string& name, float cx, float cy) {
    auto b = std::make_shared<rt::Button>();
    b->setDefaultSkin(std::make_shared<rt::Quad>(160, 60, 0x3a6ea5));
    b->setLabelFactory([] {
        auto t = std::make_shared<rt::TextField>(160, 60, "", Config::fontName, 26, 0xffffff);
        t->setHAlign(rt::HAlign::Center);
        t->setVAlign(rt::VAlign::Center);
        return t;
    });
    b->setSize(160, 60);
    b->setPivotX(80);
    b->setPivotY(30);
    add(s, b, name, cx, cy);
}

}  // namespace

std::shared_ptr<KiroSprite> FirstLoadLayout::build(GameAssetManager* assets, const std::string& symbol) {
    if (assets)
        if (KiroLibrary* lib = assets->getKiro(kLibrary); lib && lib->hasSymbol(symbol)) return lib->buildSprite(symbol);
    return standIn(symbol);
}

std::shared_ptr<KiroSprite> FirstLoadLayout::buildInto(rt::Control& view, GameAssetManager* assets,
                                                       const std::string& symbol) {
    auto spr = build(assets, symbol);
    view.addChild(spr);
    rt::Rectangle b = spr->getBounds(&view);
    view.setSize(b.width, b.height);
    return spr;
}

std::shared_ptr<KiroSprite> FirstLoadLayout::standIn(const std::string& symbol) {
    auto s = std::make_shared<KiroSprite>(symbol);
    if (symbol == "spr_Dialog" || symbol == "spr_DialogInput" || symbol == "spr_DialogFastFight") {
        back(*s, 600, 380, 0x2b2b3a);
        const bool fast = symbol == "spr_DialogFastFight";
        text(*s, fast ? "Pane_name" : "head", 0, 10, 600, 44, 30, 0xffe080);
        text(*s, "contain", 40, 70, 520, symbol == "spr_DialogInput" ? 60 : 200, 24, 0xffffff);
        if (symbol == "spr_DialogInput") {
            auto in = std::make_shared<rt::TextInput>();
            in->setSize(440, 50);
            add(*s, in, "input", 80, 150);
        }
        if (fast) {
            button(*s, "yes", 300, 320);
        } else {
            button(*s, "yes", 150, 320);
            button(*s, "no", 450, 320);
        }
    } else if (symbol == "spr_basemessage" || symbol == "spr_loadingQuan") {
        back(*s, 480, 64, 0x202020);
        text(*s, "label_text", 10, 14, 460, 36, 24, 0xffffff);
    } else if (symbol == "spr_showmessage") {
        text(*s, "label1", 0, 0, 300, 32, 24, 0x40e040, rt::HAlign::Left);
        text(*s, "label2", 0, 0, 300, 32, 24, 0xe04040, rt::HAlign::Left);
    } else if (symbol == "spr_LevelUpScreen") {
        back(*s, 500, 400, 0x2b2b3a);
        auto c = std::make_shared<KiroSprite>("contain");
        text(*c, "label_level", 50, 120, 400, 40, 28, 0xffe080);
        text(*c, "label_ts", 50, 200, 400, 40, 28, 0xffffff);
        add(*s, c, "contain", 0, 0);
        button(*s, "Btn_ok", 250, 330);
    } else if (symbol == "spr_RecordUP") {
        back(*s, 500, 400, 0x2b2b3a);
        text(*s, "Record", 50, 80, 400, 40, 28, 0xffffff);
        text(*s, "RecordUp", 50, 140, 400, 40, 28, 0xffe080);
        text(*s, "RecordUpNum", 50, 200, 400, 40, 24, 0xffffff);
        text(*s, "Award", 50, 250, 400, 40, 24, 0xffe080);
        button(*s, "btn_Close", 250, 340);
    } else if (symbol == "spr_DropItemScreen") {
        back(*s, 500, 500, 0x2b2b3a);
        add(*s, std::make_shared<KiroSprite>("list"), "list", 30, 30);
        button(*s, "btn_queding", 250, 440);
    }
    return s;
}

}  // namespace game
