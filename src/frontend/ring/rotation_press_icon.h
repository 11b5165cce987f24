#pragma once

#include "frontend/ring/rotation_gui.h"

namespace tide {

// The press of an item on a ring: the one in the centre opens its stage, and those near it come to the centre.
class RotationPressIcon : public Component {
public:
    static constexpr int RightMoveMax = 2, LeftMoveMax = 2;
    static constexpr float DelayTime = 0.45f;

    static void Describe(TypeInfo<RotationPressIcon>& type);

    void SliderIconPressed();

private:
    Routine DelayRightTwiceMove() { return MovePageByPage(RotationGUI::Turn::Right, RightMoveMax); }
    Routine DelayLeftTwiceMove() { return MovePageByPage(RotationGUI::Turn::Left, LeftMoveMax); }
    Routine MovePageByPage(RotationGUI::Turn turn, int pages);

    Handle<RotationGUI> m_RotationGUI;
    int m_RotationIconIndex = 0;
};

}  // namespace tide
