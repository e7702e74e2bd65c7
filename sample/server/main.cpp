/*
 * Starts the sample's servers from the command line and keeps them up until SIGINT or SIGTERM. The
 * options are parsed first; then the game server starts, because the web server hands out its
 * address, and the main thread waits for a signal. Leaving that wait destroys both servers, the
 * web server first. Exceptions end as a message on stderr and a failure code.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "server/game_server.h"
#include "server/web_server.h"

namespace {

using namespace Sample;

constexpr int kPortOfThePackage = 8470;  // see package/cfg.txt

void Declare(CLI::App& app, WebServer::Options& options) {
    // Must precede the options, which take their defaults from it; the help then shows the values
    // already in `options`.
    app.option_defaults()->always_capture_default();
    app.add_option("assets", options.assets, "The asset server's root")->required();
    app.add_option("--port", options.port, "The HTTP port; 0 for any that is free")
        ->check(CLI::Range(0, 65535));
    app.add_option("--version", options.version, "The content's version; -1 for the latest");
    app.add_flag("--review", options.review, "Puts the channel in review mode");
    app.add_option("--pace", options.pace, "Spreads each bundle over this many seconds")
        ->check(CLI::Range(0.0, 600.0));
}

void Say(const std::string& line) {
    fmt::print("{}\n", line);
    // Output to a pipe is buffered in blocks, so a program reading it would otherwise wait for the
    // lines.
    std::fflush(stdout);
}

void ServeUntilStopped(WebServer::Options options) {
    // Blocked before any thread starts, so that they all inherit it and only sigwait hears them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const GameServer game;
    options.gameServer = game.Address();
    options.onRequest = &Say;
    const WebServer web(options);
    Say("Listening on " + web.Url());

    int signal = 0;
    sigwait(&stops, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("The sample's platform, asset and game servers, on loopback only.",
                 "quenmar-sample-server");
    WebServer::Options options{.port = kPortOfThePackage};
    Declare(app, options);
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);
    ServeUntilStopped(options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "quenmar-sample-server: {}\n", failure.what());
    return EXIT_FAILURE;
}
