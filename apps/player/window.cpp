#include "player/window.h"

#include <string>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/base/error.h"
#include "engine/scene/screen.h"

#if __has_feature(address_sanitizer)
// At some addresses clang 16's leak checker misjudges the bounds of a loaded library's thread-local
// storage, such as the graphics driver's, and crashes. It finds leaks as well without them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace Host {

using namespace Engine;

namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;

// A phone's screen is taller than most desktops.
glm::ivec2 FirstSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
    const float room = static_cast<float>(desktop.h) * kShareOfDesktop;
    return Screen::Size() * std::min(1.0f, room / Screen::Size().y);
}

// Left to choose, SDL would fall back on a driver that shows nothing.
const char* VideoDriver(bool headless) {
    if (headless) return "offscreen";
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    if (SDL_getenv("DISPLAY")) return "x11";
    if (SDL_getenv("WAYLAND_DISPLAY")) return "wayland";
    throw Error("There is no display; --headless runs without one");
}

// Graphics drivers keep a few blocks for the life of the process. Were they unloaded with the
// window, a leak checker would find those blocks without an owner.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<decltype(&names)>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace

SdlSubsystem Window::StartVideo(bool headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VideoDriver(headless), SDL_HINT_OVERRIDE);

    // The engine already counts the mouse as a touch; SDL's imitations would double each press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    return {SDL_INIT_VIDEO, "The display cannot be used"};
}

Window::Window(bool headless)
    : _headless(headless),
      _video(StartVideo(headless)),
      _window(nullptr, &SDL_DestroyWindow),
      _context(nullptr, &SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const glm::ivec2 size = FirstSize();
    _window.reset(SDL_CreateWindow("Quenmar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!_window) ThrowSdlError("The window cannot be opened");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) ThrowSdlError("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);
    KeepLibrariesLoaded();
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

Vector2 Window::Size() const {
    if (_headless) return Screen::Size();
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Rect Window::ScreenArea() const {
    const Vector2 scales = Size() / Screen::Size();
    const Vector2 margin = (Size() - Screen::Size() * std::min(scales.x, scales.y)) / 2.0f;
    return Rect::FromMinMax(margin, Size() - margin);
}

Vector2 Window::ToScreenPoint(Vector2 pixel) const {
    const Rect area = ScreenArea();
    const Vector2 fromBottom{pixel.x, Size().y - 1 - pixel.y};
    return (fromBottom - area.Min()) * (Screen::Size() / area.Size());
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::KeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace Host
