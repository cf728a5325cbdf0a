#pragma once

namespace devserver {

class DevServer;

// A tester's item gift (the GM message 33_1, "/gm CreateItem <id> <count>" on the client's
// console) is answered with the reward pop-up (22_10) of that item and count, so the
// client's reward list can be seen against this server. The bag itself is not changed.
void installRewards(DevServer& server);

}  // namespace devserver
