#pragma once

#include <vector>

#include "core/singleton.h"

namespace tide {

class Renderer;

// Marks a thing as sunken. Its materials are its own to change, as every renderer's are.
class UnderWater : public Component {
public:
    void OnStart() override;

protected:
    void TakeRenderer();

    Handle<Renderer> mRenderer;
};

// For each stage, the distances between which fish fade into the water.
class UnderWaterTable : public Component {
public:
    static void Describe(TypeInfo<UnderWaterTable>& type);

    const std::vector<float>& StageFishFogStart() const { return m_StageFishFogStart; }
    const std::vector<float>& StageFishFogEnd() const { return m_StageFishFogEnd; }

private:
    std::vector<float> m_StageFishFogStart, m_StageFishFogEnd;
};

// A fish's skin. The manager does not list it.
class UnderWaterFish : public UnderWater {
public:
    static void Describe(TypeInfo<UnderWaterFish>& type);

    void SetAlpha(float alpha);
    // Takes off any white wash.
    void FlashActive();

    void OnStart() override { TakeRenderer(); }

private:
    Routine FlashMove();

    Handle<UnderWaterTable> m_Table;
};

// Lists the scene's sunken things.
class UnderWaterMaterialManager : public Singleton<UnderWaterMaterialManager> {
public:
    static void Describe(TypeInfo<UnderWaterMaterialManager>& type);

    // The shaders tint what is under water by themselves, so no material needs changing.
    void MaterialUpdate() {}

    std::vector<Handle<UnderWater>> UnderWaterObject;
};

// Shows the curtain of sunbeams.
class UnderWaterEffectsManager : public Component {
public:
    static void Describe(TypeInfo<UnderWaterEffectsManager>& type);

    void OnCreate() override;

private:
    Handle<SceneObject> m_LightCurtainEffects, m_BubblesEffects;
};

}  // namespace tide
