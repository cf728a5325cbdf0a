// The feature areas of the development server beyond login: each adds its handlers here.
#include "devserver/DevServer.h"

namespace devserver {

void installPaymentArea(DevServer& server);

void installAreas(DevServer& server) { installPaymentArea(server); }

}  // namespace devserver
