#pragma once

#include "app/options.h"

namespace app {

/// What lies outside the game: the phone's Java side and the game server. Made once the data folder is open and before
/// the first scene, and kept until the last scene is gone.
class StandIns {
public:
    explicit StandIns(const Options& options);
};

}  // namespace app
