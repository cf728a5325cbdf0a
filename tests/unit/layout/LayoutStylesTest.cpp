// Named text styles and templates of the layout format: the short form reads and builds
// as the long form would, and a name that is not there is said once, with file and symbol.
#include <gtest/gtest.h>

#include <sstream>
#include <typeinfo>

#include "runtime/controls/Button.h"
#include "runtime/display/Image.h"
#include "runtime/layout/LayoutDocument.h"
#include "runtime/layout/LayoutLibrary.h"
#include "runtime/layout/LayoutPlaced.h"
#include "runtime/layout/LayoutTextField.h"
#include "support/LogCapture.h"
#include "unit/components/ComponentFixture.h"

using rt::LayoutDocument;

namespace {

// The long form: every format and child written out.
const char* kLong = R"({ "symbols": {
  "comp_fendrals_button_ok": { "type": "component", "properties": { "isEnabled": false }, "children": [
    { "name": "icon", "type": "image", "texture": "btn_ok", "x": -100, "y": -32 },
    { "name": "label", "type": "text", "x": -100, "y": -16, "width": 200, "height": 40, "text": "确定",
      "format": { "font": "方正粗圆简体", "size": 28, "color": "#ffe080", "align": "center" } } ] },
  "comp_fendrals_button_back": { "type": "component", "properties": { "isEnabled": false }, "children": [
    { "name": "icon", "type": "image", "texture": "btn_back", "x": -100, "y": -32 },
    { "name": "label", "type": "text", "x": -100, "y": -16, "width": 200, "height": 40, "text": "",
      "format": { "font": "方正粗圆简体", "size": 28, "color": "#ffffff", "align": "center" } } ] },
  "spr_page": { "type": "sprite", "children": [
    { "name": "title", "type": "text", "x": 0, "y": 10, "width": 600, "height": 44, "text": "提示",
      "format": { "font": "方正粗圆简体", "size": 30, "color": "#ffffff", "align": "center", "bold": true } },
    { "name": "body", "type": "text", "x": 40, "y": 80, "width": 520, "height": 100,
      "format": { "font": "方正粗圆简体", "size": 24, "color": "#ffffff", "align": "left" } },
    { "name": "good", "type": "text", "x": 40, "y": 200, "width": 100, "height": 30, "text": "流畅",
      "format": { "font": "方正粗圆简体", "size": 22, "color": "#40ff40", "align": "left" } },
    { "name": "Btn_ok", "type": "component", "symbol": "comp_fendrals_button_ok", "x": 150, "y": 300 },
    { "name": "Btn_back", "type": "component", "symbol": "comp_fendrals_button_back", "x": 450, "y": 300,
      "properties": { "isEnabled": true, "label": "返回" } } ] } } })";

// The same with styles and a template.
const char* kShort = R"({
  "styles": {
    "text": { "font": "方正粗圆简体", "size": 24, "color": "#ffffff", "align": "left" },
    "button": { "style": "text", "size": 28, "align": "center" },
    "title": { "style": "button", "size": 30, "bold": true },
    "state": { "style": "text", "size": 22 } },
  "templates": {
    "iconLabel": { "type": "component", "properties": { "isEnabled": false }, "children": [
      { "name": "icon", "type": "image", "texture": "btn_ok", "x": -100, "y": -32 },
      { "name": "label", "type": "text", "x": -100, "y": -16, "width": 200, "height": 40, "text": "", "format": "button" } ] } },
  "symbols": {
    "comp_fendrals_button_ok": { "template": "iconLabel", "children": {
      "label": { "text": "确定", "format": { "color": "#ffe080" } } } },
    "comp_fendrals_button_back": { "template": "iconLabel", "children": { "icon": { "texture": "btn_back" } } },
    "spr_page": { "type": "sprite", "children": [
      { "name": "title", "type": "text", "x": 0, "y": 10, "width": 600, "height": 44, "text": "提示", "format": "title" },
      { "name": "body", "type": "text", "x": 40, "y": 80, "width": 520, "height": 100, "format": "text" },
      { "name": "good", "type": "text", "x": 40, "y": 200, "width": 100, "height": 30, "text": "流畅",
        "format": { "style": "state", "color": "#40ff40" } },
      { "name": "Btn_ok", "type": "component", "symbol": "comp_fendrals_button_ok", "x": 150, "y": 300 },
      { "name": "Btn_back", "type": "component", "symbol": "comp_fendrals_button_back", "x": 450, "y": 300,
        "properties": { "isEnabled": true, "label": "返回" } } ] } } })";

