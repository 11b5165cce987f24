#include "engine/render/gl/scene_pass.h"

#include <chrono>

#include "engine/base/jobs.h"
#include "engine/device/memory.h"
#include "engine/render/gl/rehearsal.h"
#include "engine/render/lamp.h"
#include "engine/render/patterns.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr Sampling kNoiseSampling{.repeats = true};

constexpr Vec3 kUsualSunAngles{42, 50, 0};
constexpr float kNoSeaLevel = -1000;
constexpr float kClearWaterDepth = 4.5f;  // Metres; below that the sea bed cannot be seen from above.
constexpr float kShadowedDepth = 1;
constexpr float kDryHeight = 0.25f;  // Metres above the sea; the shaders' shore and sunken colours end below it.

// The ways of drawing that the areas have in common beyond the title's: ground, props mossy, bare and two-sided, also
// wholly above the sea as most of an area lies, figures and glass, all in lamplight. Plain or under water they are
// rarer, and each form that is compiled and never drawn with holds on to memory. A decal's form also depends on its
// picture, so one compiled with another is of no use.
std::vector<std::pair<Look, Features>> ListUsualLooks(bool softShadows) {
    const TexturePtr picture = Texture::FromImage("(compiled ahead)", Image(256, 256));  // Sampled as pictures are.
    Look bare{Shading::Lit}, leaves{Shading::Lit, true};
    bare.mossy = leaves.mossy = false;
    const Look wettable[] = {{Shading::Ground}, {Shading::Lit}, bare, leaves};
    const Features usual{.lamps = true, .softShadows = softShadows};
    std::vector<std::pair<Look, Features>> ahead;
    for (const Look& look : wettable) {
        ahead.emplace_back(look, usual);
        ahead.emplace_back(look, Features{.lamps = true, .softShadows = softShadows, .dry = true});
    }
    for (const Look& look : {Look{Shading::Glass}, Look{Shading::Figure, false, picture}})
        ahead.emplace_back(look, usual);
    return ahead;
}

// Metres; beyond that the murk hides everything.
float SightUnderWater(const Atmosphere& water) { return water.hazeStart + 2.8f / std::max(water.hazeDensity, 0.001f); }

}  // namespace

ScenePass::ScenePass(World& world, Gpu& gpu, QuadBatch& quads)
    : mWorld(world),
      mGpu(gpu),
      mQuadBatch(quads),
      mDrawables(world, gpu),
      mShadows(gpu, mDrawables),
      mNoiseInWork(std::async(std::launch::async, [] { return Prepare(PaintNoise(), kNoiseSampling); })),
      mNothing(Mesh{.vertices = {Vertex()}, .indices = {0, 0, 0}}) {}

void ScenePass::UploadNoise() {
    glActiveTexture(GL_TEXTURE0 + kNoiseUnit);
    mNoise = Upload(mNoiseInWork.get(), kNoiseSampling);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
}

