/*
 * Turns an item's angle round its ring into a size, and uses it to scale, level or hide what the
 * item shows.
 */
#include "frontend/ring/ring_perspective.h"

#include "engine/scene/world.h"
#include "frontend/ring/rotation_gui.h"

namespace tide {
namespace {

// By pages from the front.
constexpr float kSizes[] = {1, 0.66f, 0.44f, 0};
constexpr float kSmallestShown = 0.05f;

// Blends the sizes of the two nearest pages: 1.5 pages lie half-way between 0.66 and 0.44, which
// gives 0.55. From 3 pages on it is 0.
float SizeAt(float pages) {
    const int page = int(pages);
    return page + 1 < std::ssize(kSizes) ? Lerp(kSizes[page], kSizes[page + 1], pages - float(page)) : 0;
}

}  // namespace

void RingPerspective::Describe(TypeInfo<RingPerspective>& type) { type.Field("card", &RingPerspective::card); }

void RingPerspective::OnLateFrame() {
    const Vec3 ring = Handle(Owner().GetInAncestors<RotationGUI>())->Owner().Position();
    const Vec3 item = Owner().Parent()->Position();
    // Zero is the front, towards smaller z, and both sides count alike. 45 degrees make 1.5 pages.
    const float angle = glm::degrees(std::abs(std::atan2(item.x - ring.x, ring.z - item.z)));
    const float size = SizeAt(angle / RotationGUI::kPageAngle);
    card->SetActive(size > kSmallestShown);
    if (!card->IsActiveSelf()) return;
    Owner().SetPosition({item.x, ring.y, item.z});
    Owner().SetLocalScale({size, size, 1});
}

}  // namespace tide
