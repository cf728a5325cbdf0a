// The feature areas of the development server beyond login: each adds its handlers here.
#include "devserver/DevServer.h"
#include "devserver/RewardsArea.h"

namespace devserver {

void installAreas(DevServer& server) { installRewards(server); }

}  // namespace devserver
