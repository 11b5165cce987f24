#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

struct SDL_Window;

namespace tide {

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

private:
    Window() = default;
    bool Create(std::string_view title, std::string& error);

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
};

}  // namespace tide
