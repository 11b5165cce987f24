/*
 * Adds the Gui system, lets the renderer call it for the overlay and for composed textures, and
 * registers the GUI's component types. Both callbacks hold a reference to the system, so they may
 * run only while it lives.
 */
#include "engine/gui/install.h"

#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui.h"
#include "engine/gui/screen_camera.h"
#include "engine/gui/sprite_library.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace tide {

void InstallGui(World& world) {
    Gui& gui = world.AddSystem<Gui>(world);
    RenderSystem& render = world.GetSystem<RenderSystem>();
    render.overlay = [&gui](std::vector<Quad>& quads) { gui.Paint(quads); };
    render.composeTexture = [&gui](std::string_view path, Sampling sampling) {
        return gui.Sprites().SurfaceTexture(path, sampling);
    };
    world.Components().Add<Sprite, Label, TouchArea, Button, ScreenCamera>();
    world.Components().Add<GuiCanvas, CanvasRect, CanvasLabel, CanvasPicture>();
}

}  // namespace tide
