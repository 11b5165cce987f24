#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct SDL_Window;

namespace tide {

// A context that shares a window's textures, buffers and shaders, for drawing on another thread. It has a hidden
// surface of its own, as a surface may be current on one thread only. It is made and destroyed on the window's thread.
class SharedContext {
public:
    SharedContext(SharedContext&& other) noexcept;
    SharedContext& operator=(SharedContext&&) = delete;
    ~SharedContext();

    // On the thread that draws with it. False if it cannot be made current there.
    bool Enter();
    // Leaves it, and frees what SDL keeps for the thread, which is to draw no more.
    void Leave();

private:
    friend class Window;
    SharedContext() = default;

    SDL_Window* mSurface = nullptr;
    void* mContext = nullptr;
};

// A surface with a current OpenGL ES 3.0 context.
class Window {
public:
    // Each gives null, with the reason in `error`, if there is no display or no such context.
    static std::unique_ptr<Window> Open(std::string_view title, std::string& error);
    // For drawing pictures with no display.
    static std::unique_ptr<Window> OpenUnseen(std::string& error);
    ~Window();

    // The desktop's size in pixels.
    Vec2 DisplaySize() const;
    void Show(int width, int height);
    // In pixels. The user may change it.
    Vec2 Size() const;
    void Swap();
    // As many as the driver gives, up to `count`.
    std::vector<SharedContext> ShareContexts(int count);

private:
    Window() = default;
    bool Create(std::string_view title, std::string& error);

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
};

}  // namespace tide
