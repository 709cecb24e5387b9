#pragma once

#include <optional>

#include "app/data_folder.h"
#include "app/stand_ins.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace app {

/// The whole game, wired up: the same for the player, the play-through runner and tests. The game's static state
/// allows one in a process. Its start scene is built at the end of the first frame.
class Application {
public:
    /// Raises, in words for the player, when the data folder or a stand-in cannot be used.
    explicit Application(const Options& options);
    /// Ends every scene first, so that whatever is owed to the player is credited and saved.
    ~Application();

    /// Until this is called, the game runs unseen and needs no GL.
    engine::Window& openWindow(engine::Window::Kind kind);
    /// Opens a window off screen when there is none.
    void saveScreenshot(const std::filesystem::path& file);

    /// Runs one frame, drawing it when there is a window.
    void runFrame(double seconds);
    /// Of the last frame that was drawn.
    int drawCalls() const { return renderer_ ? renderer_->drawCalls() : 0; }
    /// Null when the options name another server.
    server::LocalServer* localServer() const { return standIns_->localServer(); }

private:
    engine::Size windowSize_;
    DataFolder folder_;
    std::optional<StandIns> standIns_;
    std::optional<engine::Window> window_;
    std::optional<engine::Renderer> renderer_;
};

}  // namespace app
