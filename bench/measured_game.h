#pragma once

#include <optional>

#include "app/application.h"
#include "drive/scratch_folder.h"

namespace bench {

/// A new player's game, with its saves, log and local server, that takes the same course every time.
class MeasuredGame {
public:
    MeasuredGame();

    app::Application& application() { return *application_; }
    /// Off screen, 540 x 960.
    void openWindow();
    /// One frame as the player's program runs it. When there is a window, this waits until the drawing has ended.
    void runFrame();
    /// The same, but never drawn.
    void runUnseenFrame();

private:
    drive::ScratchFolder folder_;
    std::optional<app::Application> application_;
};

}  // namespace bench
