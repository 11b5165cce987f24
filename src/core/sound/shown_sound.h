#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

// Plays a sound effect each time its object is shown, such as the crash that goes with a cloud of dust.
class ShownSound : public Component {
public:
    static void Describe(TypeInfo<ShownSound>& type);

    void OnEnable() override;

private:
    std::string sound;
};

}  // namespace tide
