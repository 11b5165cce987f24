#pragma once

#include "engine/scene/component.h"

namespace tide {

// The GUI is flat, so this gives an item of a ring its depth. It sits on a child of the item, which it keeps at the
// ring's height, shrinks towards the sides and puts away round the back.
class RingPerspective : public Component {
public:
    static void Describe(TypeInfo<RingPerspective>& type);
    void OnLateFrame() override;

private:
    Handle<SceneObject> card;
};

}  // namespace tide
