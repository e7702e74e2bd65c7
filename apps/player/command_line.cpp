/*
 * Reads the player's options, plays a scene and turns the outcome into an exit status. Declare
 * binds the options to an Arguments object, and Play runs only after the parse has accepted them
 * all. Exceptions from either end in RunCommandLine, which returns 2 for wrong usage and
 * EXIT_FAILURE for anything else that goes wrong.
 */
#include "player/command_line.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/base/files.h"
#include "engine/host/resources.h"
#include "engine/media/graphics/image_file.h"
#include "player/player.h"

namespace Host {
namespace {

using namespace Engine;

constexpr int kUsageError = 2;

struct Arguments {
    Player::Options player;
    std::string scene = "Entry";
    double quitAfter = Player::kForever;
    std::string screenshot;
};

void Declare(CLI::App& app, Arguments& arguments) {
    app.add_option("--package", arguments.player.package, "The packaged, read-only folder")
        ->type_name("DIR")
        ->required();
    app.add_option("--data", arguments.player.data, "The folder kept between runs; made if missing")
        ->type_name("DIR")
        ->required();
    app.add_option("--scene", arguments.scene, "Starts with Scenes/NAME.scene of the package")
        ->type_name("NAME")
        ->capture_default_str();
    app.add_flag("--headless", arguments.player.headless, "Runs without a display or sound");
    app.add_option("--quit-after", arguments.quitAfter, "Quits after this much real time")
        ->type_name("SECONDS");
    app.add_option("--screenshot", arguments.screenshot, "Saves the last frame as a PNG")
        ->type_name("FILE");
    app.callback([&] {
        // Written as a negation so that NaN is refused too, since NaN >= 0 is false. The default,
        // infinity, passes, and so does 0, which ends the run after its first pass.
        if (!(arguments.quitAfter >= 0))
            throw CLI::ValidationError("--quit-after must be 0 or more");
    });
}

void Play(const Arguments& arguments) {
    Player player(arguments.player);
    // The scene can be loaded only now: the Player's constructor has started the application and
    // registered the types.
    Resources::LoadScene(arguments.scene);
    player.Run(arguments.quitAfter);
    // The picture is painted by the player's device, so this must happen while the player exists.
    if (!arguments.screenshot.empty()) {
        ReplaceFile(std::filesystem::absolute(arguments.screenshot),
                    EncodePng(player.TakePicture()));
    }
}

int Fail(const std::exception& failure, int status) {
    fmt::print(stderr, "quenmar-player: {}\n", failure.what());
    return status;
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv) {
    CLI::App app("Runs a Quenmar package in a window. The log goes to standard error.",
                 "quenmar-player");
    Arguments arguments;
    Declare(app, arguments);
    try {
        app.parse(argc, argv);
        Play(arguments);
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp is itself a ParseError, so its handler has to stand before the next one.
        // Here exit prints the help and returns 0.
        return app.exit(help);
    } catch (const CLI::ParseError& mistake) {
        return Fail(mistake, kUsageError);
    } catch (const std::exception& failure) {
        return Fail(failure, EXIT_FAILURE);
    }
}

}  // namespace Host
