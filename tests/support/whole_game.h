#pragma once

#include "app/application.h"
#include "drive/hands.h"
#include "drive/scratch_folder.h"
#include "drive/sight.h"

namespace support {

/// The whole game with its stand-ins, in this process and with no window, standing in its start scene. Play it with
/// `drive::until`, `drive::tap`, `drive::textOf` and the rest, which also serve for a scene built by hand.
///
///     support::WholeGame game;
///     game.enterMain();
///     drive::tap("btnSetting");
class WholeGame {
public:
    /// Unless the options name a data folder, it has a fresh one.
    explicit WholeGame(app::Options options = {});

    /// Runs through the loading screen until "Main" has started.
    void enterMain();
    /// Saves the screen as it stands, to look at.
    void shot(const std::filesystem::path& file);
    /// The same, into the folder that COMETPOP_SHOTS names; nothing when it is not set.
    void keepShot(const std::string& name);
    server::LocalServer& server() { return *game_->localServer(); }
    /// Where the game keeps its preferences and the local server its players.
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

private:
    drive::ScratchFolder folder_;
    std::filesystem::path dataFolder_;
    std::optional<app::Application> game_;
};

/// No game choice opens over the first level with these.
inline app::Options withoutRewards() {
    app::Options options;
    options.phone.rewards = false;
    return options;
}

}  // namespace support
