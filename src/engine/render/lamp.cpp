/*
 * Works out a lamp's flickering light and adds its halo as a quad that faces the camera. The light
 * and the halo share one colour for a given time, so they flicker together, and the halo's picture
 * is loaded when it is first asked for.
 */
#include "engine/render/lamp.h"

#include "engine/geometry/noise.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr float kFlickerRate = 7;
constexpr float kHaloStrength = 1;

}  // namespace

void Lamp::Describe(TypeInfo<Lamp>& type) {
    type.Field("color", &Lamp::color).Field("brightness", &Lamp::brightness).Field("range", &Lamp::range);
    type.Field("halo", &Lamp::halo).Field("flicker", &Lamp::flicker);
}

Vec3 Lamp::LightAt(float time) const {
    const Vec3 position = Owner().Position();
    // The lamp's place shifts the noise, so lamps standing apart flicker out of step.
    return color.Rgb() * brightness * (1 - flicker * ValueNoise({time * kFlickerRate, position.x * 3 + position.z}));
}

void Lamp::AddQuads(const Viewing& viewing, std::vector<Quad>& quads) {
    const View& view = viewing.view;
    const Vec3 toEye = view.position - Owner().Position();
    const float width = halo * Owner().Scale().x;
    if (width <= 0 || glm::length(toEye) < width) return;

    // It stands in front of the lamp, or the lamp's own housing and the wall behind would cut it.
    const float radius = width / 2;
    // A halo 1.6 metres wide has a radius of 0.8 and is moved 0.56 metres towards the eye.
    const Vec3 centre = Owner().Position() + Normalized(toEye) * radius * 0.7f;
    const Vec3 light = LightAt(viewing.time);
    // The strength grows from 0 at one width to full at two, here 1.6 to 3.2 metres, so the halo
    // does not vanish abruptly at the early return above.
    const float strength =
        kHaloStrength * std::sqrt(viewing.lampShare) * SmoothStep(width, width * 2, glm::length(toEye));
    quads.push_back(Quad::Around(centre, view.rotation * kRight * radius, view.rotation * kUp * radius, HaloPicture(),
                                 {light.r, light.g, light.b, strength}));
    quads.back().additive = 0.85f;
}

void Lamp::ListPictures(std::vector<const Texture*>& pictures) {
    if (halo > 0) pictures.push_back(HaloPicture());
}

const Texture* Lamp::HaloPicture() {
    if (!mHaloPicture) mHaloPicture = GetSystem<RenderSystem>().LoadTexture("Texture/Effects/glow");
    return mHaloPicture.get();
}

}  // namespace tide
