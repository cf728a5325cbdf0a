#include "game/skill/RecycledObject.h"

#include <chrono>

namespace game {
namespace {

const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

}  // namespace

void RecycledObject::initData() {
    using namespace std::chrono;
    uniqueId_ = double(duration_cast<milliseconds>(steady_clock::now() - kProgramStart).count());
    enableType_ = true;
}

}  // namespace game