// Everything a child record holds, as one text.
std::string describe(const LayoutDocument::Child& c) {
    // Joining all the fields into one text lets a single comparison cover the whole record, and a
    // failure then prints both sides in full. A field left out here would go unchecked when the
    // two forms are compared.
    const auto& i = c.info;
    const auto& f = i.defaultTextFormat;
    std::ostringstream o;
    // Each size is written straight after its has-flag, with nothing between them. The label's
    // width 200 and height 40 therefore come out as "size 1200,140", which is flag 1 then 200 and
    // flag 1 then 40. A size that was never given thus differs from one given with the same value.
    o << LayoutDocument::kindName(c.kind) << " " << i.name << " sym=" << c.symbol << " tex=" << c.texture << " at " << i.x
      << "," << i.y << " scale " << i.scaleX << "," << i.scaleY << " rot " << i.rotation << " alpha " << i.alpha
      << " size " << c.hasWidth << i.width << "," << c.hasHeight << i.height << " text=" << i.text << " font=" << f.font
      << "/" << f.size << "/" << f.color << "/" << f.align << "/" << f.bold << " props=" << c.properties.dump()
      << " broken=" << c.broken;
    return o.str();
}

// What was built, depth first: type, name, placement, texts and their looks.
void dump(rt::DisplayObject& o, std::ostream& out, int depth = 0) {
    // The type name is whatever the compiler makes of it, so it may be compared between two dumps
    // of the same run but not with a fixed text. The indent of two spaces a level puts the nesting
    // into the comparison as well.
    out << std::string(std::size_t(depth) * 2, ' ') << typeid(o).name() << " " << o.name() << " " << o.x() << ","
        << o.y() << " " << o.scaleX() << " " << o.width() << "x" << o.height();
    // The colour and the alignment are printed as plain numbers. The searches for
    // "[text|size|colour|align]" in the first test depend on this exact order and these
    // separators.
    if (auto* t = dynamic_cast<const rt::TextField*>(&o))
        out << " [" << t->text() << "|" << t->fontSize() << "|" << t->color() << "|" << int(t->hAlign()) << "]";
    // The texture is told apart by its width alone, so two pictures of equal width look the same
    // here.
    if (auto* img = dynamic_cast<const rt::Image*>(&o)) out << " tex " << img->texture().width();
    if (auto* b = dynamic_cast<const rt::Button*>(&o)) out << (b->isEnabled() ? " enabled" : " disabled");
    out << "\n";
    // Children follow their parent in the container's own order, one level deeper, so a changed
    // drawing order changes the text too.
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children()) dump(*child, out, depth + 1);
}

// The tree is turned into text while the fixture still lives, and only the text is returned, so
// nothing built from it has to outlast this call. The symbol must be one that can be shown, as the
// result is dereferenced at once.
std::string built(const std::string& json, const std::string& symbol) {
    ComponentFixture f(json);
    std::ostringstream out;
    dump(*f.show(symbol), out);
    return out.str();
}

// The one place that holds the word by which the tests count layout messages in a capture.
std::size_t layoutLines(const testsupport::LogCapture& log) { return log.count("layout"); }

}  // namespace

