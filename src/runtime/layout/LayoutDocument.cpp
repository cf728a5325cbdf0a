/*
 * Turns the JSON text of a layout file into symbols with their children and frames, plus the text
 * styles and templates they draw on. parse() checks the file as a whole, then reads style sheet,
 * styles, templates and symbols in that order, because each step looks things up in the ones
 * before it; references between symbols are checked last, when all of them are known. Problems
 * become error lines gathered in the document. What cannot be read is left out, keeps its default
 * or is marked broken, and reading goes on with the rest.
 */
#include "runtime/layout/LayoutDocument.h"

#include <cmath>

#include "runtime/log/Log.h"

namespace rt {

using nlohmann::json;

namespace {
// "#rrggbb"; nullopt for anything else.
std::optional<std::uint32_t> colourOf(const nlohmann::json& v) {
    const std::string s = v.is_string() ? v.get<std::string>() : "";
    // The digits are checked first because stoul would also take a sign or blanks. "#ff8000" gives
    // 0xff8000, while "#f80" fails on its length.
    if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return std::nullopt;
    return std::uint32_t(std::stoul(s.substr(1), nullptr, 16));
}


// Deepest bracket nesting outside strings; stops counting past `limit`.
int nesting(std::string_view text, int limit) {
    // Works on the raw text, before any parsing: {"a":[1]} gives 2, and {"a":"[["} gives 1 because
    // brackets in strings do not count. Unbalanced closers are left for the parser to refuse.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so an escaped quote does
            // not end the string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']')
            --depth;
    }
    return deepest;
}

// The text under `key`, or "" when it is absent or no text (json's value() would throw).
std::string textOf(const nlohmann::json& j, const char* key) {
    auto v = j.find(key);
    return v != j.end() && v->is_string() ? v->get<std::string>() : std::string();
}

// Lengths are in bytes. The unsigned char matters: as signed values the bytes of non-ASCII UTF-8
// letters would be below 0x20 and be refused.
bool validName(std::string_view n) {
    if (n.empty() || n.size() > 256) return false;
    for (unsigned char c : n)
        if (c < 0x20) return false;
    return true;
}

}  // namespace

// These words are also what readSymbol() and readChild() compare "type" with, so changing one
// changes the file format.
const char* LayoutDocument::kindName(Kind k) {
    switch (k) {
        case Kind::Sprite: return "sprite";
        case Kind::Image: return "image";
        case Kind::Clip: return "clip";
        case Kind::Component: return "component";
        case Kind::Text: return "text";
    }
    return "?";
}

// Text has no prefix, so it exists as a child written inline and not as a symbol of its own.
std::optional<LayoutDocument::Kind> LayoutDocument::kindOfName(std::string_view n) {
    if (n.starts_with("spr_")) return Kind::Sprite;
    if (n.starts_with("img_")) return Kind::Image;
    if (n.starts_with("mc_")) return Kind::Clip;
    if (n.starts_with("comp_")) return Kind::Component;
    return std::nullopt;
}

void LayoutDocument::error(std::string_view symbol, const std::string& what) {
    errorAt(symbol.empty() ? std::string() : "symbol \"" + std::string(symbol) + "\"", what);
}

// Builds lines such as: layout main, symbol "spr_a": is not an object. A line already reported is
// dropped, so a problem met twice shows once. The first 200 are logged, later ones are just kept,
// and after 10000 nothing more is taken.
void LayoutDocument::errorAt(const std::string& place, const std::string& what) {
    std::string line = "layout " + file_;
    if (!place.empty()) line += ", " + place;
    line += ": " + what;
    if (reported_.size() >= 10000 || !reported_.insert(line).second) return;
    if (errors_.size() < 200) log("layout", line, 5);
    errors_.push_back(std::move(line));
}

// The file's own style hides one of the same name from the sheet even when its own is bad: the
// answer is then null, not the sheet's style.
const LayoutTextFormat* LayoutDocument::style(std::string_view name) const {
    if (auto it = styles_.find(name); it != styles_.end())
        return it->second.state != StyleEntry::State::Read ? nullptr : &it->second.format;
    auto s = sheetStyles_.find(name);
    return s == sheetStyles_.end() ? nullptr : &s->second;
}

