/*
 * Reuses particle emitters through one queue per name: getParticle takes from the front or builds
 * a new emitter, and returnParticle resets an emitter and puts it at the back. The name stored on
 * the emitter links the two.
 */
#include "game/components/ParticlePool.h"

#include "game/ground/RunningClient.h"

namespace game {

std::map<std::string, std::deque<std::shared_ptr<rt::ParticleSystem>>>& ParticlePool::pool() {
    // Looked up on each call, so the set follows whichever client is running.
    if (auto* e = ofRunningClient<ParticleEmitters>()) return e->idle;
    static ParticleEmitters detached;
    return detached.idle;
}

std::shared_ptr<rt::ParticleSystem> ParticlePool::getParticle(const std::string& name, std::string_view configXml,
                                                              const rt::Texture& texture) {
    auto it = pool().find(name);
    if (it != pool().end() && !it->second.empty()) {
        // A reused emitter keeps its own settings and texture; the description and texture passed
        // in count only for a new one.
        auto e = it->second.front();
        it->second.pop_front();
        return e;
    }
    auto config = rt::ParticleConfig::parse(configXml, name);
    auto e = std::make_shared<rt::ParticleSystem>(config ? *config : rt::ParticleConfig{}, texture);
    // returnParticle files the emitter by this name, so it must match the key searched above.
    e->setPoolName(name);
    return e;
}

void ParticlePool::returnParticle(const std::shared_ptr<rt::ParticleSystem>& emitter) {
    if (!emitter) return;
    emitter->setAnimated(false);
    emitter->stop(true);
    emitter->removeFromParent();
    pool()[emitter->poolName()].push_back(emitter);
}

std::size_t ParticlePool::idleCount(const std::string& name) {
    auto it = pool().find(name);
    return it == pool().end() ? 0 : it->second.size();
}

void ParticlePool::clear() { pool().clear(); }

}  // namespace game