TEST(LayoutStyles, StylesAndTemplatesReadAndBuildExactlyAsTheLongForm) {
    // The capture has to exist before the first parse, since the check at the end of the test
    // expects silence from parsing and building alike.
    testsupport::LogCapture log;
    const auto longDoc = LayoutDocument::parse(kLong, "Long.layout.json");
    const auto shortDoc = LayoutDocument::parse(kShort, "Short.layout.json");
    // The text after << is evaluated only when the check fails, and then the error list has a
    // first entry. The same holds for the log line at the end of this test.
    EXPECT_TRUE(longDoc.errors().empty()) << longDoc.errors().front();
    EXPECT_TRUE(shortDoc.errors().empty()) << shortDoc.errors().front();
    // Equal counts, together with the loop finding every long name in the short document, mean
    // that the short form adds no symbol of its own.
    ASSERT_EQ(shortDoc.symbols().size(), longDoc.symbols().size());
    for (const auto& [name, l] : longDoc.symbols()) {
        const auto* s = shortDoc.symbol(name);
        // This has to stop the test, as the pointer is read in the next lines. The child count
        // below is an ASSERT for a similar reason: one index runs over both lists.
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->kind, l.kind) << name;
        EXPECT_EQ(s->properties, l.properties) << name;
        ASSERT_EQ(s->children.size(), l.children.size()) << name;
        for (std::size_t i = 0; i < l.children.size(); ++i)
            EXPECT_EQ(describe(s->children[i]), describe(l.children[i])) << name << " child " << i;
    }
    // Not two equal mistakes: the style chain and the template's defaults did arrive.
    const auto& title = shortDoc.symbol("spr_page")->children[0].info.defaultTextFormat;
    // The font is written only in "text", so it has come down the whole chain from "title" through
    // "button" to "text".
    EXPECT_EQ(title.font, "方正粗圆简体");
    // Three styles of the chain give a size: "text" 24, "button" 28 and "title" 30. The one
    // nearest to the child wins.
    EXPECT_EQ(title.size, 30);
    // "text" says left and "button" says center, while "title" is silent, so the value comes from
    // the middle of the chain.
    EXPECT_EQ(title.align, "center");
    EXPECT_TRUE(title.bold);
    // Child 4 is Btn_back. Its record holds just what the placed child itself says; the symbol's
    // own isEnabled of false stays with the symbol. The extra parentheses keep the commas inside
    // the braces from splitting the macro's arguments.
    EXPECT_EQ(shortDoc.symbol("spr_page")->children[4].properties,
              (nlohmann::json{{"isEnabled", true}, {"label", "返回"}}));

    const std::string fromLong = built(kLong, "spr_page");
    // Equal records could still be built differently, so the finished trees are compared too, each
    // from a fixture of its own.
    EXPECT_EQ(built(kShort, "spr_page"), fromLong);
    // dump() prints the alignment as a number, so the expected text needs the same cast.
    const std::string centre = std::to_string(int(rt::HAlign::Center));
    // Colours are searched for in decimal, as dump() writes them: 0xffe080 appears as 16769152.
    // This colour is given only by the symbol's change to the template's label, while size and
    // alignment come from the style "button".
    EXPECT_NE(fromLong.find("[确定|28|" + std::to_string(0xffe080) + "|" + centre + "]"), std::string::npos) << fromLong;
    // The label inside this symbol has an empty text, so the word can come only from the "label"
    // property of the placed Btn_back.
    EXPECT_NE(fromLong.find("[返回|28|" + std::to_string(0xffffff) + "|" + centre + "]"), std::string::npos)
        << "the instance's properties win: " << fromLong;
    // The icon starts at -32 and the label ends at -16 + 40 = 24, which makes the height 56. The
    // middle of that span is -4, which accounts for 300 becoming 296. Across, the label runs from
    // -100 to 100, so the width is 200 and x stays 150.
    EXPECT_NE(fromLong.find("Btn_ok 150,296 1 200x56 disabled"), std::string::npos) << "the symbol's defaults: " << fromLong;
    // A component made by its key alone starts from the symbol's properties too.
    ComponentFixture f(kShort);
    // No placed child is involved here, so isEnabled can come only from the template behind the
    // symbol. The returned owner has to be kept while the plain pointer taken from it is in use.
    auto made = f.lib->buildComponent("comp_fendrals_button_ok");
    auto* ok = dynamic_cast<rt::Button*>(made.get());
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(layoutLines(log), 0u) << log.lines.front().text;
}

