#pragma once

#include "engine/scene/component.h"

namespace tide {

// In the scenes of the open beach. The test stage is entered in the middle of an adventure, whose items, hints
// and start markers do not belong here; so that adventure is set aside until the scene ends.
class OpenBeach : public Component {
public:
    void OnCreate() override;
};

}  // namespace tide
