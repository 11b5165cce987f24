/*
 * Holds the builder of the mesh parts until they are first asked for, then runs it once and keeps
 * what it made.
 */
#include "engine/render/solid_renderer.h"

#include "engine/scene/type_info.h"

namespace tide {

void SolidRenderer::Describe(TypeInfo<SolidRenderer>& type) {
    type.Inherit<Renderer>().Field("castsShadow", &SolidRenderer::castsShadow);
}

void SolidRenderer::SetBuilder(Builder builder) {
    mBuilder = std::move(builder);
    mParts.clear();
}

std::span<const MeshPart> SolidRenderer::Parts() {
    if (mBuilder) mParts = std::exchange(mBuilder, {})();
    return mParts;
}

}  // namespace tide
