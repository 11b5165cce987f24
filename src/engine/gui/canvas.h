#pragma once

#include <string_view>

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"

// Elements that are laid out by rectangles. They are drawn with the sprites, in the same units.
namespace tide {

class Camera;

// The root of some canvas elements. While its camera is switched off they are not drawn.
class GuiCanvas : public Component {
public:
    static void Describe(TypeInfo<GuiCanvas>& type);

    void SetCamera(Camera* value);
    bool IsInView() const;

private:
    Handle<Camera> camera;
};

// The rectangle of a canvas element, centred on its object.
class CanvasRect : public Component {
public:
    static void Describe(TypeInfo<CanvasRect>& type);

    Vec2 size{100};
};

// A label whose box is its object's CanvasRect, if there is one.
class CanvasLabel : public Label {
public:
    static void Describe(TypeInfo<CanvasLabel>& type);

private:
    Vec2 Box() const override;
};

// A picture file from outside the collections, stretched over its object's CanvasRect.
class CanvasPicture : public Sprite {
public:
    static void Describe(TypeInfo<CanvasPicture>& type);

    // An SVG or PNG file under assets/, without the extension. A missing one is logged, and nothing is shown.
    bool SetPicture(std::string_view path);
    Vec2 Size() const override;
};

}  // namespace tide
