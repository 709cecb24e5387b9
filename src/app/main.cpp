/*
 * Starts the desktop game: the command line fills one Options object, and then a loop paces, polls
 * and runs a frame at a time until the window is asked to close. While the window is minimised,
 * the loop is held in a nested wait with the game and the sound paused.
 */
#include <cstdlib>

#include "app/application.h"
#include "app/frame_pacer.h"
#include "engine/audio/speaker.h"
#include "engine/frame.h"
#include "engine/platform/screen.h"

namespace {

/// No frame runs and nothing sounds until the window comes back.
void restWhileMinimised(engine::Window& window, engine::Speaker& speaker) {
    engine::notifyPause(true);
    speaker.setPaused(true);
    engine::log::flush();
    while (window.isMinimised() && !window.isCloseRequested()) window.waitForEvents();
    // On a close request the pause stays in force, and the loop in `play` ends at its next test.
    if (window.isCloseRequested()) return;
    speaker.setPaused(false);
    engine::notifyPause(false);
}

int play(const app::Options& options) {
    // Locals are destroyed in reverse order, so the speaker is gone before the game ends its
    // scenes.
    app::Application game(options);
    engine::Window& window = game.openWindow(engine::Window::Kind::Desktop);
    engine::Speaker speaker;
    app::FramePacer pacer;
    while (!window.isCloseRequested()) {
        const int cap = engine::screen::targetFrameRate();
        // A cap of 0 or less counts as none, and the display's refresh rate sets the pace.
        const double seconds = pacer.awaitFrame(cap > 0 ? cap : window.refreshRate());
        window.pollEvents();
        game.runFrame(seconds);
        engine::log::flush();
        if (window.isMinimised()) restWhileMinimised(window, speaker);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    return app::runProgram(argc, argv, "Hold the mouse button to fire at the tower, and miss whatever circles it.",
                           app::gameOptions(options), [&] { return play(options); });
}
