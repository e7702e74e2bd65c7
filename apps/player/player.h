#pragma once

// The player: the process around the engine.
//
// It owns what the engine does without: a window, a GPU, a sound device and the passing of time.
// Each frame it turns the window's events into the engine's input, runs the frame and paints the
// draw list. The picture is always made off screen, at the size of Engine::Screen, and only then
// scaled into the window, so a run without a display gives the same pixels.

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

#include "player/render/painter.h"
#include "player/sound_output.h"
#include "player/window.h"

namespace Host {

// One at a time, on the main thread.
class Player {
public:
    struct Options {
        std::filesystem::path package;
        std::filesystem::path data;
        bool headless = false;  // no display and no sound
    };

    static constexpr double kForever = std::numeric_limits<double>::infinity();

    // Starts the application, with an empty scene. Throws if a folder or the display is unusable.
    explicit Player(const Options& options);

    // Shuts the engine down.
    ~Player();

    // Runs frames at the target frame rate: at least one, and then until the user quits or
    // `seconds` have passed.
    void Run(double seconds = kForever);

    // Takes the waiting events, and runs one frame of that length.
    void RunFrame(double seconds);

    // The last frame. Without a display, frames are painted only for this.
    Engine::Texture TakePicture();

private:
    void TakeEvents();

    Window _window;
    std::unique_ptr<Device> _device;
    Painter _painter;
    std::optional<SoundOutput> _sound;
    bool _quitting = false;
};

}  // namespace Host
