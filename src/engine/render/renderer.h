#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/quad.h"
#include "engine/scene/component.h"

namespace tide {

struct View;

// What a renderer may know of the picture that is being drawn.
struct Viewing {
    const View& view;
    Vec3 toSun = kUp;
    Vec3 light{1};  // What sun and shade together leave of a white thing.
    float sparkle = 1;
    float lampShare = 1;
    float time = 0;  // Seconds; it runs on while the game is paused.
};

// The base of what is drawn. It is drawn while it runs, so SetEnabled switches it on and off; an override of OnEnable
// or OnDisable must call this class's.
// A plain Renderer dresses the mesh source on its object: it switches that on and off, and its first material's colour,
// properties, texture and offset apply to the whole of it.
class Renderer : public Component {
public:
    static void Describe(TypeInfo<Renderer>& type);

    // Plain materials are added if there are not that many yet.
    Material& GetMaterial(int index = 0);
    // Appends blended quads in world space, back to front.
    virtual void AddQuads(const Viewing&, std::vector<Quad>& /*quads*/) {}
    // Appends the pictures that those quads may show, so that they are painted with the scene and not when first seen.
    virtual void ListPictures(std::vector<const Texture*>& /*pictures*/) {}

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Material> materials = std::vector<Material>(1);
    // Among blended things a higher order is drawn later, whatever their distances.
    int sortingOrder = 0;
};

}  // namespace tide
