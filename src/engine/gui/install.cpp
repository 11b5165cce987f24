#include "engine/gui/install.h"

#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/gui.h"
#include "engine/gui/screen_camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace tide {

void InstallGui(World& world) {
    Gui& gui = world.AddSystem<Gui>(world);
    world.GetSystem<RenderSystem>().overlay = [&gui](std::vector<Quad>& quads) { gui.Paint(quads); };
    world.Components().Add<Sprite, Label, TouchArea, Button, ScreenCamera>();
    world.Components().Add<GuiCanvas, CanvasRect, CanvasLabel, CanvasPicture>();
}

}  // namespace tide
