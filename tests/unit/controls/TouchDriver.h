#pragma once
#include <memory>

#include "runtime/display/Stage.h"

// Drives a stage with touches in stage coordinates, as the platform layer would.
struct TouchDriver {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(720, 1280);

    void down(float x, float y, int id = 0) { stage->processTouch(id, rt::TouchPhase::Began, x, y); }
    void move(float x, float y, int id = 0) { stage->processTouch(id, rt::TouchPhase::Moved, x, y); }
    void up(float x, float y, int id = 0) { stage->processTouch(id, rt::TouchPhase::Ended, x, y); }
    void tap(float x, float y, int id = 0) {
        down(x, y, id);
        up(x, y, id);
    }
    // A drag in small steps, as a finger reports it.
    void drag(float x0, float y0, float x1, float y1, int steps = 10, int id = 0) {
        down(x0, y0, id);
        for (int i = 1; i <= steps; ++i) move(x0 + (x1 - x0) * float(i) / float(steps), y0 + (y1 - y0) * float(i) / float(steps), id);
        up(x1, y1, id);
    }
    void frames(int n, int ms = 16) {
        for (int i = 0; i < n; ++i) stage->advanceTime(ms);
    }
};
