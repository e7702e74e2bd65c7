#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Sample {

// The platform server and the asset server in one, on loopback, for as long as it lives:
//
//     /Platform/getChannelVersion    the channel's record
//     /Platform/getGameServer        the game server's address, which only the sample game asks for
//     /assets/...                    the files that quenmar-pack published
class WebServer {
public:
    struct Options {
        std::filesystem::path assets;
        std::string gameServer;
        int port = 0;      // 0 for any that is free
        int version = -1;  // of the content; -1 for the latest
        bool review = false;
        double pace = 0;  // seconds over which each bundle is spread

        // Told the path of each request, on the server's threads.
        std::function<void(const std::string&)> onRequest;
    };

    // Throws if the folder or the port cannot be used.
    explicit WebServer(Options options);
    ~WebServer();

    // "http://127.0.0.1:PORT"
    std::string Url() const;

private:
    Options _options;
    std::unique_ptr<httplib::Server> _http;
    std::thread _thread;
};

}  // namespace Sample