// Each miss is said once, however many children use the name and however often the
// symbol is built; what uses it still builds, with a placeholder in its place.
TEST(LayoutStyles, AnUnknownNameIsReportedOnceWithFileAndSymbolAndAPlaceholderStandsIn) {
    // The text ends with a comma because it is put between the styles and the symbols. Its label
    // uses the style "text", which every case defines, so the template itself adds no message to
    // the one expected.
    const std::string common = R"("templates": { "iconLabel": { "type": "component", "children": [
        { "name": "icon", "type": "image", "texture": "dot" }, { "name": "label", "type": "text", "format": "text" } ] } },)";
    struct Case {
        const char* what;
        std::string styles;
        std::string symbols;
        std::string line;  // the one line expected
        // Both flags start as false, so a case that leaves them out is checked for its log line
        // alone.
        bool textIsPlaceholder = false;
        bool componentIsPlaceholder = false;
    };
    // Each case holds one mistake but often several uses of it. In the first, t1 names the style
    // directly and t2 through "style", and one line lists both children. In the last, two styles
    // start from each other and both are used, yet only "loopA" is reported.
    const std::vector<Case> cases = {
        {"unknown style", "",
         R"("spr_a": { "type": "sprite", "children": [
             { "name": "t1", "type": "text", "format": "titel" },
             { "name": "t2", "type": "text", "format": { "style": "titel", "size": 40 } } ] })",
         "Test.layout.json, symbol \"spr_a\": unknown text style \"titel\" (children \"t1\", \"t2\")", true},
        {"unknown template", "",
         R"("comp_fendrals_button_x": { "template": "iconLable" },
            "spr_a": { "type": "sprite", "children": [
             { "name": "b1", "type": "component", "symbol": "comp_fendrals_button_x" },
             { "name": "b2", "type": "component", "symbol": "comp_fendrals_button_x", "width": 60 } ] })",
         "Test.layout.json, symbol \"comp_fendrals_button_x\": unknown template \"iconLable\"", false, true},
        {"misspelt child of a template", "",
         R"("comp_fendrals_button_x": { "template": "iconLabel", "children": { "lable": { "text": "OK" } } },
            "spr_a": { "type": "sprite", "children": [ { "name": "b1", "type": "component", "symbol": "comp_fendrals_button_x" } ] })",
         "Test.layout.json, symbol \"comp_fendrals_button_x\": template \"iconLabel\" has no child \"lable\""},
        {"unknown base of a style", R"("bad": { "style": "bsae", "size": 30 })",
         R"("spr_a": { "type": "sprite", "children": [ { "name": "t1", "type": "text", "format": "bad" } ] })",
         "Test.layout.json, style \"bad\": unknown text style \"bsae\""},
        {"styles starting from each other", R"("loopA": { "style": "loopB" }, "loopB": { "style": "loopA" })",
         R"("spr_a": { "type": "sprite", "children": [ { "name": "t1", "type": "text", "format": "loopA" },
             { "name": "t2", "type": "text", "format": "loopB" } ] })",
         "Test.layout.json, style \"loopA\": starts from itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the count of one from including messages of the case
        // before. It comes before the fixture so that messages given while the json is read are
        // counted too.
        testsupport::LogCapture log;
        // The case's styles follow "text" in the same object, so the comma is added only when
        // there are some; with an empty text it would leave a trailing comma, which is not valid
        // JSON.
        const std::string json = R"({ "styles": { "text": { "font": "f", "size": 20 })" +
                                 (c.styles.empty() ? "" : ", " + c.styles) + "}, " + common + R"("symbols": {)" +
                                 c.symbols + "} }";
        ComponentFixture f(json);
        // The first tree is kept for the placeholder checks below, while the result of the second
        // build is dropped, since only its effect on the log matters.
        auto a = f.show("spr_a");
        f.show("spr_a");  // built again: nothing new to say
        ASSERT_EQ(layoutLines(log), 1u) << log.lines.front().text << (log.lines.size() > 1 ? "\n" + log.lines[1].text : "");
        // A search rather than an equality, because the logged line may carry more around the
        // expected text. The style sheet test compares whole messages, with the word "layout" in
        // front.
        EXPECT_NE(log.lines.front().text.find(c.line), std::string::npos) << log.lines.front().text;
        if (c.textIsPlaceholder) {
            // Both children have to be there: a missing style changes how a text looks and does
            // not remove it.
            ASSERT_EQ(a->numChildren(), 2);
            auto* t2 = a->getTextField("t2");
            ASSERT_NE(t2, nullptr);
            // t2 gives no colour of its own, so the placeholder colour shows through. Its size of
            // 40 is its own and is kept.
            EXPECT_EQ(t2->color(), LayoutDocument::kPlaceholderColor);
            EXPECT_EQ(t2->fontSize(), 40) << "the child's own fields still apply";
        }
        if (c.componentIsPlaceholder) {
            ASSERT_EQ(a->numChildren(), 2);
            // The child would be a component if its template were known. The cast to Image shows
            // that a picture has taken its place under the same name, so lookups by name still
            // find it.
            auto* b2 = dynamic_cast<rt::Image*>(a->getChildByName("b2"));
            ASSERT_NE(b2, nullptr);
            EXPECT_EQ(b2->texture().data(), rt::LayoutLibrary::placeholderTexture().data());
            // The width of 60 is written on the placed child, not in the broken symbol, so the
            // placeholder takes it over.
            EXPECT_FLOAT_EQ(b2->width(), 60);
        }
    }
}

