#pragma once
#include "runtime/context/MediatorMap.h"
#include "runtime/display/Stage.h"
#include "runtime/signal/Connection.h"

namespace rt {

// Links the stage to the context's view-to-mediator map (the display tree knows no
// mediators): every object entering the stage is offered to the map by its concrete
// type (before its own added-to-stage handlers run, so a mediator hears what its view
// asks for there), and its mediator goes when the object leaves. Views already on the
// stage are offered with addExisting.
class StageMediatorBinder {
public:
    StageMediatorBinder(Stage& stage, MediatorMap& map);
    // `root` and everything below it, when on the stage.
    void addExisting(DisplayObject& root);

private:
    MediatorMap& map_;
    Stage& stage_;
    ConnectionBag connections_;
};

}  // namespace rt
