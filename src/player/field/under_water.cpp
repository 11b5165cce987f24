/*
 * Finds the renderers of sunken things and changes their materials. An UnderWater takes its
 * renderer at start and joins the manager's list if there is a manager, while a fish replaces that
 * start and takes its renderer only. SetAlpha and FlashActive reach the materials through it, so
 * neither changes any before the start.
 */
#include "player/field/under_water.h"

#include "engine/render/renderer.h"
#include "engine/scene/type_info.h"

namespace tide {

void UnderWater::OnStart() {
    TakeRenderer();
    if (UnderWaterMaterialManager::IsCreateAlive()) UnderWaterMaterialManager::Need().UnderWaterObject.push_back(this);
}

void UnderWater::TakeRenderer() { mRenderer = Owner().Get<Renderer>(); }

void UnderWaterTable::Describe(TypeInfo<UnderWaterTable>& type) {
    type.Field("m_StageFishFogStart", &UnderWaterTable::m_StageFishFogStart);
    type.Field("m_StageFishFogEnd", &UnderWaterTable::m_StageFishFogEnd);
}

void UnderWaterFish::Describe(TypeInfo<UnderWaterFish>& type) {
    type.Field("m_Table", &UnderWaterFish::m_Table);
    type.Method("SetAlpha", &UnderWaterFish::SetAlpha).Method("FlashActive", &UnderWaterFish::FlashActive);
}

void UnderWaterFish::SetAlpha(float alpha) {
    if (!mRenderer) return;
    for (Material& material : mRenderer->materials) {
        // Read back first, so that only alpha changes and the tint stays.
        Color color = material.ColorProperty(Material::kMainColor);
        color.a = alpha;
        material.SetProperty(Material::kMainColor, color);
    }
}

void UnderWaterFish::FlashActive() {
    // A run still held under this name ends before the next begins. FlashMove never waits, so one
    // run clears every material.
    StopRoutine("FlashMove");
    StartRoutine("FlashMove", FlashMove());
}

Routine UnderWaterFish::FlashMove() {
    if (!mRenderer) co_return;
    for (Material& material : mRenderer->materials) material.SetProperty(Material::kWhiteActive, 0.0f);
}

void UnderWaterMaterialManager::Describe(TypeInfo<UnderWaterMaterialManager>& type) {
    type.Method("MaterialUpdate", &UnderWaterMaterialManager::MaterialUpdate);
}

void UnderWaterEffectsManager::Describe(TypeInfo<UnderWaterEffectsManager>& type) {
    type.Field("m_LightCurtainEffects", &UnderWaterEffectsManager::m_LightCurtainEffects);
    type.Field("m_BubblesEffects", &UnderWaterEffectsManager::m_BubblesEffects);
}

void UnderWaterEffectsManager::OnCreate() {
    if (m_LightCurtainEffects) m_LightCurtainEffects->Show();
}

}  // namespace tide
