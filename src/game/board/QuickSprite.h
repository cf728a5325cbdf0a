#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/Sprite.h"

namespace game {

// The board's container: children clipped to a rectangle with the renderer's scissor.
class QuickSprite : public rt::Sprite {
public:
    // Setting copies the rectangle; none removes the clip.
    void setClipRect(std::optional<rt::Rectangle> r) { rt::Sprite::setClipRect(r); }
    const std::optional<rt::Rectangle>& clipRect() const { return rt::Sprite::clipRect(); }
    // The clip's bounds in `target`'s space (the axis-aligned hull of its four corners);
    // none without a clip. Written into `result` when one is given.
    std::optional<rt::Rectangle> getClipRect(const rt::DisplayObject* target, rt::Rectangle* result = nullptr) const;
    // Appended as the topmost child.
    void addQuiackChild(const rt::DisplayObjectPtr& child);

    void render(rt::Painter& painter, const rt::Matrix& parentMatrix, float parentAlpha,
                rt::BlendMode parentBlend) override;
    void dispose();

private:
    std::vector<std::shared_ptr<rt::DisplayObject>> flattened_;  // stays empty
};

}  // namespace game
