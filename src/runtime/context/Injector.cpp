#include "runtime/context/Injector.h"

namespace rt {

Injector::~Injector() {
    // Newest first: what was built later may use what was built before it.
    while (!owned_.empty()) owned_.pop_back();
}

}  // namespace rt
