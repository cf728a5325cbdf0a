/*
 * Checks how layout sprites find their children and components, and how component classes are
 * chosen and built. Small control classes defined here take the place of real ones, so the lookups
 * by type and by name can be tested without them. The last test joins the parts: a layout document
 * is parsed, a registry supplies a factory for one class, and the library builds a sprite whose
 * controls are placed, registered by name and given their properties. Problems on the way appear
 * in the captured log.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "game/components/ArrayPropertys.h"
#include "game/components/ComponentConfig.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "runtime/display/TextureData.h"
#include "support/LogCapture.h"

using game::ComponentConfig;
using game::EditableProperties;
using game::IKiroComponent;
using game::KiroSprite;

namespace {

// Stand-ins for control classes: a button display component, a check box derived from
// it, a tab bar that is a sprite, and a component that is no display object.
class TestButton : public KiroSprite, public IKiroComponent {
public:
    // `content` is the sprite built from the control's symbol; the control ends up owning its
    // parts and the sprite is left empty.
    void initialization(std::shared_ptr<KiroSprite> content, game::KiroLibrary&) override {
        initialised = true;
        // Takes the content's children over, as controls do with their skins.
        while (content->numChildren() > 0) addChild(content->removeChildAt(0));
    }
    EditableProperties editableProperties() const override { return {{"label", label}}; }
    // Only a "label" entry has an effect, and without one the old label stays. A label that isn't
    // text makes the JSON library throw.
    void setEditableProperties(const EditableProperties& v) override {
        if (auto it = v.find("label"); it != v.end()) label = it->second.get<std::string>();
    }
    // The component interface and the display object share one name, so a lookup among the
    // children and one among the components can't disagree.
    const std::string& name() const override { return KiroSprite::name(); }
    void setName(std::string n) override { KiroSprite::setName(std::move(n)); }
    bool initialised = false;
    std::string label;
};
// Adds nothing; it exists so that the tests can tell a match by base class from a match by exact
// class.
class TestCheck : public TestButton {};
class TestTab : public KiroSprite {};

// Has no place in the display tree, so it can be found through getComponent but not through the
// child getters. It has to store its own name, which TestButton gets from the sprite.
class Selector : public IKiroComponent {
public:
    explicit Selector(std::string n) : name_(std::move(n)) {}
    void initialization(std::shared_ptr<KiroSprite>, game::KiroLibrary&) override {}
    EditableProperties editableProperties() const override { return {}; }
    void setEditableProperties(const EditableProperties&) override {}
    const std::string& name() const override { return name_; }
    void setName(std::string n) override { name_ = std::move(n); }

private:
    std::string name_;
};

// Gives the text of the error that addComponent throws, or an empty string when the component was
// accepted. Exceptions that aren't runtime errors pass through and fail the test.
std::string duplicateMessage(KiroSprite& s, const std::string& name) {
    try {
        s.addComponent(std::make_shared<Selector>(name));
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

}  // namespace

TEST(KiroSprite, GettersCheckTheTypeOfTheFirstChildOfTheName) {
    KiroSprite s;
    auto img = std::make_shared<rt::Image>(rt::Texture{});
    img->setName("btn_ok");
    s.addChild(img);
    auto tab = std::make_shared<TestTab>();
    tab->setName("tab");
    s.addChild(tab);
    auto check = std::make_shared<TestCheck>();
    check->setName("chk");
    s.addChild(check);
    // The name matches but the type doesn't, and the result is null, not a pointer cast to the
    // wrong class.
    EXPECT_EQ(s.getButton<TestButton>("btn_ok"), nullptr) << "an image is no button";
    EXPECT_EQ(s.getSprite("tab"), tab.get()) << "a tab bar is a KiroSprite";
    EXPECT_EQ(s.getButton<TestButton>("chk"), check.get()) << "a check box is a button";
    EXPECT_EQ(s.getCheck<TestCheck>("chk"), check.get());
}

TEST(KiroSprite, ForEachVisitsSubtypesInChildOrder) {
    KiroSprite s;
    std::vector<std::string> order = {"b1", "img", "c1", "b2"};
    // The first letter of the name picks the class, so the expected list can be read off the
    // names.
    for (auto& n : order) {
        std::shared_ptr<rt::DisplayObject> o;
        if (n[0] == 'b') o = std::make_shared<TestButton>();
        else if (n[0] == 'c') o = std::make_shared<TestCheck>();
        else o = std::make_shared<rt::Image>(rt::Texture{});
        o->setName(n);
        s.addChild(o);
    }
    std::vector<std::string> seen;
    s.forEach<TestButton>([&](TestButton& b) { seen.push_back(b.name()); });
    // `c1` is included because a check box is a button too, and it keeps its place between the
    // two; the image is passed over.
    EXPECT_EQ(seen, (std::vector<std::string>{"b1", "c1", "b2"}));
}

TEST(KiroSprite, ComponentNamesAreUniqueAndEmptyNamesAreNotKept) {
    KiroSprite s;
    EXPECT_EQ(duplicateMessage(s, ""), "");
    EXPECT_EQ(duplicateMessage(s, ""), "");
    EXPECT_EQ(s.getComponent(""), nullptr);
    auto first = std::make_shared<Selector>("skin");
    s.addComponent(first);
    // The second "skin" is refused with an exception. The next check makes sure that the attempt
    // hasn't replaced the first one either.
    EXPECT_EQ(duplicateMessage(s, "skin"), "组件名重复");
    EXPECT_EQ(s.getComponent("skin"), first.get()) << "the map keeps the first";
    EXPECT_EQ(s.getComponent("icon"), nullptr);
}

TEST(ComponentConfig, ResolvesByPrefixAtTheStartOfTheKey) {
    struct Case {
        const char* key;
        const char* cls;
    };
    // The text after the prefix is free: "_1", "XV_rows" or nothing at all resolve to the same
    // class. In `x_comp_fendrals_button` the prefix is present but not at the start, so it doesn't
    // count.
    const Case cases[] = {
        {"comp_fendrals_check_1", "FendraCheck"},
        {"comp_fendrals_button", "FendraButton"},
        {"comp_fendrals_listXV_rows", "FendraList"},
        {"comp_fendrals_list", "FendraList"},
        {"comp_fendrals_StateSelector_skin", "FendraStateWithToggleValueSelector"},
        {"comp_qorpa_pd_fire", "QorpaPDParticleSystem"},
        {"x_comp_fendrals_button", nullptr},
        {"comp_fendrals_unknown", nullptr},
        {"", nullptr},
    };
    for (auto& c : cases) {
        auto* cls = ComponentConfig::getComponentClass(c.key);
        if (!c.cls) {
            EXPECT_EQ(cls, nullptr) << c.key;
        } else {
            // ASSERT, because the next line reads through the pointer.
            ASSERT_NE(cls, nullptr) << c.key;
            EXPECT_EQ(cls->className, c.cls) << c.key;
        }
    }
    // No prefix is a prefix of another, so search order cannot matter.
    for (auto& a : ComponentConfig::entries())
        for (auto& b : ComponentConfig::entries())
            if (&a != &b) {
                EXPECT_FALSE(b.prefix.starts_with(a.prefix)) << a.prefix << " / " << b.prefix;
            }
}

TEST(ArrayPropertys, SettingValuesReplacesTheListWithACopy) {
    game::ArrayPropertys p;
    p.setValues({1, 2});
    p.setValues({"a"});
    EXPECT_EQ(p.values(), std::vector<nlohmann::json>{"a"});
    // The argument refers to the list being replaced. A setter that cleared its list before
    // copying would end up empty here.
    p.setValues(p.values());  // its own list
    EXPECT_EQ(p.values(), std::vector<nlohmann::json>{"a"});
}

TEST(LayoutComponents, BuiltThroughTheRegistryPlacedRegisteredAndSet) {
    // The registry is declared before the library, which is given a pointer to it, so it is
    // destroyed after the library.
    ComponentConfig registry;
    // Only the button gets a factory. The input in the layout below therefore names a known class
    // that can't be built, which is the second path this test follows.
    registry.setFactory("FendraButton", [](const game::ComponentServices&) { return std::make_shared<TestButton>(); });
    testsupport::LogCapture log;
    // Two children share the name `btn_ok`, with x at 100 and 1, so the position tells which of
    // them a lookup returned.
    auto doc = std::make_shared<const rt::LayoutDocument>(rt::LayoutDocument::parse(R"({"symbols":{
      "comp_fendrals_button_ok": {"type":"component","children":[{"name":"label","type":"text","text":"OK"}]},
      "comp_fendrals_input_name": {"type":"component"},
      "spr_d": {"type":"sprite","children":[
        {"name":"btn_ok","type":"component","symbol":"comp_fendrals_button_ok","x":100,"y":50,"properties":{"label":"确定"}},
        {"name":"btn_ok","type":"component","symbol":"comp_fendrals_button_ok","x":1},
        {"name":"input","type":"component","symbol":"comp_fendrals_input_name","x":7}]}}})",
                                                                                     "D.layout.json"));
    game::KiroLibrary lib(doc, [](const std::string&) { return rt::Texture{}; }, &registry);
    auto d = lib.buildSprite("spr_d");
    auto* b = d->getButton<TestButton>("btn_ok");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->initialised);
    // The label comes from the child's "properties" and reaches the control through
    // setEditableProperties; the text "OK" belongs to the text field inside its symbol.
    EXPECT_EQ(b->label, "确定");
    EXPECT_FLOAT_EQ(b->x(), 100);
    EXPECT_EQ(b->data.name, "btn_ok");
    ASSERT_NE(b->getTextField("label"), nullptr) << "the content's parts were handed over";
    // The control has two base classes, so the cast picks the interface part of the object, which
    // is what getComponent returns.
    EXPECT_EQ(d->getComponent("btn_ok"), static_cast<IKiroComponent*>(b));
    // The exception for the duplicate name doesn't stop the build. It becomes a log line that
    // names file, symbol and instance, and the first button stays registered.
    EXPECT_TRUE(log.contains("layout", "D.layout.json, symbol \"spr_d\": component \"btn_ok\": 组件名重复"));
    // A class not available yet: its content stands in, under the instance name.
    EXPECT_TRUE(log.contains("layout", "class FendraTextInput is not available"));
    ASSERT_NE(d->getSprite("input"), nullptr);
    EXPECT_FLOAT_EQ(d->getSprite("input")->x(), 7);
    // The sprite answers to the instance name "input", while spriteName keeps the symbol it was
    // built from.
    EXPECT_EQ(d->getSprite("input")->spriteName, "comp_fendrals_input_name");
}
