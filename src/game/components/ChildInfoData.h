#pragma once
#include "runtime/layout/LayoutChildInfo.h"

namespace game {

// How a built child was placed in its parent: the layout package's record.
using ChildInfoData = rt::LayoutChildInfo;

}  // namespace game