void ScenePass::Draw(View view, GLuint framebuffer, Rect viewport, bool softShadows) {
    mDrawables.Refresh();
    if (mNoiseInWork.valid()) UploadNoise();
    const bool isNewScene = mSceneryRevision != mDrawables.GetScenery().Revision();
    mSceneryRevision = mDrawables.GetScenery().Revision();
    mIsSettling |= isNewScene;
    if (isNewScene) mHasLamps = std::ranges::any_of(mWorld.FindAllByType<Lamp>(), &Lamp::GivesLight);

    const Setting setting = Survey();
    // The pictures are painted and the shores mapped while the shadows are drawn, which need neither.
    Jobs ahead;
    const std::vector<const Texture*> pictures = PlanAhead(isNewScene, ahead);
    ahead.Start();
    const bool submerged = setting.atmosphere.underwater;
    const Features features{.submerged = submerged, .lamps = mHasLamps || !mLamps.empty(), .softShadows = softShadows};
    const float dryAbove = submerged ? Exposure::kNoLimit : setting.seaLevel + kDryHeight;
    if (isNewScene && mGpu.rehearsal && mRehearsalWindow)
        mGpu.rehearsal->WarmShaders(mGpu.programs, ListForms(view.lens, dryAbove, features), *mRehearsalWindow);
    glEnable(GL_DEPTH_TEST);
    const float shadowFloor = submerged ? kNoSeaLevel : setting.seaLevel - kShadowedDepth;
    mShadows.Update(setting.toSun, view.position, view.lens.layers, {setting.atmosphere.shadowArea, shadowFloor});
    ahead.Run();
    for (const Texture* picture : pictures) mGpu.NameOf(picture);

    if (submerged) view.lens.farClip = std::min(view.lens.farClip, SightUnderWater(setting.atmosphere));
    const Mat4 toClip = view.WorldToClip(viewport.width / viewport.height);
    Sight sight(view, toClip);
    if (setting.sea && !submerged) sight.floor = setting.seaLevel - kClearWaterDepth;
    sight.dryAbove = dryAbove;
    UploadFrame(view, toClip, sight, setting);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Clear(view.lens, setting, viewport);
    if (!mNewLooks.empty()) {
        WarmUp(sight, features);
    } else if (mWorld.GetSystem<RenderSystem>().compileAhead) {
        CompileAhead(softShadows);
    }
    DrawSurfaces(view.lens, sight, setting, features);
    DrawEffects(view, toClip, sight, setting);
    // After a rehearsal, the frame drawn for real is the one that settles the scene.
    if (!mIsSettling || mGpu.rehearsal) return;
    mIsSettling = false;
    // Not before: the sea's shore is worked out from them. A scene that waits for the player keeps them: the next load
    // reuses their memory, which it would otherwise take fresh from the system at some 20 ms.
    if (!mWorld.GetSystem<RenderSystem>().compileAhead) mDrawables.GetScenery().ForgetSources();
    glReleaseShaderCompiler();
    // What the driver took to draw the whole shadow map is given back only once it has drawn it.
    glFinish();
    ReleaseUnusedMemory();
}

std::vector<const Texture*> ScenePass::PlanAhead(bool isNewScene, Jobs& jobs) {
    std::vector<const Texture*> pictures;
    mWater.Sweep(isNewScene);
    for (Sea* water : mWaters) mWater.Plan(*water, jobs);
    if (isNewScene) {
        mGpu.Sweep();
        mNewLooks = mDrawables.ListLooks();
        for (const Look& look : mNewLooks) mGpu.Plan(look.texture.get(), jobs);
        // Hidden ones too, which may be shown in mid-play.
        for (Renderer* renderer : mWorld.FindAllByType<Renderer>()) renderer->ListPictures(pictures);
        for (const Texture* picture : pictures) mGpu.Plan(picture, jobs);
    }
    return pictures;
}

std::vector<std::pair<Look, Features>> ScenePass::LooksToWarm(float dryAbove, Features features) {
    std::vector<std::pair<Look, Features>> looks;
    for (const Look& look : mNewLooks) looks.emplace_back(look, features);
    features.dry = true;
    mDrawables.GetScenery().Merged().ForEachLookAbove(dryAbove,
                                                      [&](const Look& look) { looks.emplace_back(look, features); });
    return looks;
}

// Those of the looks, of the sky and the sea if they are seen, and the plain forms that the shadows and the quads are
// drawn with.
std::vector<ShaderForm> ScenePass::ListForms(const Lens& lens, float dryAbove, Features features) {
    std::vector<ShaderForm> forms{{Shader::Depth, {}}, {Shader::Quad, {}}};
    if (lens.backdrop == Backdrop::Sky) forms.push_back(SkyDome::FormFor(features));
    if (!mWaters.empty()) forms.push_back(WaterPass::FormFor(features));
    for (const auto& [look, lookFeatures] : LooksToWarm(dryAbove, features))
        forms.push_back(look.ShaderFor(lookFeatures));
    return forms;
}

// Every look of the scene, so that no shader is compiled and no picture decoded in mid-play.
void ScenePass::WarmUp(const Sight& sight, Features features) {
    const std::vector<std::pair<Look, Features>> looks = LooksToWarm(sight.dryAbove, features);
    if (!mGpu.rehearsal) mNewLooks.clear();
    PrimeAll(looks);
}

