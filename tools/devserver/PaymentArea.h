#pragma once

namespace devserver {

class DevServer;

// Recharges: every order gets an id (43_2), every payment check (43_4) and receipt (43_9)
// passes, and a checked order is pushed as credited (43_7).
void installPaymentArea(DevServer& server);

}  // namespace devserver
