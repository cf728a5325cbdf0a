#include "runtime/controls/FocusManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/controls/TextInput.h"

namespace rt {

namespace {
std::vector<std::pair<const Stage*, FocusManager*>>& registry() {
    static std::vector<std::pair<const Stage*, FocusManager*>> r;
    return r;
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

void FocusManager::connectKeyboard(Signal<const std::string&>& text, Signal<int>& keys) {
    conns_ += text.add([this](const std::string& s) { typeText(s); });
    conns_ += keys.add([this](int k) { pressKey(k); });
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
    focus_.reset();
    if (old) old->focusChanged(false);
    if (input) {
        focus_ = input->weak_from_this();
        input->focusChanged(true);
        if (host_) host_->startTextInput(input->getBounds(&stage_));
    } else if (host_) {
        host_->stopTextInput();
    }
}

void FocusManager::typeText(const std::string& utf8) {
    if (TextInput* f = focus()) {
        auto keep = f->self();
        f->insertText(utf8);
    }
}

void FocusManager::pressKey(int key) {
    TextInput* f = focus();
    if (!f) return;
    auto keep = f->self();
    if (key == kBackspace) f->deleteBackward();
    else if (key == kReturn || key == kKeypadEnter) f->enter();
}

}  // namespace rt
