#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/signal/Connection.h"

namespace game {

class IEffectCarton;
// Idle clips, one list per model name, shared by every layer of a fight.
using EffectPool = std::vector<std::shared_ptr<IEffectCarton>>;
using EffectPools = std::map<std::string, EffectPool, std::less<>>;

// An effect clip: made for one model name with that name's pool, and back in that pool
// whenever it is not in use. In use it plays and moves on with the display frames; out of
// use it has left its parent and the frame clock, with its start position, no rotation and
// (all but the emitter) a horizontal scale of 1. An "auto" clip leaves use by itself when
// it completes.
class IEffectCarton {
public:
    IEffectCarton(std::string name, EffectPool* pool) : name_(std::move(name)), pool_(pool) {}
    virtual ~IEffectCarton() = default;
    IEffectCarton(const IEffectCarton&) = delete;
    IEffectCarton& operator=(const IEffectCarton&) = delete;

    bool isUsed() const { return used_; }
    void setUsed(bool used);
    const std::string& name() const { return name_; }
    bool isAuto() const { return auto_; }
    void setAuto(bool v) { auto_ = v; }
    bool loop() const { return loop_; }
    void setLoop(bool v) { loop_ = v; }
    float rotation() { return object().rotation(); }
    virtual void setRotation(float radians) { object().setRotation(radians); }
    virtual void setScaleX(float v) { object().setScaleX(v); }
    // Frees what the clip holds; it is not used again.
    virtual void dispose() {}
    // File-based clips are disposed when the pools go; others are only dropped.
    virtual bool fromEffectFile() const { return false; }

    virtual rt::DisplayObject& object() = 0;
    // Where the clip stands when it is not used.
    void setStartPosition(float x, float y) { startX_ = x, startY_ = y; }

protected:
    // Begin playing from the start and join the frame clock.
    virtual void play() = 0;
    virtual void halt() = 0;
    // Whether releasing resets the horizontal scale (the emitter keeps its own).
    virtual bool resetsScale() const { return true; }
    // Subclasses call this when the clip has played through.
    void completed() {
        if (auto_) setUsed(false);
    }

private:
    std::string name_;
    EffectPool* pool_;
    bool used_ = false, auto_ = false, loop_ = false;
    float startX_ = 0, startY_ = 0;
};

}  // namespace game