// A file with a "styleSheet" reads every style it lacks from the sheet, as resolved there;
// its own styles win and may start from the sheet's. A sheet that is not there is said
// once for the file, and then each style only the sheet would give is unknown as above.
TEST(LayoutStyles, AStyleSheetGivesTheStylesAFileLacksAndAMissingSheetIsReportedOnce) {
    // Inside the sheet "title" resolves to size 30 and centred, the alignment coming from
    // "centre". The file below has a "title" of its own with other values, so the result tells
    // which of the two was used.
    const LayoutDocument sheet = LayoutDocument::parse(R"({ "styles": {
        "text": { "font": "f", "size": 24, "color": "#ffffff", "align": "left" },
        "centre": { "style": "text", "align": "center" },
        "title": { "style": "centre", "size": 30 } }, "symbols": {} })",
                                                       "Sheet.layout.json");
    ASSERT_TRUE(sheet.errors().empty()) << sheet.errors().front();
    // The lookup hands out the address of the local sheet, so the sheet must outlive every parse
    // that uses it. A null result stands for a sheet that is not loaded; here every name but
    // "Sheet" gives one.
    const LayoutDocument::SheetSource sheets = [&](std::string_view name) {
        return name == "Sheet" ? &sheet : nullptr;
    };
    // The three children cover the three ways to a style: t1 uses a name that both file and sheet
    // have, t2 one that only the sheet has, and t3 a style of the file with a colour of its own on
    // top.
    const std::string symbols = R"("symbols": { "spr_a": { "type": "sprite", "children": [
        { "name": "t1", "type": "text", "format": "title" },
        { "name": "t2", "type": "text", "format": "centre" },
        { "name": "t3", "type": "text", "format": { "style": "own", "color": "#ff0000" } } ] } } })";
    // Both of these styles start from names that the file itself does not define, so their bases
    // must be found in the sheet. The closing comma joins this text to the symbols.
    const std::string styles = R"("styles": { "title": { "style": "text", "size": 40 }, "own": { "style": "centre", "size": 20 } },)";
    struct Look {
        int size;
        std::uint32_t color;
        // An empty text means that the alignment is not checked for this child.
        std::string align;
    };
    struct Case {
        const char* what;
        std::string sheetName;
        std::vector<Look> looks;        // t1, t2, t3
        std::vector<std::string> lines;  // reported, in order
    };
    const std::uint32_t white = 0xffffff, red = 0xff0000, none = LayoutDocument::kPlaceholderColor;
    // With the sheet, t1 is left-aligned because the file's "title" starts from "text"; the
    // sheet's "title" would give 30 and centre. Without it, t1 keeps its own 40 but gets the
    // placeholder colour, t2 has nothing to start from and shows size 12, and t3 stays red because
    // its own colour covers the placeholder.
    const std::vector<Case> cases = {
        {"the sheet is there", "Sheet", {{40, white, "left"}, {24, white, "center"}, {20, red, "center"}}, {}},
        {"the sheet is misspelt", "Shet", {{40, none, ""}, {12, none, ""}, {20, red, ""}},
         {"layout Test.layout.json: style sheet \"Shet\" is not loaded",
          "layout Test.layout.json, style \"own\": unknown text style \"centre\"",
          "layout Test.layout.json, style \"title\": unknown text style \"text\"",
          "layout Test.layout.json, symbol \"spr_a\": unknown text style \"centre\" (children \"t2\")"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        // The sheet's name is the only part of the json that differs between the cases.
        const auto doc = LayoutDocument::parse("{ \"styleSheet\": \"" + c.sheetName + "\", " + styles + symbols,
                                               "Test.layout.json", sheets);
        // The whole list is compared, so order counts: the sheet first, then the styles, then the
        // symbols. "own" comes before "title" although the file writes them the other way round.
        // The symbol's line names t2 alone, as the styles of t1 and t3 do exist and only their
        // bases are missing.
        EXPECT_EQ(doc.errors(), c.lines);
        // As many log lines as errors: each problem goes both to the list and to the log, without
        // repeats.
        EXPECT_EQ(layoutLines(log), c.lines.size());
        const auto& children = doc.symbol("spr_a")->children;
        ASSERT_EQ(children.size(), c.looks.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto& f = children[i].info.defaultTextFormat;
            EXPECT_EQ(f.size, c.looks[i].size) << i;
            EXPECT_EQ(f.color, c.looks[i].color) << i;
            if (!c.looks[i].align.empty()) {
                EXPECT_EQ(f.align, c.looks[i].align) << i;
            }
        }
        // The file's "title" of size 40 must not be written back into the sheet, which other files
        // may share.
        EXPECT_EQ(sheet.style("title")->size, 30) << "the sheet keeps its own";
    }
}