// One after another while the driver is quick, or where the frame was rehearsed; once one takes it long, the rest are
// rehearsed together.
void ScenePass::PrimeAll(std::span<const std::pair<Look, Features>> looks) {
    const bool isTimed = !mGpu.rehearsal && mGpu.stats.rehearsed == 0;
    auto next = looks.begin();
    for (; next != looks.end() && !(isTimed && mRehearsalWindow && mGpu.compiling.isSlow); ++next) {
        const auto start = std::chrono::steady_clock::now();
        Prime(next->first, next->second);
        if (isTimed) mGpu.compiling.NoteDrawn(std::chrono::steady_clock::now() - start);
    }
    if (next == looks.end()) return;
    Rehearsal rehearsal;
    mGpu.rehearsal = &rehearsal;
    for (; next != looks.end(); ++next) Prime(next->first, next->second);
    mGpu.rehearsal = nullptr;
    rehearsal.Perform(*mRehearsalWindow);
    mGpu.compiling.NoteRehearsed(rehearsal.SlowestDraw());
}

// Draws nothing with the look: the driver compiles its shader for the way it is drawn, and the picture is uploaded.
void ScenePass::Prime(const Look& look, Features features) {
    look.Apply(mGpu, features, Mat4(1));
    mNothing.Bind();
    if (mGpu.rehearsal) return mGpu.rehearsal->Note();
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
}

// One shader a frame, so that no frame takes long; then one look a frame is drawn with, which has the driver compile
// it for the way it is drawn. A driver on the processor takes up to a third of a second over that where it has not
// kept the result from an earlier run: while it is slow, the rest are rehearsed at once, side by side.
void ScenePass::CompileAhead(bool softShadows) {
    if (mGpu.rehearsal) return;
    if (!mAhead) mAhead = ListUsualLooks(softShadows);
    for (const auto& [look, features] : *mAhead) {
        const auto [shader, form] = look.ShaderFor(features);
        if (mGpu.programs.Compile(shader, form)) return;
    }
    if (mAhead->empty()) return;
    if (!mRehearsalWindow || !mGpu.compiling.isSlow) {
        const auto start = std::chrono::steady_clock::now();
        Prime(mAhead->back().first, mAhead->back().second);
        mAhead->pop_back();
        mGpu.compiling.NoteDrawn(std::chrono::steady_clock::now() - start);
        return;
    }
    PrimeAll(*mAhead);
    mAhead->clear();
}

// Whatever hides most goes first, so that few pixels are shaded twice.
void ScenePass::DrawSurfaces(const Lens& lens, const Sight& sight, const Setting& setting, Features features) {
    ListVisible(sight);
    DrawStage(Stage::Opaque, sight, features);
    DrawStage(Stage::Ground, sight, features);
    DrawStage(Stage::Hidden, sight, features);
    if (features.submerged) DrawWaters(sight, features);
    if (lens.backdrop == Backdrop::Sky) mSky.Draw(mGpu, features, features.submerged || !setting.sea);
    glPolygonOffset(-1, -2);
    DrawStage(Stage::Decal, sight, features);
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (!features.submerged) DrawWaters(sight, features);
    DrawStage(Stage::Blended, sight, features);
}

ScenePass::Setting ScenePass::Survey() {
    Setting setting{.toSun = FromEuler(kUsualSunAngles) * -kForward,
                    .seaLevel = kNoSeaLevel,
                    .time = float(std::fmod(mWorld.UnscaledTime(), kTimeWrap))};
    mWaters.clear();
    mLamps.clear();
    for (Renderer* renderer : mWorld.GetSystem<RenderSystem>().Renderers()) {
        if (const auto* environment = dynamic_cast<Environment*>(renderer)) {
            setting.atmosphere = *environment;
            setting.toSun = -environment->Owner().Forward();
        } else if (const auto* lamp = dynamic_cast<Lamp*>(renderer); lamp && lamp->GivesLight()) {
            mLamps.push_back(lamp);
        } else if (auto* water = dynamic_cast<Sea*>(renderer)) {
            mWaters.insert(water->IsPool() ? mWaters.end() : mWaters.begin(), water);
        }
    }
    if (!mWaters.empty() && !mWaters.front()->IsPool()) {
        setting.sea = mWaters.front();
        setting.seaLevel = setting.sea->Owner().Position().y;
    }
    return setting;
}

