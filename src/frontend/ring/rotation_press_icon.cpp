/*
 * Answers a press on a ring's item by its distance from the centre slot: the centre opens the
 * stage, and up to two slots away the ring turns towards it.
 */
#include "frontend/ring/rotation_press_icon.h"

#include "engine/scene/world.h"
#include "frontend/ring/rotation_selector.h"

namespace tide {

void RotationPressIcon::Describe(TypeInfo<RotationPressIcon>& type) {
    using T = RotationPressIcon;
    type.Field("m_RotationGUI", &T::m_RotationGUI).Field("m_RotationIconIndex", &T::m_RotationIconIndex);
    type.Method("SliderIconPressed", &T::SliderIconPressed);
    type.Method("DelayRightTwiceMove", &T::DelayRightTwiceMove).Method("DelayLeftTwiceMove", &T::DelayLeftTwiceMove);
}

void RotationPressIcon::SliderIconPressed() {
    RotationGUI& ring = *m_RotationGUI;
    // At rest the real slot and the selection's slot agree, so CurrentIndex can be used below.
    if (!ring.IsAtRest()) return;
    // An item in slot 0 gives -2 and needs two left pages, each adding 1 to its slot. Items
    // further away do nothing.
    switch (ring.GetSelectObject(m_RotationIconIndex).CurrentIndex - RotationGUI::kCentreSlot) {
        case -2: return StartRoutine("DelayLeftTwiceMove");
        case -1: return ring.LeftButtonPressed(RotationGUI::OnePageNum);
        case 0: return At("/CourseSelectSub/RotationGUIManager").Need<RotationSelector>().StageOpen();
        case 1: return ring.RightButtonPressed(RotationGUI::OnePageNum);
        case 2: return StartRoutine("DelayRightTwiceMove");
    }
}

Routine RotationPressIcon::MovePageByPage(RotationGUI::Turn turn, int pages) {
    for (int page = 0; page < pages; ++page) {
        m_RotationGUI->StartMove(turn, RotationGUI::OnePageNum);
        // StartMove ignores a call during a move, so the wait must be longer than a page takes,
        // about 0.17 s without braking.
        co_await Seconds(DelayTime);
    }
}

}  // namespace tide
