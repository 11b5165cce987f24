#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace tide {

enum class ParticleFacing {
    Camera,
    Flat,      // Lying level, like a ripple.
    Velocity,  // Stretched along its way, like rain.
    Sun,       // Hanging along the sunlight, like a shaft under water.
};

// One kind of particle and how it is given off. A pair of numbers is a range from which each particle draws its own.
struct Emitter {
    static void Describe(TypeInfo<Emitter>& type);

    TexturePtr picture;
    ParticleFacing facing = ParticleFacing::Camera;
    float rate = 0;  // A second.
    int burst = 0;   // At every Play.
    Vec2 life{1};
    Vec2 size{0.2f};    // Its width in metres, times the object's scale.
    float stretch = 1;  // Height over width.
    float growth = 1;   // Its last size over its first.
    float spin = 0;     // The most degrees a second, either way.

    Vec3 offset{};  // These four are in the object's axes.
    Vec3 box{};     // The size of the box in which it starts.
    Vec3 velocity{};
    Vec3 scatter{};       // The most that is added to the velocity, either way.
    Vec3 acceleration{};  // In the world's axes.
    float wobble = 0;     // Metres from side to side.

    Color color;
    std::optional<Color> endColor;
    Vec2 fade{0.1f, 0.4f};  // The shares of its life over which it appears and vanishes.
    float additive = 0;     // At 1 it only adds light.
    bool lit = false;       // Darkens with the scene's light, as smoke and spray do.

    bool attached = false;      // Moves with the object after its birth.
    bool aroundCamera = false;  // Weather: the box, in the world's axes, repeats for ever and is seen round the camera.
    std::optional<float> level;  // Starts at this height in the world, wherever the object is.
};

// Splashes, bubbles, fire and weather. A particle's whole flight follows from its birth, so only births and deaths
// are simulated and the rest is worked out when it is drawn.
class ParticleSystem : public Renderer {
public:
    static void Describe(TypeInfo<ParticleSystem>& type);

    // Does nothing while it is playing.
    void Play();
    // No more are given off; those in flight live on.
    void Stop() { mPlaying = false; }
    void Clear() { mParticles.clear(); }
    bool IsPlaying() const { return mPlaying; }
    int LiveCount() const { return int(mParticles.size()); }

    void AddQuads(const Viewing& viewing, std::vector<Quad>& quads) override;
    void ListPictures(std::vector<const Texture*>& pictures) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    std::vector<Emitter> emitters;
    bool playsWhenShown = true;
    float duration = 0;       // Seconds for which it gives off particles; 0 is until it is stopped.
    bool warm = false;        // Starts as if it had long been playing.
    float drawDistance = 60;  // Metres.

private:
    struct Particle {
        Vec3 origin, velocity;
        double birth;
        float life, size, phase;
        int emitter;
    };

    void Emit(int emitter, float age);
    Vec3 PositionOf(const Particle& particle, Vec3 eye) const;
    Quad QuadOf(const Particle& particle, const Viewing& viewing) const;

    std::vector<Particle> mParticles;
    std::vector<float> mOwed;  // For each emitter, the fraction of a particle that is due.
    Random mRandom;
    double mClock = 0;
    double mPlayedAt = 0;
    bool mPlaying = false;
};

}  // namespace tide