// True for a bad style as well. Callers use it after a null from style() or resolveStyle() to tell
// a missing style, which they report, from a broken one, which was reported where it is defined.
bool LayoutDocument::knownStyle(std::string_view name) const {
    return styles_.find(name) != styles_.end() || sheetStyles_.find(name) != sheetStyles_.end();
}

const LayoutDocument::Symbol* LayoutDocument::symbol(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

LayoutDocument LayoutDocument::parse(std::string_view text, std::string fileName, const SheetSource& sheets) {
    LayoutDocument doc;
    doc.file_ = std::move(fileName);
    if (text.size() > kMaxFileBytes) {
        doc.error({}, "file larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return doc;
    }
    // The count stops one past the limit, so a hugely nested text is refused before the parser
    // builds anything from it.
    if (nesting(text, kMaxNesting) > kMaxNesting) {
        doc.error({}, "nested deeper than " + std::to_string(kMaxNesting) + " levels");
        return doc;
    }
    // The false turns parse exceptions off; a syntax error comes back as a discarded value
    // instead.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        doc.error({}, "does not parse as JSON");
        return doc;
    }
    if (!root.is_object()) {
        doc.error({}, "the top level is not an object");
        return doc;
    }
    // A missing version passes. A present one must be the integer 1, so 1.0 and "1" are refused.
    if (auto v = root.find("version"); v != root.end() && !(v->is_number_integer() && v->get<long long>() == 1)) {
        doc.error({}, "unsupported version");
        return doc;
    }
    // Unlike the checks above, a bad rate does not end the reading; the document keeps its
    // default.
    if (auto f = root.find("fps"); f != root.end()) {
        if (f->is_number() && std::isfinite(f->get<double>()) && f->get<double>() >= 1 && f->get<double>() <= 120)
            doc.fps_ = f->get<double>();
        else
            doc.error({}, "\"fps\" must be a number from 1 to 120");
    }
    auto syms = root.find("symbols");
    if (syms == root.end() || !syms->is_object()) {
        doc.error({}, "no \"symbols\" object");
        return doc;
    }
    // Set before the symbol count is checked, so a file with too many symbols counts as parsed but
    // holds none.
    doc.parsed_ = true;
    if (syms->size() > kMaxSymbols) {
        doc.error({}, "more than " + std::to_string(kMaxSymbols) + " symbols");
        return doc;
    }
    // The sheet comes first because a style may start from one of its styles, and styles must be
    // resolved before a child's format looks them up.
    if (auto sh = root.find("styleSheet"); sh != root.end()) doc.readStyleSheet(*sh, sheets);
    if (auto st = root.find("styles"); st != root.end()) doc.readStyles(*st);
    if (auto t = root.find("templates"); t != root.end()) doc.readTemplates(*t);
    for (auto it = syms->begin(); it != syms->end(); ++it) {
        Symbol s;
        bool broken = false;
        // A symbol built from a template is first written out in full as JSON, so readSymbol()
        // treats it like any other.
        const bool templated = it.value().is_object() && it.value().contains("template");
        const json expanded = templated ? doc.instantiate(it.key(), it.value(), broken) : json();
        if (doc.readSymbol(it.key(), templated ? expanded : it.value(), s)) {
            // Kept although its template was unknown: children that name it are then marked broken
            // without being reported as naming a missing symbol.
            s.broken = broken;
            doc.symbols_.emplace(it.key(), std::move(s));
        }
    }
    // Waits for the whole list, since a child may name a symbol that stands later in the file.
    doc.checkReferences();
    return doc;
}

// Checks a section as a whole: one bad name refuses all of it. `what` is the singular word, and
// the messages add the "s".
bool LayoutDocument::namedSection(const json& section, const char* what) {
    if (!section.is_object()) error({}, std::string("\"") + what + "s\" is not an object");
    else if (section.size() > kMaxSymbols) error({}, "more than " + std::to_string(kMaxSymbols) + " " + what + "s");
    else {
        for (auto it = section.begin(); it != section.end(); ++it)
            if (!validName(it.key())) {
                error({}, std::string("a ") + what + " name is empty, too long or holds control characters");
                return false;
            }
        return true;
    }
    return false;
}

void LayoutDocument::readStyleSheet(const json& name, const SheetSource& sheets) {
    if (!name.is_string() || !validName(name.get<std::string>())) {
        error({}, "\"styleSheet\" is not a layout name");
        return;
    }
    // Without a source no sheet can be found. A source that returns this very document is treated
    // the same way.
    const LayoutDocument* sheet = sheets ? sheets(name.get<std::string>()) : nullptr;
    if (!sheet || sheet == this) {
        error({}, "style sheet \"" + name.get<std::string>() + "\" is not loaded");
        return;
    }
    // Copied resolved: the sheet's problems are its own file's, reported there.
    for (auto& [n, e] : sheet->styles_)
        if (e.state == StyleEntry::State::Read) sheetStyles_.emplace(n, e.format);
    // The sheet's own styles hide those it took from its own sheet, and a bad one hides them too,
    // so such a name stays unknown here. Formats are copied by value, so later reading does not
    // need the sheet.
    for (auto& [n, f] : sheet->sheetStyles_)
        if (!sheet->styles_.count(n)) sheetStyles_.emplace(n, f);
}

void LayoutDocument::readStyles(const json& styles) {
    if (!namedSection(styles, "style")) return;
    // All definitions are stored before any is resolved, so a style can start from one that comes
    // later in the file.
    for (auto it = styles.begin(); it != styles.end(); ++it) {
        styles_[it.key()].definition = it.value();
    }
    std::vector<std::string> chain;
    for (auto& [name, entry] : styles_) resolveStyle(name, chain);
}

// Depth first: a style's base is resolved before the style's own fields go over it.
const LayoutTextFormat* LayoutDocument::resolveStyle(const std::string& name, std::vector<std::string>& chain) {
    // A style from the sheet is already resolved and is returned as it is; just the file's own
    // styles go through the states below.
    auto it = styles_.find(name);
    if (it == styles_.end()) {
        auto s = sheetStyles_.find(name);
        return s == sheetStyles_.end() ? nullptr : &s->second;
    }
    StyleEntry& e = it->second;
    const std::string place = "style \"" + name + "\"";
    switch (e.state) {
        case StyleEntry::State::Read: return &e.format;
        case StyleEntry::State::Bad: return nullptr;
        // Reading means the search came back to a style whose base is still being worked out. With
        // "a" from "b" and "b" from "a", resolving "a" reaches "a" again through "b"; that second
        // visit marks it bad, and the first one sees this after readFormat().
        case StyleEntry::State::Reading:
            errorAt(place, "starts from itself");
            e.state = StyleEntry::State::Bad;
            return nullptr;
        case StyleEntry::State::Unread: break;
    }
    if (!e.definition.is_object()) {
        errorAt(place, "is not an object");
        e.state = StyleEntry::State::Bad;
        return nullptr;
    }
    // The chain holds the styles waiting for their base, so its size is the depth of the recursion
    // and this bounds it.
    if (int(chain.size()) >= kMaxStyleDepth) {
        errorAt(place, "starts from more than " + std::to_string(kMaxStyleDepth) + " styles");
        e.state = StyleEntry::State::Bad;
        return nullptr;
    }
    // Must be set before the recursion, as it is what stops a cycle.
    e.state = StyleEntry::State::Reading;
    LayoutTextFormat tf;
    if (auto b = e.definition.find("style"); b != e.definition.end()) {
        if (!b->is_string()) {
            errorAt(place, "\"style\" is not a name");
        } else {
            chain.push_back(name);
            const LayoutTextFormat* base = resolveStyle(b->get<std::string>(), chain);
            chain.pop_back();
            // A copy, so the fields laid over it do not change the base.
            if (base) tf = *base;
            else if (!knownStyle(b->get<std::string>())) {
                errorAt(place, "unknown text style \"" + b->get<std::string>() + "\"");
                // Marks text whose style is missing, unless the style's own "color" replaces it in
                // readFormat().
                tf.color = kPlaceholderColor;
            }
        }
    }
    // Goes over the base: with a bold base of size 24, a style giving just "size": 30 stays bold.
    readFormat(place, "", e.definition, tf);
    // A cycle found below marks this style bad already.
    if (e.state == StyleEntry::State::Bad) return nullptr;
    e.format = tf;
    e.state = StyleEntry::State::Read;
    return &e.format;
}

// Changes the fields that are present and valid, and leaves the others as the caller filled them.
// A size of 600 over a base of 24 is reported and stays 24. A "font" or "bold" of the wrong type
// is passed over without a report.
void LayoutDocument::readFormat(const std::string& place, const std::string& where, const json& f,
                                LayoutTextFormat& tf) {
    // Empty for a style; for a child the messages read like "child 3: text size must be ...".
    const std::string at = where.empty() ? "" : where + ": ";
    if (auto v = f.find("font"); v != f.end() && v->is_string()) tf.font = v->get<std::string>();
    if (auto v = f.find("size"); v != f.end()) {
        if (v->is_number_integer() && v->get<long long>() >= 1 && v->get<long long>() <= 512)
            tf.size = int(v->get<long long>());
        else
            errorAt(place, at + "text size must be a whole number from 1 to 512");
    }
    if (auto v = f.find("color"); v != f.end()) {
        if (auto c = colourOf(*v)) tf.color = *c;
        else errorAt(place, at + "text colour must be written \"#rrggbb\"");
    }
    if (auto v = f.find("align"); v != f.end()) {
        std::string a = v->is_string() ? v->get<std::string>() : "";
        if (a == "left" || a == "center" || a == "right") tf.align = a;
        else errorAt(place, at + "align must be \"left\", \"center\" or \"right\"");
    }
    if (auto v = f.find("bold"); v != f.end() && v->is_boolean()) tf.bold = v->get<bool>();
}

// Checks the outer shape and stores the JSON as written. The children inside are read when a
// symbol is built from the template, so a mistake in one is reported under the symbols that use
// it.
void LayoutDocument::readTemplates(const json& templates) {
    if (!namedSection(templates, "template")) return;
    for (auto it = templates.begin(); it != templates.end(); ++it) {
        const std::string place = "template \"" + it.key() + "\"";
        const json& t = it.value();
        const std::string type = t.is_object() ? textOf(t, "type") : "";
        if (type != kindName(Kind::Sprite) && type != kindName(Kind::Component)) {
            errorAt(place, "a template is a \"sprite\" or a \"component\" object");
            continue;
        }
        // Once this holds, instantiate() finds "children" either as a list or absent, and the same
        // goes for "properties" below.
        if (auto c = t.find("children"); c != t.end() && !c->is_array()) {
            errorAt(place, "\"children\" is not a list");
            continue;
        }
        if (auto p = t.find("properties"); p != t.end() && !p->is_object()) {
            errorAt(place, "\"properties\" is not an object");
            continue;
        }
        templates_.emplace(it.key(), t);
    }
}

// Gives the JSON the symbol would have if it had been written without a template. An unknown
// template sets `broken`; the other problems are reported and the change in question is skipped.
json LayoutDocument::instantiate(const std::string& name, const json& j, bool& broken) {
    // The placeholder: the kind the name announces, nothing inside.
    auto announced = kindOfName(name);
    json empty = {{"type", announced ? kindName(*announced) : ""}};
    // The key must exist, because reading a missing one from a const object is not allowed;
    // parse() has tested for it.
    const json& ref = j["template"];
    auto t = ref.is_string() ? templates_.find(ref.get<std::string>()) : templates_.end();
    if (t == templates_.end()) {
        error(name, ref.is_string() ? "unknown template \"" + ref.get<std::string>() + "\""
                                    : std::string("\"template\" is not a name"));
        broken = true;
        return empty;
    }
    // A copy, so the changes do not reach the template or other symbols built from it.
    json out = t->second;
    const std::string tname = "template \"" + t->first + "\"";
    // The symbol may leave its type out. When it names another one the template's stays, and
    // readSymbol() then checks that against the name's prefix.
    if (auto type = j.find("type"); type != j.end() && *type != out["type"])
        error(name, "is of type " + type->dump() + " but its " + tname + " is a " + out["type"].get<std::string>());
    if (auto c = j.find("children"); c != j.end()) {
        if (!c->is_object()) {
            error(name, "the \"children\" of a template's symbol are changes by child name (an object)");
        } else {
            json& children = out["children"];
            // A template without children gives null here; as an empty list it makes each change
            // below end in the "has no child" report.
            if (!children.is_array()) children = json::array();
            for (auto it = c->begin(); it != c->end(); ++it) {
                // The first child of that name takes the change. Children can be altered this way
                // but not added.
                auto target = std::find_if(children.begin(), children.end(), [&](const json& child) {
                    return child.is_object() && textOf(child, "name") == it.key();
                });
                if (target == children.end()) {
                    error(name, tname + " has no child \"" + it.key() + "\"");
                    continue;
                }
                if (!it.value().is_object()) {
                    error(name, "the change of child \"" + it.key() + "\" is not an object");
                    continue;
                }
                // A style by name merges as the object that names it, so a change of one
                // field keeps the style's others.
                const json& change = it.value();
                auto f = target->find("format");
                auto g = change.find("format");
                // A child with format "title" and the change {"size": 30} becomes {"style":
                // "title", "size": 30}. A change that names a style itself is left to replace the
                // old one.
                if (f != target->end() && f->is_string() && g != change.end() && g->is_object() && !g->contains("style"))
                    *f = json{{"style", f->get<std::string>()}};
                // Objects merge field by field, lists are replaced whole, and a null removes the
                // field, so "x": null puts the child back to the default x.
                target->merge_patch(change);
            }
        }
    }
    if (auto p = j.find("properties"); p != j.end()) {
        if (!p->is_object()) error(name, "\"properties\" is not an object");
        else {
            // Here each named value is replaced whole, with no merging inside it, and a null stays
            // as a value.
            json& props = out["properties"];
            if (!props.is_object()) props = json::object();
            for (auto it = p->begin(); it != p->end(); ++it) props[it.key()] = it.value();
        }
    }
    return out;
}

// False leaves the symbol out of the document. Mistakes in its contents still give true with what
// could be read, so that others can refer to it.
bool LayoutDocument::readSymbol(const std::string& name, const json& j, Symbol& s) {
    s.name = name;
    auto announced = kindOfName(name);
    if (!validName(name) || !announced) {
        error(name, "the name does not begin with \"spr_\", \"img_\", \"mc_\" or \"comp_\"");
        return false;
    }
    if (!j.is_object()) {
        error(name, "is not an object");
        return false;
    }
    std::string type = textOf(j, "type");
    std::optional<Kind> kind;
    // Text is not in the list, so a symbol of that type is reported as unknown.
    for (Kind k : {Kind::Sprite, Kind::Image, Kind::Clip, Kind::Component})
        if (type == kindName(k)) kind = k;
    if (!kind) {
        error(name, "unknown type \"" + type + "\"");
        return false;
    }
    // The prefix is binding: "img_a" with type "sprite" is left out.
    if (*kind != *announced) {
        error(name, std::string("is of type \"") + type + "\" but its name announces a " + kindName(*announced));
        return false;
    }
    s.kind = *kind;
    switch (s.kind) {
        case Kind::Sprite:
        case Kind::Component: {
            if (auto p = j.find("properties"); p != j.end()) {
                if (p->is_object() && s.kind == Kind::Component) s.properties = *p;
                else error(name, "\"properties\" belong to component symbols and are an object");
            }
            auto c = j.find("children");
            if (c == j.end()) return true;
            if (!c->is_array()) {
                error(name, "\"children\" is not a list");
                return true;
            }
            if (c->size() > kMaxChildren) {
                error(name, "more than " + std::to_string(kMaxChildren) + " children");
                return true;
            }
            // Counted over the whole file, with templates already written out, so a template's
            // children count again for each symbol built from it. A symbol gets its children or
            // none; the list is not cut at the limit.
            if (allChildren_ + c->size() > kMaxAllChildren) {
                error(name, "the file holds more than " + std::to_string(kMaxAllChildren) +
                                " children in all; this symbol's are left out");
                return true;
            }
            allChildren_ += c->size();
            // readChild() fills this list, and it must start empty so that one symbol's children
            // are not named in another's report.
            unknownStyles_.clear();
            for (std::size_t i = 0; i < c->size(); ++i) {
                Child child;
                if (readChild(name, i, (*c)[i], child)) s.children.push_back(std::move(child));
            }
            for (auto& [style, users] : unknownStyles_) {
                std::string list;
                // Makes one line for each style, such as: unknown text style "big" (children
                // "title", "child 3").
                for (auto& u : users) list += (list.empty() ? "\"" : ", \"") + u + "\"";
                error(name, "unknown text style \"" + style + "\" (children " + list + ")");
            }
            unknownStyles_.clear();
            return true;
        }
        case Kind::Image: {
            auto t = j.find("texture");
            if (t == j.end() || !t->is_string() || t->get<std::string>().empty()) {
                // The symbol is kept with an empty texture name, so children that name it still
                // find it.
                error(name, "an image needs a \"texture\" name");
                s.texture.clear();
            } else
                s.texture = t->get<std::string>();
            if (auto g = j.find("scale9"); g != j.end()) {
                // Each number may be 0 but must be below 1e5. Whether the rectangle fits the
                // picture is not checked, as the picture is not known here.
                if (g->is_array() && g->size() == 4 && std::all_of(g->begin(), g->end(), [](const json& v) {
                        return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 &&
                               v.get<double>() < 1e5;
                    }))
                    s.scale9 = Rectangle{(*g)[0].get<float>(), (*g)[1].get<float>(), (*g)[2].get<float>(),
                                         (*g)[3].get<float>()};
                else
                    error(name, "\"scale9\" must be four numbers x, y, width, height");
            }
            return true;
        }
        case Kind::Clip: {
            if (auto f = j.find("fps"); f != j.end()) {
                if (f->is_number() && std::isfinite(f->get<double>()) && f->get<double>() >= 1 && f->get<double>() <= 120)
                    s.fps = f->get<double>();
                else
                    error(name, "\"fps\" must be a number from 1 to 120");
            }
            if (auto l = j.find("loop"); l != j.end()) {
                if (l->is_boolean()) s.loop = l->get<bool>();
                else error(name, "\"loop\" is not true or false");
            }
            auto fr = j.find("frames");
            if (fr == j.end() || !fr->is_array() || fr->empty()) {
                error(name, "a clip needs a non-empty \"frames\" list");
                return true;
            }
            // Too many frames leave the clip with none rather than with the first part.
            if (fr->size() > kMaxFrames) {
                error(name, "more than " + std::to_string(kMaxFrames) + " frames");
                return true;
            }
            for (std::size_t i = 0; i < fr->size(); ++i) {
                const json& f = (*fr)[i];
                Frame frame;
                if (f.is_object()) {
                    if (auto t = f.find("texture"); t != f.end() && t->is_string()) frame.texture = t->get<std::string>();
                    if (auto t = f.find("symbol"); t != f.end() && t->is_string()) frame.symbol = t->get<std::string>();
                    if (auto t = f.find("label"); t != f.end() && t->is_string()) frame.label = t->get<std::string>();
                }
                // Equal means both are empty or both are set, and either is wrong. The frame is
                // added all the same, so those after it keep the positions they have in the file.
                if (frame.texture.empty() == frame.symbol.empty())
                    error(name, "frame " + std::to_string(i) + " needs one \"texture\" or one \"symbol\"");
                s.frames.push_back(std::move(frame));
            }
            return true;
        }
        // Not reached, since the type list above has no text; the case completes the switch.
        case Kind::Text:
            break;
    }
    return false;
}

// False drops the child altogether. A child that is readable but names nothing usable is kept with
// `broken` set, and so holds its place in the list.
bool LayoutDocument::readChild(const std::string& symbol, std::size_t index, const json& j, Child& c) {
    const std::string where = "child " + std::to_string(index);
    if (!j.is_object()) {
        error(symbol, where + " is not an object");
        return false;
    }
    // An absent key or a wrong type leaves `out` alone, so the defaults of LayoutChildInfo stand.
    auto str = [&](const char* key, std::string& out) {
        if (auto v = j.find(key); v != j.end()) {
            if (v->is_string()) out = v->get<std::string>();
            else error(symbol, where + ": \"" + key + "\" is not a text");
        }
    };
    // True just when a value was stored; absent and refused both give false. The bounds belong to
    // the range, so an alpha of 1 passes while 1.5 is reported and the default stays.
    auto num = [&](const char* key, double& out, double lo, double hi) -> bool {
        auto v = j.find(key);
        if (v == j.end()) return false;
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < lo || v->get<double>() > hi) {
            error(symbol, where + ": \"" + key + "\" must be a number from " + std::to_string(lo) + " to " +
                              std::to_string(hi));
            return false;
        }
        out = v->get<double>();
        return true;
    };
    LayoutChildInfo& info = c.info;
    // Read before the type, so the report of an unknown type can name the child.
    str("name", info.name);
    std::string type = textOf(j, "type");
    std::optional<Kind> kind;
    for (Kind k : {Kind::Sprite, Kind::Image, Kind::Clip, Kind::Component, Kind::Text})
        if (type == kindName(k)) kind = k;
    if (!kind) {
        error(symbol, where + " (\"" + info.name + "\"): unknown type \"" + type + "\"");
        return false;
    }
    c.kind = *kind;
    info.type = type;
    str("symbol", c.symbol);
    str("texture", c.texture);
    str("blendMode", info.blendMode);
    str("description", info.description);
    str("text", info.text);
    if (info.text.size() > 65536) {
        error(symbol, where + ": text longer than 65536 bytes");
        info.text.resize(65536);
    }
    // The symbol goes first; an image that names just its texture takes that name.
    info.childName = c.symbol.empty() ? c.texture : c.symbol;
    num("x", info.x, -1e6, 1e6);
    num("y", info.y, -1e6, 1e6);
    num("scaleX", info.scaleX, -1e4, 1e4);
    num("scaleY", info.scaleY, -1e4, 1e4);
    num("rotation", info.rotation, -1e6, 1e6);
    num("alpha", info.alpha, 0, 1);
    num("skewX", info.skewX, -1e6, 1e6);
    num("skewY", info.skewY, -1e6, 1e6);
    // The flags tell a size given in the file from the default 0, and a refused size counts as not
    // given.
    c.hasWidth = num("width", info.width, 0, 1e5);
    c.hasHeight = num("height", info.height, 0, 1e5);
    // Entries that are not text, and those after the sixteenth, are skipped without a report.
    if (auto f = j.find("filters"); f != j.end() && f->is_array())
        for (auto& v : *f)
            if (v.is_string() && info.filters.size() < 16) info.filters.push_back(v.get<std::string>());
    if (auto f = j.find("embedFonts"); f != j.end() && f->is_boolean()) info.embedFonts = f->get<bool>();
    if (auto f = j.find("format"); f != j.end()) {
        auto& tf = info.defaultTextFormat;
        // Both forms lead to one lookup: "format": "title", and "format": {"style": "title",
        // "size": 30}, whose own fields go over the style further down.
        const json* style = f->is_string() ? &*f : nullptr;
        if (f->is_object())
            if (auto st = f->find("style"); st != f->end()) style = &*st;
        if (style && !style->is_string())
            error(symbol, where + ": \"style\" is not a name");
        else if (style) {
            // The local variable hides the method of the same name, hence this->.
            if (const LayoutTextFormat* named = this->style(style->get<std::string>())) tf = *named;
            else {
                // Unknown: reported once per symbol, naming every child that uses it. A
                // style that is there but broken was reported with the style.
                if (!knownStyle(style->get<std::string>()))
                    unknownStyles_[style->get<std::string>()].push_back(info.name.empty() ? where : info.name);
                tf.color = kPlaceholderColor;
            }
        } else if (!f->is_object())
            error(symbol, where + ": \"format\" is neither an object nor a style name");
        // Runs after the style was copied in, so a "color" given here also replaces the
        // placeholder colour.
        if (f->is_object()) readFormat("symbol \"" + symbol + "\"", where, *f, tf);
    }
    if (auto p = j.find("properties"); p != j.end()) {
        if (p->is_object() && c.kind == Kind::Component) c.properties = *p;
        else error(symbol, where + ": \"properties\" belong to component children and are an object");
    }
    if (auto p = j.find("plain"); p != j.end()) {
        c.plain = colourOf(*p);
        if (!c.plain)
            error(symbol, where + ": \"plain\" must be written \"#rrggbb\"");
        else if (c.kind != Kind::Image || c.texture.empty() || !c.hasWidth || !c.hasHeight) {
            error(symbol, where + ": \"plain\" belongs to an image naming its texture, with its width and height");
            // Dropped, so a child that still has `plain` is an image with a texture, a width and a
            // height.
            c.plain.reset();
        }
    }
    if (c.kind == Kind::Text) {
        if (!c.symbol.empty()) error(symbol, where + " (\"" + info.name + "\"): a text child names no symbol");
        c.symbol.clear();
    } else if (c.symbol.empty() && !(c.kind == Kind::Image && !c.texture.empty())) {
        error(symbol, where + " (\"" + info.name + "\"): names no symbol");
        c.broken = true;
    }
    return true;
}

