#pragma once

#include "engine/scene/component.h"

namespace tide {

// Takes the fingers that come down on it, so that nothing behind it does, and tells its object's components by
// OnPointerPress. It covers the object's BoxCollider or, without one, its Sprite. The front-most is found as
// graphics are ordered.
class TouchArea : public Component {
public:
    static void Describe(TypeInfo<TouchArea>& type);

    // In screen pixels from the bottom left.
    Rect ScreenRect() const;

private:
    Rect LocalBox() const;

    bool wholeScreen = false;
    float margin = 0;  // Extra reach on every side, in the object's units: fingers are blunt.
};

}  // namespace tide
