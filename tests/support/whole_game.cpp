/*
 * Starts the application on a settled data folder and carries it past the loading screen, throwing
 * if "Main" never comes.
 */
#include "support/whole_game.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace support {

WholeGame::WholeGame(app::Options options) {
    if (options.dataFolder.empty()) options.dataFolder = folder_.path();
    dataFolder_ = options.dataFolder;
    // Built here and not in the initialiser list, because the application takes its options only
    // after the data folder is filled in.
    game_.emplace(options);
    drive::step();
}

void WholeGame::enterMain() {
    if (!drive::waitUntil([] { return engine::currentScene() == "Main"; })) {
        throw std::runtime_error("the game did not get past its loading screen");
    }
    drive::step();
}

void WholeGame::shot(const std::filesystem::path& file) { game_->saveScreenshot(file); }

void WholeGame::keepShot(const std::string& name) {
    if (const char* folder = std::getenv("COMETPOP_SHOTS")) shot(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace support
