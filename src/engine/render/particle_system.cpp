/*
 * Stores what each particle had at birth and works out its place, size and colour from its age
 * when quads are asked for. Play and OnFrame decide when particles are due and hand Emit an age;
 * AddQuads passes the live ones through QuadOf, which asks PositionOf. Ages are measured on
 * mClock, which OnFrame moves on. Emitters are looked up by index each time, so a change to one
 * also alters its particles in flight, and the list must not shrink while the system plays.
 */
#include "engine/render/particle_system.h"

#include "engine/geometry/noise.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr float kWobbleRate = 3;       // Radians a second.
constexpr float kDistanceFade = 0.3f;  // The last share of the draw distance.
constexpr float kLensFade = 0.8f;      // Metres. Any nearer, one particle would fill the screen.

Vec3 RandomWithin(Random& random, Vec3 reach) {
    return Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)} * reach;
}

// From 0 to 1 over `share`; at once if that is 0.
float Ramp(float value, float share) { return share > 0 ? SmoothStep(0, share, value) : 1; }

}  // namespace

void Emitter::Describe(TypeInfo<Emitter>& type) {
    type.Field("picture", &Emitter::picture).Field("facing", &Emitter::facing);
    type.Field("rate", &Emitter::rate).Field("burst", &Emitter::burst).Field("life", &Emitter::life);
    type.Field("size", &Emitter::size).Field("stretch", &Emitter::stretch).Field("growth", &Emitter::growth);
    type.Field("spin", &Emitter::spin).Field("offset", &Emitter::offset).Field("box", &Emitter::box);
    type.Field("velocity", &Emitter::velocity).Field("scatter", &Emitter::scatter);
    type.Field("acceleration", &Emitter::acceleration).Field("wobble", &Emitter::wobble);
    type.Field("color", &Emitter::color).Field("endColor", &Emitter::endColor).Field("fade", &Emitter::fade);
    type.Field("additive", &Emitter::additive).Field("lit", &Emitter::lit).Field("attached", &Emitter::attached);
    type.Field("aroundCamera", &Emitter::aroundCamera).Field("level", &Emitter::level);
}

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& type) {
    type.Inherit<Renderer>().Field("emitters", &ParticleSystem::emitters);
    type.Field("playsWhenShown", &ParticleSystem::playsWhenShown).Field("duration", &ParticleSystem::duration);
    type.Field("warm", &ParticleSystem::warm).Field("drawDistance", &ParticleSystem::drawDistance);
    type.Method("Play", &ParticleSystem::Play).Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnCreate() {
    // By its place, so that two fires do not flicker in step.
    mRandom.Seed(std::int64_t(glm::dot(Owner().Position(), Vec3(731, 1913, 4177))));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playsWhenShown) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

// Bursts alone leave mPlaying false, so a system without a positive rate can be played again at
// once.
void ParticleSystem::Play() {
    if (mPlaying || !IsRunning()) return;
    mPlayedAt = mClock;
    mOwed.assign(emitters.size(), 0);
    for (int index = 0; index < int(emitters.size()); ++index) {
        const Emitter& emitter = emitters[index];
        for (int i = 0; i < emitter.burst; ++i) Emit(index, 0);
        if (emitter.rate <= 0) continue;
        mPlaying = true;
        // Counts down so that the oldest is stored first. Warm, at 10 a second and with lives of
        // up to 2 seconds, it asks for ages from 2.0 down to 0; otherwise for a single one of age
        // 0.
        for (int i = warm ? int(emitter.rate * emitter.life.y) : 0; i >= 0; --i) Emit(index, i / emitter.rate);
    }
}

void ParticleSystem::OnFrame() {
    if (!mPlaying && mParticles.empty()) return;
    const float step = FrameTime();
    mClock += step;
    // Comes before the births below, so the frame in which the duration ends gives off nothing.
    if (duration > 0 && mClock - mPlayedAt >= duration) Stop();
    for (int index = 0; mPlaying && index < int(mOwed.size()); ++index) {
        const float rate = emitters[index].rate;
        // The fraction left over is carried to the next frame. With 0.2 owed, a rate of 50 and a
        // step of 0.05, 2.7 are due: two are born, aged 1.7 / 50 = 0.034 and 0.014 seconds, and
        // 0.7 stays.
        for (mOwed[index] += rate * step; mOwed[index] >= 1;) Emit(index, --mOwed[index] / rate);
    }
    std::erase_if(mParticles, [&](const Particle& particle) { return mClock - particle.birth >= particle.life; });
}

void ParticleSystem::Emit(int index, float age) {
    const Emitter& emitter = emitters[index];
    const float scale = std::abs(Owner().Scale().x);
    Particle particle{.origin = emitter.offset + RandomWithin(mRandom, emitter.box / 2.0f),
                      .velocity = emitter.velocity + RandomWithin(mRandom, emitter.scatter),
                      .birth = mClock - age,
                      .life = mRandom.Float(emitter.life.x, emitter.life.y),
                      .size = mRandom.Float(emitter.size.x, emitter.size.y) * scale,
                      .phase = mRandom.Float(-1, 1),
                      .emitter = index};
    // A back-dated particle may have outlived the life it drew. Dropping it also keeps life above
    // 0, by which QuadOf divides.
    if (age >= particle.life) return;
    // These are fixed in the world from birth, so that later moves of the object leave them
    // behind. The others stay in the emitter's axes until PositionOf.
    if (!emitter.attached && !emitter.aroundCamera) {
        particle.origin = Owner().ToWorld(particle.origin);
        particle.velocity = Owner().Rotation() * particle.velocity * scale;
        particle.origin.y = emitter.level.value_or(particle.origin.y);
    }
    mParticles.push_back(particle);
}

Vec3 ParticleSystem::PositionOf(const Particle& particle, Vec3 eye) const {
    const Emitter& emitter = emitters[particle.emitter];
    const float age = float(mClock - particle.birth);
    Vec3 position = particle.origin + particle.velocity * age;
    if (emitter.attached) position = Owner().ToWorld(position);
    position += emitter.acceleration * (age * age / 2);
    if (emitter.wobble > 0) position += Around(particle.phase * kPi + age * kWobbleRate) * emitter.wobble;
    if (emitter.aroundCamera) {
        // Shifts by whole boxes to the copy nearest the eye plus the offset: 27 metres off in a
        // box of 20 becomes 7. The least side of 1 keeps a flat box from dividing by zero.
        const Vec3 box = glm::max(emitter.box, Vec3(1));
        position -= glm::round((position - eye - emitter.offset) / box) * box;
    }
    // These reach world space only here, so their level is set at every draw. For the rest Emit
    // set it once, and they may rise or fall from it.
    if (emitter.level && (emitter.attached || emitter.aroundCamera)) position.y = *emitter.level;
    return position;
}

Quad ParticleSystem::QuadOf(const Particle& particle, const Viewing& viewing) const {
    const Emitter& emitter = emitters[particle.emitter];
    const float age = float(mClock - particle.birth), progress = age / particle.life;
    const float radius = particle.size * Lerp(1, emitter.growth, progress) / 2;
    Vec3 centre = PositionOf(particle, viewing.view.position);
    const Vec3 sight = centre - viewing.view.position;

    Vec3 across = viewing.view.rotation * kRight, up = viewing.view.rotation * kUp;
    if (emitter.facing == ParticleFacing::Flat) {
        across = kRight;
        up = kForward;
    } else if (emitter.facing != ParticleFacing::Camera) {
        const bool hangs = emitter.facing == ParticleFacing::Sun;
        up = hangs ? viewing.toSun : Normalized(particle.velocity + emitter.acceleration * age);
        // Square to both its own axis and the line of sight, so the quad turns about that axis to
        // show the eye its face.
        across = Normalized(glm::cross(up, sight));
        // The top edge, not the middle, then lies at the particle's place.
        if (hangs) centre -= up * radius * emitter.stretch;
    }
    if (emitter.spin > 0) {
        // The phase gives both the first angle and the speed: -0.5 with a spin of 90 starts at -90
        // degrees and turns 45 a second backwards.
        const float angle = particle.phase * (180 + emitter.spin * age), sine = SinDegrees(angle);
        const float cosine = CosDegrees(angle);
        // The exchange hands back the old `across`, so both new axes are made from the old pair.
        up = up * cosine - std::exchange(across, across * cosine + up * sine) * sine;
    }

    Vec4 color = glm::mix(emitter.color.Rgba(), emitter.endColor.value_or(emitter.color).Rgba(), progress);
    if (emitter.lit) color *= Vec4(viewing.light, 1);
    color.a *= Ramp(progress, emitter.fade.x) * Ramp(1 - progress, emitter.fade.y);
    // With a draw distance of 60 metres it fades from 42 on and is gone at 60.
    color.a *= Ramp(1 - glm::length(sight) / drawDistance, kDistanceFade);
    color.a *= Ramp(glm::distance(centre, viewing.view.position) - radius * 2, kLensFade);

    Quad quad = Quad::Around(centre, across * radius, up * radius * emitter.stretch, emitter.picture.get(),
                             {color.r, color.g, color.b, color.a});
    quad.additive = emitter.additive;
    return quad;
}

void ParticleSystem::AddQuads(const Viewing& viewing, std::vector<Quad>& quads) {
    // Emitter by emitter, so that each picture is one draw call.
    for (int index = 0; index < int(emitters.size()); ++index) {
        const Emitter& emitter = emitters[index];
        const float reach = drawDistance + glm::length(emitter.box);
        if (!emitter.aroundCamera && glm::distance(Owner().Position(), viewing.view.position) > reach) continue;
        for (const Particle& particle : mParticles) {
            if (particle.emitter == index) quads.push_back(QuadOf(particle, viewing));
        }
    }
}

void ParticleSystem::ListPictures(std::vector<const Texture*>& pictures) {
    for (const Emitter& emitter : emitters) {
        if (emitter.picture) pictures.push_back(emitter.picture.get());
    }
}

}  // namespace tide
