#include "runtime/layout/LayoutLibrary.h"

#include "runtime/display/Quad.h"

#include <numbers>

#include "runtime/display/TextureData.h"
#include "runtime/layout/LayoutImage.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/layout/LayoutPlaced.h"
#include "runtime/layout/LayoutScale9Image.h"
#include "runtime/layout/LayoutTextField.h"
#include "runtime/log/Log.h"

namespace rt {

using Kind = LayoutDocument::Kind;

namespace {

// Each side falls back on its own: a broken child with only a width of 80 becomes 80 by 32.
constexpr float kPlaceholderSize = 32;

// An empty or unknown word gives Auto, without a report.
BlendMode blendOf(const std::string& s) {
    if (s == "add") return BlendMode::Add;
    if (s == "multiply") return BlendMode::Multiply;
    if (s == "none") return BlendMode::None;
    if (s == "normal") return BlendMode::Normal;
    return BlendMode::Auto;
}

void place(DisplayObject& o, const LayoutChildInfo& info) {
    o.setName(info.name);
    o.setPosition(float(info.x), float(info.y));
    o.setScaleX(float(info.scaleX));
    o.setScaleY(float(info.scaleY));
    o.setRotation(float(info.rotation * std::numbers::pi / 180.0));
    o.setAlpha(float(info.alpha));
    o.setBlendMode(blendOf(info.blendMode));
    // An object that is no LayoutPlaced is still positioned, but keeps no record of its placement.
    if (auto* p = dynamic_cast<LayoutPlaced*>(&o)) p->data = info;
}

}  // namespace

// The pixels are made once and shared by every call, which lets image() recognise a placeholder by
// comparing data().
Texture LayoutLibrary::placeholderTexture() {
    static const std::shared_ptr<TextureData> data = [] {
        std::vector<std::uint8_t> px(16, 0xff);
        for (int i = 0; i < 4; ++i) px[std::size_t(i) * 4 + 1] = 0x00;  // magenta
        return std::make_shared<TextureData>(2, 2, std::move(px));
    }();
    return Texture(data);
}

// A null document becomes an empty one, so doc_ can be used unchecked. The factory is held by
// plain pointer and must outlive the library.
LayoutLibrary::LayoutLibrary(std::shared_ptr<const LayoutDocument> document, TextureSource textures,
                             LayoutFactory* factory)
    : doc_(document ? std::move(document) : std::make_shared<const LayoutDocument>()),
      textures_(std::move(textures)),
      factory_(factory ? factory : &plain_) {}

void LayoutLibrary::report(const std::string& symbol, const std::string& what) {
    std::string line = "layout " + fileName() + ", symbol \"" + symbol + "\": " + what;
    // Repeats are dropped for the library's whole life, not per build; after 1000 different lines,
    // new ones are dropped too.
    if (reported_.size() < 1000 && reported_.insert(line).second) log("layout", line, 5);
}

bool LayoutLibrary::count(const std::string& name, Build& b) {
    if (b.cutOff) return false;
    // Exactly kMaxObjects objects pass; the next one sets cutOff, which stays set for the rest of
    // this build. The report names the outermost open symbol, the one the build began with.
    if (++b.objects > kMaxObjects) {
        b.cutOff = true;
        report(b.stack.empty() ? name : b.stack.front(),
               "builds more than " + std::to_string(kMaxObjects) + " objects; the rest is left out");
        return false;
    }
    return true;
}

// Only checks and counts: after true the caller must push the name itself, and pop it when done.
bool LayoutLibrary::enter(const std::string& name, Build& b) {
    if (!count(name, b)) return false;
    if (int(b.stack.size()) >= kMaxDepth) {
        report(name, "nested deeper than " + std::to_string(kMaxDepth) + " symbols");
        return false;
    }
    // Looks only at symbols still open, so a symbol used twice side by side is fine. If A holds B
    // and B holds A, the stack is A, B when A comes up again, and that inner A is refused.
    for (auto& s : b.stack)
        if (s == name) {
            report(name, "contains itself");
            return false;
        }
    return true;
}

Texture LayoutLibrary::texture(const std::string& symbol, const std::string& name) {
    Texture t = textures_ ? textures_(name) : Texture{};
    if (!t) {
        report(symbol, "texture \"" + name + "\" is not loaded");
        return placeholderTexture();
    }
    return t;
}

std::shared_ptr<Sprite> LayoutLibrary::buildSprite(const std::string& name) {
    Build b;
    return sprite(name, Kind::Sprite, b);
}

std::shared_ptr<Sprite> LayoutLibrary::buildComponentContent(const std::string& key) {
    Build b;
    return sprite(key, Kind::Component, b);
}

std::shared_ptr<Image> LayoutLibrary::buildImage(const std::string& name) {
    Build b;
    return image(name, b);
}

std::shared_ptr<LayoutMovieClip> LayoutLibrary::buildMovieClip(const std::string& name) {
    Build b;
    return clip(name, b);
}

std::shared_ptr<Sprite> LayoutLibrary::sprite(const std::string& name, Kind kind, Build& b) {
    // Made before any check, so each failure below can return an empty sprite and callers may use
    // the result without a null test.
    auto out = factory_->makeSprite(name);
    if (!out) out = plain_.makeSprite(name);
    const LayoutDocument::Symbol* s = doc_->symbol(name);
    if (!s) {
        report(name, "is missing");
        return out;
    }
    if (s->kind != kind) {
        report(name, std::string("is a ") + LayoutDocument::kindName(s->kind) + ", not a " +
                         LayoutDocument::kindName(kind));
        return out;
    }
    if (!enter(name, b)) return out;
    b.stack.push_back(name);
    addChildren(*out, *s, b);
    b.stack.pop_back();
    return out;
}

void LayoutLibrary::addChildren(Sprite& parent, const LayoutDocument::Symbol& s, Build& b) {
    for (auto& c : s.children) {
        if (b.cutOff) return;
        // Null means there is nothing to attach here: the object limit was reached, or the factory
        // has already dealt with a component.
        if (auto o = child(parent, s, c, b)) {
            place(*o, c.info);
            parent.addChild(std::move(o));
        }
    }
}

DisplayObjectPtr LayoutLibrary::child(Sprite& parent, const LayoutDocument::Symbol& owner,
                                      const LayoutDocument::Child& c, Build& b) {
    auto placeholder = [&]() -> DisplayObjectPtr {
        auto img = std::make_shared<LayoutImage>(placeholderTexture());
        img->setSize(c.hasWidth ? float(c.info.width) : kPlaceholderSize,
                     c.hasHeight ? float(c.info.height) : kPlaceholderSize);
        return img;
    };
    if (c.broken) return placeholder();
    switch (c.kind) {
        case Kind::Text: {
            if (!count(owner.name, b)) return nullptr;
            const auto& tf = c.info.defaultTextFormat;
            // Without a height the field is the font size plus 8, so size 12 gives 20.
            auto t = std::make_shared<LayoutTextField>(c.hasWidth ? float(c.info.width) : 100.f,
                                                       c.hasHeight ? float(c.info.height) : float(tf.size + 8),
                                                       c.info.text, tf.font, tf.size, tf.color);
            t->setHAlign(tf.align == "center" ? HAlign::Center : tf.align == "right" ? HAlign::Right : HAlign::Left);
            return t;
        }
        case Kind::Image: {
            std::shared_ptr<Image> img;
            if (c.symbol.empty()) {
                if (!count(owner.name, b)) return nullptr;
                // Asks the source directly, because texture() would answer with the magenta
                // placeholder and the plain colour would never show.
                if (c.plain && !(textures_ && textures_(c.texture))) {
                    report(owner.name, "texture \"" + c.texture + "\" is not loaded; drawn plain");
                    return std::make_shared<Quad>(float(c.info.width), float(c.info.height), *c.plain);
                }
                img = std::make_shared<LayoutImage>(texture(owner.name, c.texture));
            } else
                img = image(c.symbol, b);
            // A side the child does not give stays as built: a 64 by 32 image with only a width of
            // 100 becomes 100 by 32.
            if (c.hasWidth || c.hasHeight)
                img->setSize(c.hasWidth ? float(c.info.width) : img->quadWidth(),
                             c.hasHeight ? float(c.info.height) : img->quadHeight());
            return img;
        }
        case Kind::Clip:
            return clip(c.symbol, b);
        case Kind::Sprite:
            return sprite(c.symbol, Kind::Sprite, b);
        case Kind::Component: {
            auto content = sprite(c.symbol, Kind::Component, b);
            // Placed here because addChildren() skips the null returned below, and the factory
            // expects content that already has its name and position.
            place(*content, c.info);
            guarded([&] { factory_->placeComponent(parent, c, std::move(content), *this); });
            return nullptr;  // placed by the factory
        }
    }
    return nullptr;
}

std::shared_ptr<Image> LayoutLibrary::image(const std::string& name, Build& b) {
    const LayoutDocument::Symbol* s = doc_->symbol(name);
    if (!s || s->kind != Kind::Image) {
        report(name, s ? "is no image" : "is missing");
        return std::make_shared<LayoutImage>(placeholderTexture());
    }
    // The result is ignored since child() uses the image unchecked. Past the limit this one is
    // still built, and cutOff then stops the loops in addChildren() and clip().
    count(name, b);
    if (s->texture.empty()) return std::make_shared<LayoutImage>(placeholderTexture());
    Texture t = texture(name, s->texture);
    if (!s->scale9) return std::make_shared<LayoutImage>(std::move(t));
    // A placeholder keeps the image's kind, so code that stretches it still finds it.
    const Rectangle& g = *s->scale9;
    // The placeholder is only 2 by 2, so without the data() test a missing texture would usually
    // be reported a second time as a bad grid.
    if (t.data() != placeholderTexture().data() && (g.right() > t.width() || g.bottom() > t.height()))
        report(name, "\"scale9\" reaches past its texture \"" + s->texture + "\"; cut to it");
    return std::make_shared<LayoutScale9Image>(std::move(t), g);
}

std::shared_ptr<LayoutMovieClip> LayoutLibrary::clip(const std::string& name, Build& b) {
    const LayoutDocument::Symbol* s = doc_->symbol(name);
    // The clip's own rate wins when above 0: 12 in a document of 24 plays at 12, and 0 plays at
    // 24.
    auto mc = std::make_shared<LayoutMovieClip>(s && s->fps > 0 ? float(s->fps) : float(doc_->fps()));
    if (!s || s->kind != Kind::Clip) {
        report(name, s ? "is no clip" : "is missing");
        mc->addFrame(placeholderTexture());
    } else if (enter(name, b)) {
        b.stack.push_back(name);
        mc->setLoop(s->loop);
        for (auto& f : s->frames) {
            if (b.cutOff) break;
            if (!f.symbol.empty()) {
                // The name's prefix picks the builder; image() or sprite() then checks the
                // symbol's real kind.
                auto kind = LayoutDocument::kindOfName(f.symbol);
                DisplayObjectPtr content;
                if (kind == Kind::Image) content = image(f.symbol, b);
                else if (kind == Kind::Sprite) content = sprite(f.symbol, Kind::Sprite, b);
                else {
                    report(name, "frame symbol \"" + f.symbol + "\" is no sprite or image");
                    content = std::make_shared<LayoutImage>(placeholderTexture());
                }
                mc->addFrame(std::move(content), f.label);
            } else if (!f.texture.empty())
                mc->addFrame(texture(name, f.texture), f.label);
            else
                mc->addFrame(placeholderTexture(), f.label);
        }
        b.stack.pop_back();
        // Covers an empty frame list and a cut-off before the first frame, so the clip has at
        // least one frame.
        if (mc->totalFrames() == 0) mc->addFrame(placeholderTexture());
    } else
        mc->addFrame(placeholderTexture());
    // Reached on the failure paths too, and only once the frames are in, so clips nested in a
    // frame are announced before this one.
    factory_->clipBuilt(mc);
    return mc;
}

}  // namespace rt
