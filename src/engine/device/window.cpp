/*
 * Opens a hidden window with an OpenGL ES 3.0 context, on a display or on SDL's offscreen driver,
 * and makes further contexts for other threads. Open and OpenUnseen choose the driver, and both
 * leave the rest to Create. ShareContexts runs on the window's thread; after that each drawing
 * thread calls Enter before its first GL call and Leave after its last.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <utility>

namespace tide {

std::unique_ptr<Window> Window::Open(std::string_view title, std::string& error) {
    std::unique_ptr<Window> window(new Window);
    // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        error = "there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    // If Create fails, the destructor frees whatever it had made. The move is spelled out because
    // a conditional expression does not move a local by itself.
    return window->Create(title, error) ? std::move(window) : nullptr;
}

std::unique_ptr<Window> Window::OpenUnseen(std::string& error) {
    std::unique_ptr<Window> window(new Window);
    // Before the video starts, which is when SDL picks its driver. The override priority wins over
    // a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A tool should still die of an interrupt, which SDL would turn into an event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    return window->Create("", error) ? std::move(window) : nullptr;
}

bool Window::Create(std::string_view title, std::string& error) {
    // SDL reads these attributes when it creates the window and the context, so all of them are
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The painter draws into a picture of its own.

    // The driver stays loaded for good: unloading it would strand what it keeps, as leaks with no owner.
    SDL_GL_LoadLibrary(nullptr);

    // Only a placeholder: the window is hidden, and Show gives it its real size.
    constexpr int kSizeUntilShown = 64;
    mWindow =
        SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kSizeUntilShown,
                         kSizeUntilShown, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    // This also makes the context current on the calling thread. If the window failed, the context
    // stays null, and one error message serves for both.
    if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) error = fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError());
    return mContext != nullptr;
}

Window::~Window() {
    // The context goes first, as it draws into the window.
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
}

Vec2 Window::DisplaySize() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(mWindow), &mode);
    return {mode.w, mode.h};
}

void Window::Show(int width, int height) {
    // Resized before it is centred, since the centre is worked out from the window's size.
    SDL_SetWindowSize(mWindow, width, height);
    SDL_SetWindowPosition(mWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(mWindow);
    // Swap then waits for the display's refresh. The setting applies to the current context, so
    // the window's must be current here.
    SDL_GL_SetSwapInterval(1);
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(mWindow, &width, &height);
    return {width, height};
}

std::vector<SharedContext> Window::ShareContexts(int count) {
    std::vector<SharedContext> contexts;
    // A new context shares with whichever one is current when it is created.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    for (int made = 0; made < count; ++made) {
        SharedContext shared;
        shared.mSurface = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (shared.mSurface) shared.mContext = SDL_GL_CreateContext(shared.mSurface);
        // Creating a context made it current here. Going back to the window's lets the next round
        // share with the right one, and frees the new one for another thread, as a context can be
        // current on only one at a time. This runs after a failure too, so the caller gets its own
        // context back.
        SDL_GL_MakeCurrent(mWindow, mContext);
        // The surface of a half-made one is destroyed with `shared`.
        if (!shared.mContext) break;
        contexts.push_back(std::move(shared));
    }
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    return contexts;
}

// The source is left with nulls, so that its destructor deletes nothing that the vector's element
// now owns.
SharedContext::SharedContext(SharedContext&& other) noexcept
    : mSurface(std::exchange(other.mSurface, nullptr)), mContext(std::exchange(other.mContext, nullptr)) {}

SharedContext::~SharedContext() {
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mSurface) SDL_DestroyWindow(mSurface);
}

bool SharedContext::Enter() { return SDL_GL_MakeCurrent(mSurface, mContext) == 0; }

void SharedContext::Leave() {
    // Lets go of the context on this thread, so that the window's thread can destroy it.
    SDL_GL_MakeCurrent(mSurface, nullptr);
    // SDL frees it at the end only of threads that it started.
    SDL_TLSCleanup();
}

void Window::Swap() { SDL_GL_SwapWindow(mWindow); }

}  // namespace tide
