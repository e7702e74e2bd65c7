#pragma once

#include <memory>
#include <string>

namespace Sample {

// Answers the frames of game/messages.proto on a free loopback port, for as long as it lives.
class GameServer {
public:
    GameServer();
    ~GameServer();

    // "127.0.0.1:PORT"
    std::string Address() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Sample
