/*
 * Paints a world with OpenGL ES into a target of the screen's size, which Present then copies to
 * the window. Draw gathers the overlay, plans its pictures in jobs, draws the cameras, resolves
 * the target and lays the overlay on top. The first frame of a scene may be gone through once
 * beforehand as a rehearsal, where compiling is slow. Parts holds what these steps share, and the
 * graphics context must be current from Create onwards.
 */
#include "engine/render/world_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/jobs.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/gl/rehearsal.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

std::string_view GlText(GLenum name) {
    // Without a context there is no text; the empty view lets Create say so.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The GUI's own camera only serves for rays and conversions: the GUI is drawn as the overlay.
bool ShowsWorld(const Camera& camera) {
    for (Layer layer : {Layer::Default, Layer::Ground, Layer::Check, Layer::Character, Layer::NoRays}) {
        if (camera.layers.Has(layer)) return true;
    }
    return false;
}

void Notify(const Camera& camera, void (Component::*callback)()) {
    camera.Owner().ForEachComponent([&](Component& component) {
        if (component.IsRunning()) (component.*callback)();
    });
}

}  // namespace

struct WorldPainter::Parts {
    explicit Parts(World& world)
        : system(world.GetSystem<RenderSystem>()),
          screen(world.GetSystem<Device>().ScreenSize()),
          gpu(world.GetAssets()),
          quads(gpu),
          scene(world, gpu, quads),
          target(screen.x, screen.y, false) {}

    void ListCameras();
    void DrawCameras();
    void ClearToBlack() const;
    void DrawFrame();

    RenderSystem& system;
    glm::ivec2 screen;
    // Declared before quads and scene, which are built with it, and so destroyed after them.
    Gpu gpu;
    QuadBatch quads;
    ScenePass scene;
    RenderTarget target;
    PaintQuality quality;
    std::optional<View> freeCamera;
    std::vector<Handle<Camera>> cameras;
    std::vector<Quad> overlay;
    Window* rehearsalWindow = nullptr;
    int firstFramedScene = -1;  // By its number: the scene whose first frame has been drawn.
};

// A camera that covers the screen drops those listed before it. Of a small one, a full one and
// another small one, the last two are left. A covering camera can therefore only be at the front.
void WorldPainter::Parts::ListCameras() {
    cameras.clear();
    for (Camera* camera : system.Cameras()) {
        if (!ShowsWorld(*camera)) continue;
        if (camera->CoversScreen()) cameras.clear();
        cameras.emplace_back(camera);
    }
}

void WorldPainter::Parts::DrawCameras() {
    // The free camera takes the place of all others, and no component is notified.
    if (freeCamera) return scene.Draw(*freeCamera, target.SceneBuffer(), target.Whole(), quality.softShadows);
    ListCameras();
    // Unless the first camera covers the screen, some pixels may be drawn by none and would keep
    // the last frame's picture.
    if (cameras.empty() || !cameras.front()->CoversScreen()) ClearToBlack();
    for (const Handle<Camera>& camera : cameras) {
        const Rect pixels = camera->PixelRect();
        // A camera with less than a pixel to fill is passed over along with its callbacks.
        if (pixels.width < 1 || pixels.height < 1) continue;
        Notify(*camera, &Component::OnBeforeCameraRender);
        scene.Draw(camera->GetView(), target.SceneBuffer(), pixels, quality.softShadows);
        Notify(*camera, &Component::OnAfterCameraRender);
    }
}

void WorldPainter::Parts::DrawFrame() {
    DrawCameras();
    target.Resolve();
    // The overlay comes after the world has been resolved, and without the depth test, so nothing
    // in the world can hide it. Its units are the screen's pixels, from the bottom left.
    glDisable(GL_DEPTH_TEST);
    quads.Draw(overlay, glm::ortho<float>(0, screen.x, 0, screen.y, -1e6f, 1e6f));
}

