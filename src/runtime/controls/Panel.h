#pragma once
#include "runtime/controls/ScrollContainer.h"

namespace rt {

// A scrolling container that lays nothing out: what is added stays where it was put.
class Panel : public ScrollContainer {};

}  // namespace rt
