#pragma once

#include "engine/scene/component.h"

namespace tide {

// Turns its camera so that what lay straight ahead stands to one side, at the same share of any screen's width.
// On a narrow screen it sees more above and below, as the GUI does.
class SideFraming : public Component {
public:
    static void Describe(TypeInfo<SideFraming>& type);
    void OnCreate() override;

private:
    float side = 0;  // From -1 at the left edge to 1 at the right.
};

}  // namespace tide
