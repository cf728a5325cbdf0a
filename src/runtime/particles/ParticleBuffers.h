#pragma once
#include <cstdint>
#include <vector>

namespace rt {

// One particle's state while it lives.
struct Particle {
    float x = 0, y = 0, startX = 0, startY = 0, vx = 0, vy = 0;
    float radialAccel = 0, tangentialAccel = 0;
    float radius = 0, radiusDelta = 0, emitRotation = 0, emitRotationDelta = 0;
    float r = 1, g = 1, b = 1, a = 1, dr = 0, dg = 0, db = 0, da = 0;
    float size = 0, sizeDelta = 0, rotation = 0, rotationDelta = 0;
    float age = 0, life = 0;
};

// The particles every emitter draws from, set up once for the app: a pool of particles
// shared by all emitters, the most one emitter may hold (its buffer) and the number of
// buffers. An emitter that finds the pool empty emits nothing until particles die.
// Without init the defaults below hold.
class ParticleBuffers {
public:
    static constexpr int kDefaultPool = 4096, kDefaultBufferSize = 4096, kDefaultBuffers = 16;

    static void init(int poolSize = kDefaultPool, int bufferSize = kDefaultBufferSize, int numBuffers = kDefaultBuffers);
    static int poolSize();
    static int bufferSize();
    static int numBuffers();
    static int freeParticles();

    // An index into the pool, or -1 when it is empty.
    static int acquire();
    static void release(int index);
    static Particle& at(int index);

private:
    struct State;
    static State& state();
};

}  // namespace rt
