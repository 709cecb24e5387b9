#pragma once

#include <memory>

#include "app/options.h"

namespace server {
struct LocalServer;
}

namespace app {

/// What lies outside the game: the phone's Java side and the game server. Made once the data folder is open and before
/// the first scene, and kept until the last scene is gone.
class StandIns {
public:
    /// Raises when another server is named and its credentials are not in the environment.
    explicit StandIns(const Options& options);
    ~StandIns();

    /// Null when the options name another server.
    server::LocalServer* localServer() const { return localServer_.get(); }

private:
    std::unique_ptr<server::LocalServer> localServer_;
};

}  // namespace app
