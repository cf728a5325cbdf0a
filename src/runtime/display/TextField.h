#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/FontProvider.h"
#include "runtime/display/RichText.h"

namespace rt {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class AutoSize { None, Horizontal, Vertical, Both };

// Text in a box. Plain text, or the small rich form of RichText when `richText` is set.
// Lines break at '\n', and, with word wrap, at the box's width: after the last space
// when the line has one, else between any two characters (CJK has no spaces).
class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text = {}, std::string face = {}, int size = 12,
              std::uint32_t color = 0x000000);

    const std::string& text() const { return text_; }
    void setText(std::string t);
    bool richText() const { return rich_; }
    void setRichText(bool v);
    const std::string& face() const { return base_.face; }
    void setFace(std::string f);
    int fontSize() const { return base_.size; }
    void setFontSize(int s);
    std::uint32_t color() const { return base_.color; }
    void setColor(std::uint32_t c);
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    void setBoxSize(float w, float h);
    float boxWidth() const { return w_; }
    float boxHeight() const { return h_; }

    // Where the laid-out text sits inside the box.
    Rectangle textBounds();
    int numLines();

    Rectangle localBounds() const override { return {0, 0, w_, h_}; }
    void render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) override;

    // Space between the box edge and the text, as labels of this kind keep.
    static constexpr float kPadding = 2;

private:
    struct Placed {
        Glyph glyph;  // by value: the provider may be replaced
        float x, y;  // pen position (line top) in the box
        std::uint32_t color;
    };
    void invalidate() {
        dirty_ = true;
        markChanged();
    }
    // Sets a field of the text's look; a new value lays the text out again.
    template <class T>
    void restyle(T& field, const T& value) {
        if (field == value) return;
        field = value;
        invalidate();
    }
    void layout();

    std::string text_;
    TextRun base_;
    bool rich_ = false, wordWrap_ = true;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    AutoSize autoSize_ = AutoSize::None;
    float w_, h_;

    bool dirty_ = true;
    std::vector<Placed> placed_;
    Rectangle textBounds_;
    int lines_ = 0;
};

}  // namespace rt
