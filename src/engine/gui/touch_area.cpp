/*
 * Works out the upright screen rectangle that a touch area covers, from its object's collider or
 * sprite and the object's world matrix.
 */
#include "engine/gui/touch_area.h"

#include "engine/device/device.h"
#include "engine/gui/sprite.h"
#include "engine/physics/colliders.h"
#include "engine/scene/world.h"

namespace tide {

void TouchArea::Describe(TypeInfo<TouchArea>& type) {
    type.Field("wholeScreen", &TouchArea::wholeScreen).Field("margin", &TouchArea::margin);
}

Rect TouchArea::LocalBox() const {
    if (const BoxCollider* box = Owner().Get<BoxCollider>()) {
        const Vec3 corner = box->Centre() - box->Size() / 2.0f;
        return {corner.x, corner.y, box->Size().x, box->Size().y};
    }
    return Owner().Need<Sprite>().Bounds();
}

Rect TouchArea::ScreenRect() const {
    const Vec2 screen = GetSystem<Device>().ScreenSize();
    if (wholeScreen) return {0, 0, screen.x, screen.y};
    const Rect box = LocalBox();
    // The margin is added before the matrix is applied, so it scales with the object. The absolute
    // value keeps a mirrored box from shrinking it.
    const Vec2 reach = glm::abs(Vec2(box.width, box.height)) / 2.0f + margin;
    const Mat4& toWorld = Owner().WorldMatrix();
    // World coordinates start at the screen's centre, and the result at its bottom left.
    const Vec2 centre = Vec2(Owner().ToWorld({box.Centre(), 0})) + screen / 2.0f;
    // The box around the turned box: half sizes of 20x10 turned by 90 degrees give 10x20.
    const Vec2 half = glm::abs(Vec2(toWorld[0])) * reach.x + glm::abs(Vec2(toWorld[1])) * reach.y;
    return {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
}

}  // namespace tide
