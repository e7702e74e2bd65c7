/*
 * Starts the application beside a window and a GPU device, then drives it frame by frame. Run
 * keeps time and decides whether the game is suspended; RunFrame takes the events, runs the
 * engine's frame, and paints and shows its draw list. Events are taken during suspension too, so a
 * request to quit is still noticed: TakeEvents sets _quitting and Run reads it.
 */
#include "player/player.h"

#include <thread>

#include <SDL_events.h>

#include "engine/base/log.h"
#include "engine/host/application.h"
#include "engine/scene/frame.h"
#include "player/frame_pacer.h"
#include "player/input_events.h"
#include "player/register_libraries.h"
#include "player/render/gles_device.h"

namespace Host {

using namespace Engine;

namespace {

void StartApplication(const Player::Options& options) {
    std::error_code failure;
    // With an error code, a missing folder gives false instead of an exception, and the message
    // below is used.
    if (!is_directory(options.package, failure)) {
        throw ArgumentError("The package {} is not a folder", options.package.string());
    }
    create_directories(options.data, failure);
    if (failure) {
        throw ArgumentError("The data folder {} cannot be made: {}", options.data.string(),
                            failure.message());
    }
    Application::Start({options.package, options.data});
}

}  // namespace

// The device draws through the current OpenGL ES context, so it is made after the window.
Player::Player(const Options& options) : _window(options.headless), _device(MakeGlesDevice()) {
    StartApplication(options);
    RegisterLibraries();
    if (options.headless) return;
    // Without a usable sound device the game still runs; _sound stays empty and the reason is
    // logged.
    try {
        _sound.emplace();
    } catch (const Error& failure) {
        Log::Info("{}", failure.what());
    }
}

Player::~Player() {
    // This runs before the members are destroyed, so the engine shuts down while the window and
    // the device still exist.
    Frame::Shutdown();
}

void Player::Run(double seconds) {
    using Clock = FramePacer::Clock;
    using Seconds = std::chrono::duration<double>;

    const Application::Settings& settings = Application::GetSettings();
    const Clock::time_point start = Clock::now();
    FramePacer pacer(start);
    for (Clock::time_point previous = start;;) {
        const Clock::time_point now = Clock::now();
        const bool isSuspended = _window.IsMinimized() && !settings.runInBackground;
        if (_sound) _sound->SetPaused(isSuspended);
        if (isSuspended) {
            TakeEvents();
        } else {
            RunFrame(Seconds(now - previous).count());
        }
        // Tested after the work, so even with 0 seconds the loop makes one pass.
        if (_quitting || Seconds(now - start).count() >= seconds) return;

        // Moves on during suspension too, so the first frame afterwards is not given the whole
        // pause as its length.
        previous = now;
        _window.KeepAwake(settings.sleepTimeout == Application::kNeverSleep);
        // At 60 frames a second, a frame due at 0 ms that takes 5 ms is followed by a sleep of
        // about 11.7 ms.
        std::this_thread::sleep_until(pacer.NextFrame(Clock::now(), settings.targetFrameRate));
    }
}

void Player::RunFrame(double seconds) {
    TakeEvents();
    Frame::Run(seconds);
    // The engine's frame has run in any case; only the painting is saved when nobody can see it.
    if (_window.IsHeadless() || _window.IsMinimized()) return;

    _painter.Paint(DrawList::Current(), *_device);
    _device->Present(_window.ScreenArea());
    _window.Swap();
}

Texture Player::TakePicture() {
    _painter.Paint(DrawList::Current(), *_device);
    return _device->ReadPicture();
}

void Player::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) _quitting = true;
        QueueInput(event, _window);
    }
}

}  // namespace Host
