/*
 * Samples the sea at the middle of the boat's four edges each frame, and sets its height and tilt
 * from them.
 */
#include "frontend/story/swell_rider.h"

#include "engine/render/sea.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace tide {

void SwellRider::Describe(TypeInfo<SwellRider>& type) {
    type.Field("sea", &SwellRider::sea).Field("size", &SwellRider::size).Field("freeboard", &SwellRider::freeboard);
}

void SwellRider::OnFrame() {
    const SceneObject* course = Owner().Parent();
    if (!course) return;
    // Points are in the parent's space, so the boat's own tilt does not feed back into the
    // samples.
    const auto heightAt = [&](float x, float z) { return sea->HeightAt(course->ToWorld({x, 0, z})); };
    const float bow = heightAt(0, size.y / 2), stern = heightAt(0, -size.y / 2);
    const float port = heightAt(-size.x / 2, 0), starboard = heightAt(size.x / 2, 0);

    // With sides at 1.2 and 1.6, freeboard 0.1 and the parent at 1, the local height is 0.5.
    Owner().SetLocalPosition(kUp * ((port + starboard) / 2 + freeboard - course->Position().y));
    Owner().SetLocalEuler(Vec3(std::atan2(stern - bow, size.y), 0, std::atan2(starboard - port, size.x)) *
                          kRadiansToDegrees);
}

}  // namespace tide
