#pragma once

#include <memory>

#include "engine/base/maths.h"
#include "player/sdl_subsystem.h"

struct SDL_Window;

namespace Host {

// A window in the shape of the screen, whose OpenGL ES 3 context is current while it lives. A
// headless one needs no display, and always counts as exactly the size of the screen.
class Window {
public:
    // Throws if it cannot be opened.
    explicit Window(bool headless);

    bool IsHeadless() const { return _headless; }
    bool IsMinimized() const;

    // In pixels.
    Engine::Vector2 Size() const;

    // Where the screen is shown, from the window's bottom left: as large as fits, and centred.
    Engine::Rect ScreenArea() const;

    // For a pixel counted from the window's top left, as events give it.
    Engine::Vector2 ToScreenPoint(Engine::Vector2 pixel) const;

    void Swap();
    void KeepAwake(bool awake);

private:
    static SdlSubsystem StartVideo(bool headless);

    bool _headless;
    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace Host
