#pragma once

#include "engine/render/renderer.h"

namespace tide {

// The glow of a lantern or a fire: a halo, and light without shadows on what is near. Only the few lamps nearest to
// the camera give light.
class Lamp : public Renderer {
public:
    static void Describe(TypeInfo<Lamp>& type);

    bool GivesLight() const { return range > 0; }
    Vec3 LightAt(float time) const;
    void AddQuads(const Viewing& viewing, std::vector<Quad>& quads) override;
    void ListPictures(std::vector<const Texture*>& pictures) override;

    Color color = Color::FromHex(0xFFA848);
    float brightness = 0.75f;
    float range = 6;    // Metres; at 0 it is only a halo.
    float halo = 1.6f;  // Its width in metres.
    float flicker = 0.15f;

private:
    const Texture* HaloPicture();

    TexturePtr mHaloPicture;
};

}  // namespace tide
