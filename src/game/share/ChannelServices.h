#pragma once

namespace rt {
class Injector;
}

namespace game {

// Maps the phone services (the recording stand-ins unless the program gave real ones) and
// the store SDK bridges over them into a client's context. A desktop run with a store
// platform configured is a simulated phone: it takes on the system of its platform, and
// developer builds drive its stand-ins from the console ("/phone ...").
class ChannelServices {
public:
    ChannelServices() = delete;
    static void mapInto(rt::Injector& injector);
};

}  // namespace game
