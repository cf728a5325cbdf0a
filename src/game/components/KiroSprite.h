#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/components/ChildInfoData.h"
#include "game/components/IKiroComponent.h"
#include "runtime/controls/ChildPath.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/layout/LayoutPlaced.h"

namespace rt {
class Scale9Image;
}

namespace game {

class FendraButton;
class FendraCheck;
class FendraImageLoader;
class FendraList;
class FendraPanel;
class FendraProgressBar;
class FendraScreenNavigator;
class FendraTab;
class FendraTextInput;
class MaskClip;
class QorpaPDParticleSystem;

// The sprite every layout symbol becomes. Its typed getters look among the direct
// children only, take the first child of the name and give null when it is of another
// type; a view's getter that finds nothing of the type is a layout fault (a misspelt or
// mistyped child), reported by the library that built the sprite, once per text, naming
// its file and this symbol. Parts a layout may leave out are looked up with
// optionalChild, which says nothing. `data` (from LayoutPlaced) records how it was
// placed in its parent.
// The getters of component types are templates so this header needs no control class;
// they are used as sprite.getButton("btn_ok") once the control's header is included.
class KiroSprite : public rt::Sprite, public rt::LayoutPlaced {
public:
    explicit KiroSprite(std::string spriteName = {}) : spriteName(std::move(spriteName)) {}

    // The symbol it was built from (a component's content: the full component key).
    std::string spriteName;
    // The placement records of the symbol's children, as the layout file lists them.
    std::vector<ChildInfoData> spriteData;

    // How a miss is reported: (symbol, what); set by the layout builder.
    using MissReporter = std::function<void(const std::string&, const std::string&)>;
    void setMissReporter(std::weak_ptr<const MissReporter> reporter) { reporter_ = std::move(reporter); }

    template <class T>
    T* getChild(std::string_view name) const {
        rt::DisplayObject* found = getChildByName(name);
        T* t = dynamic_cast<T*>(found);
        if (!t) reportMissing(name, found, typeid(T));
        return t;
    }
    // The same for a child the layout may leave out: no report.
    template <class T>
    T* optionalChild(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Reports that `name` gave `found` (null: nothing) where a `wanted` was looked for.
    void reportMissing(std::string_view name, const rt::DisplayObject* found, const std::type_info& wanted) const;

    rt::TextField* getTextField(std::string_view name) const { return getChild<rt::TextField>(name); }
    rt::LayoutMovieClip* getMovie(std::string_view name) const { return getChild<rt::LayoutMovieClip>(name); }
    KiroSprite* getSprite(std::string_view name) const { return getChild<KiroSprite>(name); }
    rt::Image* getImage(std::string_view name) const { return getChild<rt::Image>(name); }

    template <class T = FendraTextInput>
    T* getTextInput(std::string_view name) const { return getChild<T>(name); }
    template <class T = FendraButton>
    T* getButton(std::string_view name) const { return getChild<T>(name); }
    template <class T = FendraCheck>
    T* getCheck(std::string_view name) const { return getChild<T>(name); }
    template <class T = MaskClip>
    T* getMaskClip(std::string_view name) const { return getChild<T>(name); }
    template <class T = rt::Scale9Image>
    T* getScale9Image(std::string_view name) const { return getChild<T>(name); }
    template <class T = FendraScreenNavigator>
    T* getScreenNavigator(std::string_view name) const { return getChild<T>(name); }
    template <class T = FendraTab>
    T* getTab(std::string_view name) const { return getChild<T>(name); }
    template <class T = FendraList>
    T* getList(std::string_view name) const { return getChild<T>(name); }
    template <class T = FendraProgressBar>
    T* getProgressBar(std::string_view name) const { return getChild<T>(name); }
    template <class T = FendraPanel>
    T* getPanel(std::string_view name) const { return getChild<T>(name); }
    template <class T = FendraImageLoader>
    T* getImageLoader(std::string_view name) const { return getChild<T>(name); }
    template <class T = QorpaPDParticleSystem>
    T* getPD(std::string_view name) const { return getChild<T>(name); }

    // The object of type T at a path of instance names through nested sprites, controls
    // and sub-navigator pages ("screen/server/Btn_ok"); null when missing or of another
    // type, which is reported as getChild reports a miss (the path standing for the name).
    template <class T = rt::DisplayObject>
    T* find(std::string_view path) {
        rt::DisplayObject* found = rt::findPath(*this, path);
        T* t = dynamic_cast<T*>(found);
        if (!t) reportMissing(path, found, typeid(T));
        return t;
    }

    // Calls fn with each direct child of type T (subtypes included), by index from 0.
    template <class T>
    void forEach(const std::function<void(T&)>& fn) const {
        for (int i = 0; i < numChildren(); ++i)
            if (auto* c = dynamic_cast<T*>(getChildAt(i))) fn(*c);
    }

    // Registers the component under its name. An empty name is not registered; a name
    // already registered throws std::runtime_error("组件名重复") and the first stays.
    void addComponent(std::shared_ptr<IKiroComponent> component);
    IKiroComponent* getComponent(std::string_view name) const;

protected:
    std::map<std::string, std::shared_ptr<IKiroComponent>, std::less<>> componentMap;

private:
    std::weak_ptr<const MissReporter> reporter_;
};

}  // namespace game