void WorldPainter::Parts::ClearToBlack() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.SceneBuffer());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::unique_ptr<WorldPainter> WorldPainter::Create(World& world, std::string& error) {
    const std::string_view version = GlText(GL_VERSION);
    if (!version.starts_with("OpenGL ES 3")) {
        error = fmt::format("OpenGL ES 3.0 is needed, but there is {}", version.empty() ? "no context" : version);
        return nullptr;
    }
    return std::unique_ptr<WorldPainter>(new WorldPainter(world));
}

WorldPainter::WorldPainter(World& world) : mParts(std::make_unique<Parts>(world)) {
    // For colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

WorldPainter::~WorldPainter() = default;

bool WorldPainter::IsSoftware() {
    const std::string_view renderer = GlText(GL_RENDERER);
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* name) { return renderer.find(name) != std::string_view::npos; });
}

void WorldPainter::SetQuality(PaintQuality quality) {
    // The new quality is stored in any case, but only a change of multisampling needs new buffers.
    if (std::exchange(mParts->quality, quality).multisampled == quality.multisampled) return;
    mParts->target = RenderTarget(mParts->screen.x, mParts->screen.y, quality.multisampled);
}

void WorldPainter::RehearseOn(Window& window, std::optional<std::chrono::milliseconds> slowDraw) {
    mParts->rehearsalWindow = &window;
    if (slowDraw) mParts->gpu.compiling.slow = *slowDraw;
    mParts->scene.RehearseAheadOn(window);
}

void WorldPainter::SetFreeCamera(std::optional<View> view) { mParts->freeCamera = view; }

void WorldPainter::Draw() {
    Parts& parts = *mParts;
    parts.overlay.clear();
    if (parts.system.overlay) parts.system.overlay(parts.overlay);
    // Side by side: a panel that opens may bring a dozen pictures and words.
    Jobs jobs;
    for (const Quad& quad : parts.overlay) parts.gpu.Plan(quad.texture, jobs);
    jobs.Run();

    parts.gpu.stats = {};
    const int scene = parts.system.SceneNumber();
    // Notes the scene in the same step, so this is true once each time the number changes, whether
    // or not a rehearsal follows.
    const bool isFirstFrame = std::exchange(parts.firstFramedScene, scene) != scene;
    if (parts.rehearsalWindow && isFirstFrame && parts.gpu.compiling.isSlow) {
        Rehearsal rehearsal;
        // While this is set, DrawFrame serves the rehearsal. It must be cleared again before the
        // real frame, as it points to a local. The cameras' callbacks run in both passes, so twice
        // in such a frame.
        parts.gpu.rehearsal = &rehearsal;
        parts.DrawFrame();
        parts.gpu.rehearsal = nullptr;
        parts.gpu.stats.rehearsed = rehearsal.Perform(*parts.rehearsalWindow);
        parts.gpu.compiling.NoteRehearsed(rehearsal.SlowestDraw());
    }
    parts.DrawFrame();
    parts.gpu.Sweep();
}

void WorldPainter::Present(int windowWidth, int windowHeight) {
    const Vec2 window(windowWidth, windowHeight);
    mParts->target.CopyToWindow(mParts->quads, Letterbox(mParts->screen, window), window);
}

void WorldPainter::Finish() { glFinish(); }
PaintStats WorldPainter::Stats() const { return mParts->gpu.stats; }
Image WorldPainter::ReadPicture() { return mParts->target.Read(); }

// Uses a multisampled target of its own, so the picture that Present shows stays as it is. Neither
// the overlay nor the cameras' callbacks take part.
Image WorldPainter::PaintView(const View& view, int width, int height) {
    const RenderTarget target(width, height, true);
    mParts->scene.Draw(view, target.SceneBuffer(), target.Whole(), mParts->quality.softShadows);
    target.Resolve();
    return target.Read();
}

// The largest rectangle of the screen's shape that fits the window, in its middle and on whole
// pixels. A screen of 1600 by 900 in a window of 1200 by 1000 is scaled by 0.75 to 1200 by 675,
// with its corner at 0, 162.
Rect Letterbox(Vec2 screen, Vec2 window) {
    const Vec2 size = glm::round(screen * std::min(window.x / screen.x, window.y / screen.y));
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace tide
