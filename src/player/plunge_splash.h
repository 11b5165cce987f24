#pragma once

#include "engine/scene/component.h"

namespace tide {

// Plays the ParticleSystem on its object when that drops into the sea.
class PlungeSplash : public Component {
public:
    void OnLateFrame() override;

private:
    float mHeight = 0;
};

}  // namespace tide
