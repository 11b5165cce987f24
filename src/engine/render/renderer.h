#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tide {

// What everything that is drawn has in common. It is drawn while it runs: SetEnabled switches it on and off.
// An override of OnEnable or OnDisable must call its base's.
class Renderer : public Component {
public:
    static void Describe(TypeInfo<Renderer>& type);

    // Plain materials are added if there are not that many yet.
    Material& GetMaterial(int index = 0);

    std::vector<Material> materials;
    // Among blended things a higher order is drawn later, whatever their distances.
    int sortingOrder = 0;
};

}  // namespace tide