// Runs once all symbols are read. It marks children that cannot be built as broken and gives
// component children the properties of their symbol.
void LayoutDocument::checkReferences() {
    for (auto& [name, s] : symbols_) {
        for (std::size_t i = 0; i < s.children.size(); ++i) {
            Child& c = s.children[i];
            if (c.kind == Kind::Text || c.symbol.empty()) continue;
            const std::string where = "child " + std::to_string(i) + " (\"" + c.info.name + "\")";
            auto it = symbols_.find(c.symbol);
            // Applies when the kinds agree; a child of another kind goes on to be reported for
            // that as well.
            if (it != symbols_.end() && it->second.broken && it->second.kind == c.kind) {
                c.broken = true;  // its symbol is reported already
                continue;
            }
            if (it != symbols_.end() && it->second.kind == Kind::Component && !it->second.properties.empty()) {
                // The symbol's values serve as defaults and the child's go over them: {"a": 1,
                // "b": 2} with {"b": 3} gives {"a": 1, "b": 3}. The symbol itself is not changed,
                // so the order in which symbols are visited does not matter.
                json merged = it->second.properties;
                for (auto p = c.properties.begin(); p != c.properties.end(); ++p) merged[p.key()] = p.value();
                c.properties = std::move(merged);
            }
            if (it == symbols_.end()) {
                error(name, where + " names the missing symbol \"" + c.symbol + "\"");
                c.broken = true;
            } else if (it->second.kind != c.kind) {
                error(name, where + " is of type \"" + kindName(c.kind) + "\" but \"" + c.symbol + "\" is a " +
                                kindName(it->second.kind));
                c.broken = true;
            }
        }
        for (std::size_t i = 0; i < s.frames.size(); ++i) {
            // A frame may name a symbol of any kind. A missing one is reported, and the frame
            // stays in the clip as it is.
            const Frame& f = s.frames[i];
            if (f.symbol.empty()) continue;
            if (!symbols_.count(f.symbol))
                error(name, "frame " + std::to_string(i) + " names the missing symbol \"" + f.symbol + "\"");
        }
    }
}

}  // namespace rt
