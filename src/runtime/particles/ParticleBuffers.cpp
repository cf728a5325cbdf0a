/*
 * Hands out slots of one process-wide particle vector by index, with a stack of free indexes
 * deciding which slot comes next. state() fills both with the defaults on first use, and init()
 * may resize them later. Buffer size and count are only stored here, not enforced by acquire().
 */
#include "runtime/particles/ParticleBuffers.h"

#include <algorithm>

namespace rt {

struct ParticleBuffers::State {
    int bufferSize = kDefaultBufferSize, numBuffers = kDefaultBuffers;
    std::vector<Particle> pool;
    std::vector<int> freeList;
    bool ready = false;
};

ParticleBuffers::State& ParticleBuffers::state() {
    static State s;
    if (!s.ready) {
        s.ready = true;
        s.pool.assign(kDefaultPool, Particle{});
        s.freeList.clear();
        // Pushed in descending order so that acquire(), which takes from the back, gives out 0
        // first.
        for (int i = kDefaultPool - 1; i >= 0; --i) s.freeList.push_back(i);
    }
    return s;
}

void ParticleBuffers::init(int poolSize, int bufferSize, int numBuffers) {
    State& s = state();
    poolSize = std::max(0, poolSize);
    // Particles in use keep their slots; only a larger pool takes effect while emitters run.
    const int inUse = int(s.pool.size() - s.freeList.size());
    // With 10 of 4096 slots in use, init(8192) adds 4096 to 8191, while init(100) leaves the pool
    // as it is. Growing may move the vector, so indexes stay valid but references from at() do
    // not.
    if (inUse == 0 || poolSize > int(s.pool.size())) {
        const int old = int(s.pool.size());
        s.pool.resize(std::size_t(std::max(poolSize, inUse ? old : 0)));
        if (inUse == 0) {
            s.freeList.clear();
            for (int i = int(s.pool.size()) - 1; i >= 0; --i) s.freeList.push_back(i);
        } else {
            for (int i = int(s.pool.size()) - 1; i >= old; --i) s.freeList.push_back(i);
        }
    }
    s.bufferSize = std::max(0, bufferSize);
    s.numBuffers = std::max(1, numBuffers);
}

int ParticleBuffers::poolSize() { return int(state().pool.size()); }
int ParticleBuffers::bufferSize() { return state().bufferSize; }
int ParticleBuffers::numBuffers() { return state().numBuffers; }
int ParticleBuffers::freeParticles() { return int(state().freeList.size()); }

int ParticleBuffers::acquire() {
    State& s = state();
    if (s.freeList.empty()) return -1;
    int i = s.freeList.back();
    s.freeList.pop_back();
    return i;
}

// Expects an index once per acquire(), since a slot listed twice would go to two holders.
void ParticleBuffers::release(int index) {
    State& s = state();
    if (index >= 0 && index < int(s.pool.size())) s.freeList.push_back(index);
}

// The index is not checked, so the -1 of an empty pool must be handled before this call.
Particle& ParticleBuffers::at(int index) { return state().pool[std::size_t(index)]; }

}  // namespace rt
