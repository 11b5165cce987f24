#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/render/view.h"

namespace tide {

class Window;
class World;

struct PaintQuality {
    bool multisampled = false;
    bool softShadows = false;  // Four taps in place of one.

    // For screenshots and real graphics cards; on a software renderer it doubles the cost.
    static PaintQuality Best() { return {true, true}; }
};

struct PaintStats {
    int drawCalls = 0;
    int triangles = 0;
    int rehearsed = 0;  // Draws made again on other contexts, in a scene's first frame.
};

// Draws a world with OpenGL ES 3.0. It only reads the world, apart from running the render callbacks. Make and
// destroy it while the context is current and the world alive.
class WorldPainter {
public:
    // Null, with the reason in `error`, if there is no usable context.
    static std::unique_ptr<WorldPainter> Create(World& world, std::string& error);
    ~WorldPainter();

    // Whether the context draws on the processor, where the plain quality is the one to play with.
    static bool IsSoftware();
    void SetQuality(PaintQuality quality);
    // Stands in for every camera that shows the world; the GUI is still drawn.
    void SetFreeCamera(std::optional<View> view);
    // The first frame of each scene, and the shaders that a scene which waits compiles ahead, are then rehearsed on
    // contexts that the window shares, for the driver to compile them side by side. The window is the one whose
    // context this painter draws with. That stops while the driver is quick, as one is that kept its compiled forms
    // on disk, and begins again once a draw takes it longer than `slowDraw`.
    void RehearseOn(Window& window, std::optional<std::chrono::milliseconds> slowDraw = {});

    // Draws every camera into a picture of the device's screen size.
    void Draw();
    // Copies that picture into the window, letterboxed. The caller swaps.
    void Present(int windowWidth, int windowHeight);
    // Waits until the drawing is done.
    void Finish();
    // Of the last Draw, shadows included.
    PaintStats Stats() const;
    Image ReadPicture();

    // A picture of the world from any view, multisampled. It keeps the alpha of a colour backdrop.
    Image PaintView(const View& view, int width, int height);

private:
    struct Parts;
    explicit WorldPainter(World& world);

    std::unique_ptr<Parts> mParts;
};

// Where a screen of that size lies in a window of another, in the window's pixels.
Rect Letterbox(Vec2 screen, Vec2 window);

}  // namespace tide
