/*
 * Ties canvas elements to the rectangle on their own object. Labels and pictures look up the
 * CanvasRect at every call, so a new size needs no notice to them, and without one they fall back
 * on their base class.
 */
#include "engine/gui/canvas.h"

#include "engine/gui/gui.h"
#include "engine/gui/sprite_library.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace tide {

void GuiCanvas::Describe(TypeInfo<GuiCanvas>& type) { type.Field("camera", &GuiCanvas::camera); }

void GuiCanvas::SetCamera(Camera* value) { camera = value; }

bool GuiCanvas::IsInView() const { return !camera || camera->IsRunning(); }

void CanvasRect::Describe(TypeInfo<CanvasRect>& type) { type.Field("size", &CanvasRect::size); }

void CanvasLabel::Describe(TypeInfo<CanvasLabel>& type) { type.Inherit<Label>(); }

Vec2 CanvasLabel::Box() const {
    const CanvasRect* rect = Owner().Get<CanvasRect>();
    return rect ? rect->size : Label::Box();
}

void CanvasPicture::Describe(TypeInfo<CanvasPicture>& type) { type.Inherit<Sprite>(); }

bool CanvasPicture::SetPicture(std::string_view path) {
    const SpriteArt* art = GetSystem<Gui>().Sprites().NeedFile(path);
    // Null is passed on too, so that a missing file does not leave the previous picture up.
    Show(art);
    return art != nullptr;
}

Vec2 CanvasPicture::Size() const {
    const CanvasRect* rect = Owner().Get<CanvasRect>();
    return rect ? rect->size : Sprite::Size();
}

}  // namespace tide
