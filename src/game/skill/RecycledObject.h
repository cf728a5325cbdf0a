#pragma once
#include <cstdint>

namespace game {

struct RecycledHome;

// The contract of a pooled object.
class IRecyledObject {
public:
    virtual ~IRecyledObject() = default;
    virtual double uniqueId() const = 0;
    virtual bool enableType() const = 0;
    virtual void destoryData() = 0;
};

// Base of every pooled class. A user takes an object from RecyledObjectManager, calls its
// initData (subclasses take their own arguments, reset their own fields and call the base
// first), uses it and gives it back; destoryData drops what the object holds.
class RecycledObject : public IRecyledObject {
public:
    RecycledObject() = default;
    RecycledObject(const RecycledObject&) = delete;
    RecycledObject& operator=(const RecycledObject&) = delete;

    // Milliseconds since the program started, at the last initData; objects initialised in
    // the same millisecond share it.
    double uniqueId() const override { return uniqueId_; }
    bool enableType() const override { return enableType_; }

    void initData();
    void destoryData() override { enableType_ = false; }

private:
    friend class RecyledObjectManager;
    double uniqueId_ = 0;
    bool enableType_ = false;
    // The free list of this object's own class, found on its first return.
    RecycledHome* home_ = nullptr;
};

}  // namespace game
