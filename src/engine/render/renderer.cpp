/*
 * Lists a renderer with the RenderSystem while it is enabled.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace tide {

void Renderer::Describe(TypeInfo<Renderer>& type) {
    type.Field("materials", &Renderer::materials).Field("sortingOrder", &Renderer::sortingOrder);
}

// A later call with a higher index may move the materials, so the reference should not be kept.
Material& Renderer::GetMaterial(int index) {
    if (index >= int(materials.size())) materials.resize(index + 1);
    return materials[index];
}

void Renderer::OnEnable() { GetSystem<RenderSystem>().mRenderers.push_back(this); }
void Renderer::OnDisable() { std::erase(GetSystem<RenderSystem>().mRenderers, this); }

}  // namespace tide
