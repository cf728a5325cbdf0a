/*
 * Routes typed text, keys and touches on one stage to the text input that has focus, and finds the
 * default button for Enter. Focus is a weak reference that focus() checks on every use, so an
 * input that was destroyed or left the stage simply reads as none. Tab and Enter search the
 * display tree afresh at each press, with no list of controls to keep current. A registry maps
 * each stage to its manager between construction and destruction.
 */
#include "runtime/controls/FocusManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/controls/Button.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/DisplayEngine.h"

namespace rt {

namespace {
std::vector<std::pair<const Stage*, FocusManager*>>& registry() {
    static std::vector<std::pair<const Stage*, FocusManager*>> r;
    return r;
}

// The objects of type T below `o` in display order (parents before their children,
// children in drawing order), hidden branches left out. Taken whole before anything is
// hit-tested, since a hit test lays controls out and a list may move its renderers then.
template <class T>
std::vector<std::shared_ptr<DisplayObject>> candidates(DisplayObject& root) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    // A stack, so children are pushed last to first and come off in drawing order.
    std::vector<DisplayObject*> todo{&root};
    while (!todo.empty()) {
        DisplayObject* o = todo.back();
        todo.pop_back();
        if (!o->visible()) continue;
        if (dynamic_cast<T*>(o))
            if (auto keep = o->self()) out.push_back(std::move(keep));
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (int i = c->numChildren() - 1; i >= 0; --i)
                if (DisplayObject* child = c->getChildAt(i)) todo.push_back(child);
    }
    return out;
}
}  // namespace

FocusManager::FocusManager(Stage& stage, TextInputHost* host) : stage_(stage), host_(host) {
    registry().emplace_back(&stage, this);
    conns_ += stage_.onTouch().add([this](TouchEvent& e) {
        TextInput* f = focus();
        if (!f) return;
        for (auto& t : e.touches()) {
            if (t.phase != TouchPhase::Began) continue;
            auto target = t.target.lock();
            bool inside = false;
            for (DisplayObject* o = target.get(); o; o = o->parent())
                if (o == f) inside = true;
            // Only a touch that begins outside the focused input takes its focus; one on a child
            // of the input keeps it.
            if (!inside) clearFocus();
        }
    });
    if (host_) host_->stopTextInput();
}

FocusManager::~FocusManager() {
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [this](auto& p) { return p.second == this; }), r.end());
    if (host_ && focus()) host_->stopTextInput();
}

FocusManager* FocusManager::of(const Stage* stage) {
    if (!stage) return nullptr;
    for (auto& [s, m] : registry())
        if (s == stage) return m;
    return nullptr;
}

void FocusManager::connectKeyboard(Signal<const std::string&>& text, Signal<int>& keys, std::function<int()> modifiers) {
    conns_ += text.add([this](const std::string& s) { typeText(s); });
    conns_ += keys.add([this, modifiers = std::move(modifiers)](int k) { pressKey(k, modifiers ? modifiers() : 0); });
}

void FocusManager::connectKeyboard(DisplayEngine& engine) {
    // The engine is captured by reference and must outlive this connection.
    connectKeyboard(engine.onTextInput(), engine.onKeyDown(), [&engine] { return engine.keyModifiers(); });
}

TextInput* FocusManager::focus() const {
    auto o = focus_.lock();
    auto* input = dynamic_cast<TextInput*>(o.get());
    // An input that left the stage has lost the keyboard.
    return input && input->stage() == &stage_ ? input : nullptr;
}

void FocusManager::setFocus(TextInput* input) {
    TextInput* old = focus();
    if (input == old) return;
    // Cleared before the old input is told, so code run by focusChanged already sees no focus.
    focus_.reset();
    if (old) old->focusChanged(false);
    if (input) {
        focus_ = input->weak_from_this();
        input->focusChanged(true);
        // The host gets the input's area in stage coordinates.
        if (host_) host_->startTextInput(input->getBounds(&stage_));
    } else if (host_) {
        host_->stopTextInput();
    }
}

void FocusManager::typeText(const std::string& utf8) {
    // A filter that returns true consumes the text, and the focused input never sees it.
    if (filter_ && filter_->filterText(utf8)) return;
    if (TextInput* f = focus()) {
        // Keeps the input alive should its own handling of the text remove it from the screen.
        auto keep = f->self();
        f->insertText(utf8);
    }
}

void FocusManager::pressKey(int key, int modifiers) {
    if (filter_ && filter_->filterKey(key, modifiers)) return;
    if (key == kTab) {
        moveFocus(modifiers & DisplayEngine::kShift ? -1 : 1);
        return;
    }
    TextInput* f = focus();
    auto keep = f ? f->self() : nullptr;
    if (key == kBackspace) {
        if (f) f->deleteBackward();
    } else if (key == kReturn || key == kKeypadEnter) {
        // Enter reaches both: the focused input first, then the default button if there is one.
        if (f) f->enter();
        // Looked up after the input's own handling, which may have changed the screen.
        if (Button* b = defaultButton()) b->press();
    }
}

bool FocusManager::onScreen(DisplayObject& o) const {
    if (o.stage() != &stage_) return false;
    // One hidden or untouchable ancestor is enough to rule the object out.
    for (DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible() || !p->touchable()) return false;
    const Rectangle b = o.getBounds(&stage_);
    if (b.width <= 0 || b.height <= 0) return false;
    // Tests the centre point only. A hit on the object or on something inside it counts, while a
    // pop-up covering the centre rules it out.
    for (DisplayObject* hit = stage_.hitTest({b.x + b.width / 2, b.y + b.height / 2}); hit; hit = hit->parent())
        if (hit == &o) return true;
    return false;
}

bool FocusManager::moveFocus(int step) {
    std::vector<TextInput*> inputs;
    for (auto& o : candidates<TextInput>(stage_)) {
        auto* input = static_cast<TextInput*>(o.get());
        if (input->isEditable() && input->isEnabled() && onScreen(*input)) inputs.push_back(input);
    }
    if (inputs.empty()) return false;
    const int n = int(inputs.size());
    const auto at = std::find(inputs.begin(), inputs.end(), focus());
    int next;
    // With no focus, or a focused input that is not eligible, Tab starts at the first input and
    // Shift+Tab at the last.
    if (at == inputs.end()) next = step > 0 ? 0 : n - 1;
    else next = ((int(at - inputs.begin()) + step) % n + n) % n;
    inputs[std::size_t(next)]->setFocus();
    return true;
}

Button* FocusManager::defaultButton() const {
    Button* found = nullptr;
    for (auto& o : candidates<Button>(stage_)) {
        auto* b = static_cast<Button*>(o.get());
        // Later matches replace earlier ones, so the button latest in display order wins.
        if (b->isDefaultButton() && b->acceptsKeyPress() && onScreen(*b)) found = b;
    }
    return found;
}

}  // namespace rt
