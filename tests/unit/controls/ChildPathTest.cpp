/*
 * Checks that findPath() walks a slash-separated path of names down a display tree and returns the
 * object at its end, or null when a step fails. One tree holds the unusual places a child can be:
 * pages of a navigator, a button's icon, and two siblings of the same name.
 */
#include <gtest/gtest.h>

#include "runtime/controls/Button.h"
#include "runtime/controls/ChildPath.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"

using namespace rt;

namespace {

// Names an object and hands the same pointer back with its own type, so Tree can create and name a
// member in one initialiser.
template <class T>
std::shared_ptr<T> named(std::shared_ptr<T> o, const std::string& name) {
    o->setName(name);
    return o;
}

// root > "screen" (a navigator) > page "server" > "Btn_ok" (a button whose icon holds
// "t_name", added at its first draw) and "box" > "t"; page "list"; a second "box" after
// the first.
struct Tree {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<ScreenNavigator> nav = named(std::make_shared<ScreenNavigator>(), "screen");
    std::shared_ptr<Sprite> server = named(std::make_shared<Sprite>(), "server");
    std::shared_ptr<Sprite> list = named(std::make_shared<Sprite>(), "list");
    std::shared_ptr<Button> ok = named(std::make_shared<Button>(), "Btn_ok");
    std::shared_ptr<Sprite> icon = named(std::make_shared<Sprite>(), "icon");
    std::shared_ptr<TextField> iconText = named(std::make_shared<TextField>(100, 20, "S1"), "t_name");
    std::shared_ptr<Sprite> box = named(std::make_shared<Sprite>(), "box");
    // Has no children, so "screen/server/box/t" is found only if the search takes the first box.
    std::shared_ptr<Sprite> secondBox = named(std::make_shared<Sprite>(), "box");
    std::shared_ptr<TextField> text = named(std::make_shared<TextField>(100, 20, "t"), "t");
    Tree() {
        root->addChild(nav);
        nav->addScreen("server", server);
        nav->addScreen("list", list);
        server->addChild(ok);
        server->addChild(box);
        server->addChild(secondBox);
        box->addChild(text);
        ok->setDefaultSkin(std::make_shared<Quad>(100, 40));
        icon->addChild(iconText);
        // The tree is never drawn or validated, so the icon must be found through the button
        // before it has become a child.
        ok->setDefaultIcon(icon);
    }
};

TEST(ChildPath, FindsThroughSpritesNavigatorPagesAndAButtonsIcon) {
    Tree t;
    struct Case {
        const char* path;
        // Compared by address, since a name could not tell the two boxes apart.
        DisplayObject* expected;
    };
    // Names are looked up below the root, so the root's own name is not part of a path. An empty
    // step is not skipped: a leading, doubled or trailing slash gives null, and so does the empty
    // path.
    const Case cases[] = {
        {"screen", t.nav.get()},
        {"screen/server", t.server.get()},
        {"screen/list", t.list.get()},  // a page that is not shown
        {"screen/server/Btn_ok", t.ok.get()},
        {"screen/server/box/t", t.text.get()},  // the first "box"
        {"screen/server/Btn_ok/icon/t_name", t.iconText.get()},
        {"screen/nope", nullptr},
        {"screen/server/box/t/deeper", nullptr},
        {"", nullptr},
        {"/screen", nullptr},
        {"screen//server", nullptr},
        {"screen/server/", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(findPath(*t.root, c.path), c.expected);
    }
}

}  // namespace
