#pragma once

#include "server/game_server.h"
#include "server/gateway.h"

namespace server {

/// The game server behind its gateway, with a key and a secret that are good for this run only. It serves for as long
/// as it lives and frames run.
struct LocalServer {
    explicit LocalServer(const Settings& settings = {}) : game(settings), gateway(Credentials::random(), game) {}

    GameServer game;
    Gateway gateway;
};

}  // namespace server
