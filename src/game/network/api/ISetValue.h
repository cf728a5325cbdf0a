#pragma once

namespace game {

class FieldValue;

// Every value record: one field set by its server-given field id (field-update pushes).
class ISetValue {
public:
    virtual ~ISetValue() = default;
    virtual void SetValue(int fieldId, const FieldValue& value) = 0;
};

}  // namespace game
