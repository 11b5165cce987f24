#pragma once

#include <future>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/frame_uniforms.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky_dome.h"
#include "engine/render/gl/water_pass.h"

namespace tide {

class Window;

// Draws the world as one view sees it.
class ScenePass {
public:
    ScenePass(World& world, Gpu& gpu, QuadBatch& quads);

    void Draw(View view, GLuint framebuffer, Rect viewport, bool softShadows);
    // The looks that a scene which waits compiles ahead are then made at once on contexts that the window shares.
    void RehearseAheadOn(Window& window) { mRehearsalWindow = &window; }

private:
    // What the running renderers say of the scene as a whole.
    struct Setting {
        Atmosphere atmosphere;
        Vec3 toSun{};
        Sea* sea = nullptr;
        float seaLevel = 0;
        float time = 0;
    };

    void UploadNoise();
    Setting Survey();
    // Adds the painting of pictures and the mapping of shores; returns the pictures to upload once they are done.
    std::vector<const Texture*> PlanAhead(bool isNewScene, Jobs& jobs);
    // Of the scene's new looks, each in the form that the frame draws it with, and in the dry form where it may be.
    std::vector<std::pair<Look, Features>> LooksToWarm(float dryAbove, Features features);
    // The shaders' forms that the first frame of a scene draws with.
    std::vector<ShaderForm> ListForms(const Lens& lens, float dryAbove, Features features);
    void WarmUp(const Sight& sight, Features features);
    void PrimeAll(std::span<const std::pair<Look, Features>> looks);
    void Prime(const Look& look, Features features);
    void CompileAhead(bool softShadows);
    void Clear(const Lens& lens, const Setting& setting, Rect viewport) const;
    void UploadFrame(const View& view, const Mat4& toClip, const Sight& sight, const Setting& setting);
    void DrawSurfaces(const Lens& lens, const Sight& sight, const Setting& setting, Features features);
    void ListVisible(const Sight& sight);
    void DrawStage(Stage stage, const Sight& sight, Features features);
    void DrawWaters(const Sight& sight, Features features);
    void DrawEffects(const View& view, const Mat4& toClip, const Sight& sight, const Setting& setting);

    World& mWorld;
    Gpu& mGpu;
    QuadBatch& mQuadBatch;
    Drawables mDrawables;
    ShadowMap mShadows;
    SkyDome mSky;
    WaterPass mWater;
    std::future<Painting> mNoiseInWork;  // Painted while the shaders compile and the first scene loads.
    GlTexture mNoise;
    GlBuffer mFrameUniforms;
    int mSceneryRevision = -1;
    bool mIsSettling = false;  // A new scene's first frame is still to be drawn for real.
    bool mHasLamps = false;    // Hidden ones count, or lighting a fire would compile every shader anew.

    std::vector<Look> mNewLooks;                                   // Until they are warmed up.
    GpuMesh mNothing;                                              // A single point, which draws nothing.
    std::optional<std::vector<std::pair<Look, Features>>> mAhead;  // Listed in the first scene that waits.
    Window* mRehearsalWindow = nullptr;
    std::vector<Sea*> mWaters;
    std::vector<const Lamp*> mLamps;
    // Each with its sorting order, and its distance or the negative of that.
    std::vector<std::tuple<int, float, const LooseItem*>> mVisible;
    std::vector<std::tuple<int, float, Renderer*>> mEffects;
    std::vector<Quad> mQuads;
};

}  // namespace tide
