// The feature areas of the development server beyond login: each adds its handlers here.
#include "devserver/DevServer.h"

namespace devserver {

void installGiftCodeArea(DevServer& server);

void installAreas(DevServer& server) { installGiftCodeArea(server); }

}  // namespace devserver
