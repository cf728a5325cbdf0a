#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

class KiroLibrary;
class KiroSprite;

// Values a layout file may set on a component instance, by property name (the JSON
// header itself is left to the files that read or write them, out of every view header).
using EditableProperties = std::map<std::string, nlohmann::json>;

// What every layout component offers. Display components are display objects too and
// answer name() with their display name (same signature as rt::DisplayObject's).
class IKiroComponent {
public:
    virtual ~IKiroComponent() = default;
    // `content` is the sprite built from the component's symbol; the component takes out
    // what it keeps and, as a rule, drops the rest.
    virtual void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) = 0;
    virtual EditableProperties editableProperties() const = 0;
    // Assigns each given value to the property of that name.
    virtual void setEditableProperties(const EditableProperties& values) = 0;
    virtual const std::string& name() const = 0;
    virtual void setName(std::string name) = 0;
};

}  // namespace game
