/*
 * Turns text into positioned glyphs on demand. Setters only mark the layout dirty; textBounds(),
 * numLines() and render() run layout() first, which returns at once when nothing changed. Layout
 * works in passes: characters are gathered into lines, each line is measured, auto-size adjusts
 * the box, and only then are glyphs aligned and placed. Because auto-size writes w_ and h_ during
 * layout, the box getters and localBounds() give the size as of the last layout.
 */
#include "runtime/display/TextField.h"

#include <algorithm>

#include "runtime/display/FontProvider.h"
#include "runtime/display/Painter.h"
#include "runtime/text/Utf8.h"

namespace rt {

TextField::TextField(float width, float height, std::string text, std::string face, int size, std::uint32_t color)
    : text_(std::move(text)), w_(width), h_(height) {
    base_.face = std::move(face);
    // Sizes below 1 are raised to 1 and colours cut to 24 bits, here as in the setters.
    base_.size = std::max(size, 1);
    base_.color = color & 0xffffff;
}

void TextField::setText(std::string t) {
    if (t != text_) text_ = std::move(t), invalidate();
}
void TextField::setRichText(bool v) { restyle(rich_, v); }
void TextField::setFace(std::string f) { restyle(base_.face, f); }
void TextField::setFontSize(int s) { restyle(base_.size, std::max(s, 1)); }
void TextField::setColor(std::uint32_t c) { restyle(base_.color, c & 0xffffff); }
void TextField::setHAlign(HAlign a) { restyle(hAlign_, a); }
void TextField::setVAlign(VAlign a) { restyle(vAlign_, a); }
void TextField::setWordWrap(bool v) { restyle(wordWrap_, v); }
void TextField::setAutoSize(AutoSize a) { restyle(autoSize_, a); }
void TextField::setBoxSize(float w, float h) {
    if (w == w_ && h == h_) return;
    w_ = w, h_ = h;
    invalidate();
}

Rectangle TextField::textBounds() {
    layout();
    return textBounds_;
}

int TextField::numLines() {
    layout();
    return lines_;
}

void TextField::layout() {
    if (!dirty_) return;
    dirty_ = false;
    placed_.clear();
    FontProvider& fonts = fontProvider();

    std::vector<TextRun> runs;
    if (rich_) {
        runs = RichText::parse(text_, base_);
    } else {
        TextRun r = base_;
        r.text = text_;
        runs.push_back(std::move(r));
    }

    struct Item {
        char32_t cp;
        const Glyph* glyph;
        float advance;
        std::uint32_t color;
        FontMetrics metrics;
    };
    struct Line {
        std::vector<Item> items;
        float width = 0;
    };
    // A box that takes its width from the text has no width to wrap at.
    const bool wrapWidth = wordWrap_ && autoSize_ != AutoSize::Horizontal && autoSize_ != AutoSize::Both;
    const float maxWidth = std::max(0.f, w_ - 2 * kPadding);
    std::vector<Line> lines(1);
    // Starts with the base font so that empty text, which may yield no runs, still has metrics.
    FontMetrics lastMetrics = fonts.metrics(base_.face, base_.size);

    for (auto& run : runs) {
        FontMetrics fm = fonts.metrics(run.face, run.size);
        lastMetrics = fm;
        for (char32_t cp : decodeUtf8(run.text)) {
            if (cp == '\n') {
                // A blank line gets a zero-width item without a glyph, which gives it the height
                // of its own font.
                if (lines.back().items.empty()) lines.back().items.push_back({cp, nullptr, 0, run.color, fm});
                lines.emplace_back();
                continue;
            }
            const Glyph* g = fonts.glyph(run.face, run.size, cp);
            // A character with no glyph draws nothing but still takes up room.
            float adv = g ? g->advance : FallbackFontProvider::advanceOf(run.size, cp);
            Line* line = &lines.back();
            // The first character of a line is accepted however wide it is, so a narrow box cannot
            // produce endless empty lines. Spaces may run past the edge, as their width is trimmed
            // later. The 0.01 absorbs float rounding.
            if (wrapWidth && !line->items.empty() && line->width + adv > maxWidth + 0.01f && cp != ' ') {
                // Break after the last space if any; else before this character.
                Line next;
                auto& items = line->items;
                std::ptrdiff_t sp = -1;
                for (std::ptrdiff_t k = std::ptrdiff_t(items.size()) - 1; k >= 0; --k)
                    if (items[k].cp == ' ') {
                        sp = k;
                        break;
                    }
                // With a limit of 96 and advances of 10, "aaaa bbbbb" overflows at the fifth b (90
                // + 10): four b's move down, leaving widths 50 and 40, and the fifth b joins them.
                // If the space is the last item, or there is none, nothing moves and the new
                // character starts the next line.
                if (sp >= 0 && sp + 1 < std::ptrdiff_t(items.size())) {
                    next.items.assign(items.begin() + sp + 1, items.end());
                    items.erase(items.begin() + sp + 1, items.end());
                }
                line->width = 0;
                for (auto& it : items) line->width += it.advance;
                for (auto& it : next.items) next.width += it.advance;
                lines.push_back(std::move(next));
                line = &lines.back();
            }
            line->items.push_back({cp, g, adv, run.color, fm});
            line->width += adv;
        }
    }

    // Vertical metrics per line: the largest font on it.
    std::vector<float> lineAscent, lineHeight;
    float totalH = 0, maxW = 0;
    for (auto& line : lines) {
        float asc = 0, lh = 0;
        for (auto& it : line.items) {
            asc = std::max(asc, it.metrics.ascent);
            lh = std::max(lh, it.metrics.lineHeight);
        }
        // Only the last line can be without items, either after a final line break or when there
        // is no text; it takes the metrics of the last run.
        if (line.items.empty()) asc = lastMetrics.ascent, lh = lastMetrics.lineHeight;
        // Trailing spaces do not count for alignment.
        float w = line.width;
        for (auto it = line.items.rbegin(); it != line.items.rend() && it->cp == ' '; ++it) w -= it->advance;
        line.width = w;
        lineAscent.push_back(asc);
        lineHeight.push_back(lh);
        totalH += lh;
        maxW = std::max(maxW, w);
    }
    // There is always at least one line in the list, so empty text has to be reset to no size and
    // no lines here.
    if (text_.empty()) totalH = 0, maxW = 0;
    lines_ = text_.empty() ? 0 : int(lines.size());

    // Must come before alignment, which reads the box size. The padding is added on both sides.
    if (autoSize_ == AutoSize::Horizontal || autoSize_ == AutoSize::Both) w_ = maxW + 2 * kPadding;
    if (autoSize_ == AutoSize::Vertical || autoSize_ == AutoSize::Both) h_ = totalH + 2 * kPadding;

    float y = kPadding;
    if (vAlign_ == VAlign::Center) y = (h_ - totalH) / 2;
    else if (vAlign_ == VAlign::Bottom) y = h_ - kPadding - totalH;
    const float top = y;
    // Lines of different width start at different x when centred or right-aligned; the smallest
    // becomes the left edge of the bounds.
    float left = w_;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& line = lines[i];
        float x = kPadding;
        if (hAlign_ == HAlign::Center) x = (w_ - line.width) / 2;
        else if (hAlign_ == HAlign::Right) x = w_ - kPadding - line.width;
        left = std::min(left, x);
        for (auto& it : line.items) {
            // Smaller fonts share the line's baseline.
            if (it.glyph) placed_.push_back({*it.glyph, x, y + lineAscent[i] - it.metrics.ascent, it.color});
            // Moves on even when nothing was placed, which keeps the gap for a missing glyph.
            x += it.advance;
        }
        y += lineHeight[i];
    }
    textBounds_ = text_.empty() ? Rectangle{0, 0, 0, 0} : Rectangle{left, top, maxW, totalH};
}

void TextField::render(Painter& painter, const Matrix& m, float alpha, BlendMode blend) {
    layout();
    for (auto& p : placed_) {
        const Texture& t = p.glyph.texture;
        if (!t.valid()) continue;
        // The pen position plus the glyph's own offset gives the corner; the size is the texture's
        // region in pixels.
        Rectangle r{p.x + p.glyph.offsetX, p.y + p.glyph.offsetY, t.region().width, t.region().height};
        painter.drawQuad(m, r, t.data(), t.uv(), p.color, alpha, blend);
    }
}

}  // namespace rt