void ScenePass::Clear(const Lens& lens, const Setting& setting, Rect viewport) const {
    const glm::ivec4 pixels(glm::round(Vec4(viewport.x, viewport.y, viewport.width, viewport.height)));
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    // Where the sea is too deep for its bed to be drawn, this shows through it.
    const Color color = lens.backdrop == Backdrop::Sky ? setting.atmosphere.lagoon : lens.background;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT | (lens.backdrop == Backdrop::Keep ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

void ScenePass::UploadFrame(const View& view, const Mat4& toClip, const Sight& sight, const Setting& setting) {
    FrameUniforms frame;
    frame.SetView(view, toClip, setting.time);
    frame.SetAtmosphere(setting.atmosphere, setting.toSun, mWorld.GetSystem<RenderSystem>().fog, setting.time);
    frame.SetShadows(mShadows);
    frame.SetLamps(mLamps, sight, setting.atmosphere.LampShare(), setting.time);
    frame.lagoon.a = setting.seaLevel;
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlock, mFrameUniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

void ScenePass::ListVisible(const Sight& sight) {
    mVisible.clear();
    for (const LooseItem& item : mDrawables.Loose()) {
        if (!sight.frustum.Touches(item.bounds) || item.look.tint.a <= 0) continue;
        if (!sight.Accepts(item.exposure, DistanceTo(item.bounds, sight.position))) continue;
        const float distance = glm::distance(item.bounds.Centre(), sight.position);
        mVisible.emplace_back(item.sortingOrder, item.look.GetStage() > Stage::Ground ? -distance : distance, &item);
    }
    std::ranges::sort(mVisible);
}

void ScenePass::DrawStage(Stage stage, const Sight& sight, Features features) {
    if (stage > Stage::Ground) mDrawables.GetScenery().Merged().Draw(mGpu, stage, sight, features);
    for (const auto& [order, distance, item] : mVisible) {
        if (item->look.GetStage() != stage) continue;
        item->look.Apply(mGpu, features, item->toWorld);
        mDrawables.Draw(*item, item->look.twoSided ? Vec4(0) : sight.source);
    }
    if (stage <= Stage::Ground) mDrawables.GetScenery().Merged().Draw(mGpu, stage, sight, features);
}

void ScenePass::DrawWaters(const Sight& sight, Features features) {
    for (Sea* water : mWaters) {
        // The underside is opaque: from above it would hide the diver.
        if (features.submerged && sight.position.y > water->Owner().Position().y) continue;
        mWater.Draw(mGpu, *water, sight, features);
    }
}

void ScenePass::DrawEffects(const View& view, const Mat4& toClip, const Sight& sight, const Setting& setting) {
    mEffects.clear();
    for (Renderer* renderer : mWorld.GetSystem<RenderSystem>().Renderers()) {
        if (!sight.layers.Has(renderer->Owner().GetLayer())) continue;
        const float distance = glm::distance(renderer->Owner().Position(), view.position);
        mEffects.emplace_back(renderer->sortingOrder, -distance, renderer);
    }
    std::ranges::stable_sort(
        mEffects, {}, [](const auto& effect) { return std::pair(std::get<int>(effect), std::get<float>(effect)); });

    const Atmosphere& air = setting.atmosphere;
    const Vec3 light = glm::min(glm::mix(air.shadeAbove.Rgb(), air.sunlight.Rgb(), 0.8f), 1.0f);
    const Viewing viewing{view, setting.toSun, light, air.sparkle, air.LampShare(), setting.time};
    mQuads.clear();
    for (const auto& [order, distance, renderer] : mEffects) renderer->AddQuads(viewing, mQuads);
    std::erase_if(mQuads, [&](const Quad& quad) {
        Bounds bounds;
        for (Vec3 corner : quad.corners) bounds.Include(corner);
        return quad.tint.a <= 0 || !sight.frustum.Touches(bounds);
    });
    mQuadBatch.Draw(mQuads, toClip);
}

}  // namespace tide
