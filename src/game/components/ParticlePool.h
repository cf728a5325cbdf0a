#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/Texture.h"
#include "runtime/particles/ParticleSystem.h"

namespace game {

// One client's idle emitters by name.
struct ParticleEmitters {
    std::map<std::string, std::deque<std::shared_ptr<rt::ParticleSystem>>> idle;
};

// Idle emitters by name, handed out oldest first. An emitter is in use (taken) or idle
// (here, stopped, detached and off the animation clock), never both. Class level: thin
// wrappers over the running client's emitters (its textures are its own), or over a
// detached set while no client runs.
class ParticlePool {
public:
    ParticlePool() = delete;
    // An idle emitter of the name, else a new one from the description and texture (an
    // unreadable description gives an emitter with the default settings). The caller
    // starts it and puts it on the clock.
    static std::shared_ptr<rt::ParticleSystem> getParticle(const std::string& name, std::string_view configXml,
                                                           const rt::Texture& texture);
    static void returnParticle(const std::shared_ptr<rt::ParticleSystem>& emitter);
    static std::size_t idleCount(const std::string& name);
    static void clear();

private:
    static std::map<std::string, std::deque<std::shared_ptr<rt::ParticleSystem>>>& pool();
};

}  // namespace game
