/*
 * Sets up the game's services around one data folder, loads the first scene and runs frames. The
 * window is optional: until openWindow() is called, frames advance the game without drawing.
 */
#include "app/application.h"

#include <fmt/format.h>
#include <malloc.h>

#include "engine/frame.h"
#include "engine/platform/desktop.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "scenes/resources.h"

namespace app {

Application::Application(const Options& options) : windowSize_(options.window), folder_(options.dataFolder) {
    mallopt(M_ARENA_MAX, 1);  // Or every thread that draws a picture would leave a heap of its own behind.
    // The folder is set before the log and the preferences open in it, and the log opens before
    // the notice below is written to it.
    engine::desktop::setDataFolder(folder_.path());
    engine::log::open(folder_.path(), options.verbose);
    if (folder_.isOpenToOthers()) {
        engine::log::notice(
            fmt::format("Other users may write to the data folder {}, and so change or remove your "
                        "progress there. It is used all the same.",
                        folder_.path().string()));
    }
    engine::preferences::open(folder_.path());
    // A size of zero means that none was asked for.
    if (windowSize_ != engine::Size{0}) engine::screen::fitInto(windowSize_);

    standIns_.emplace(options);
    scenes::defineResources();
    engine::loadScene("Start");
}

Application::~Application() {
    engine::shutDown();
    standIns_.reset();
    engine::preferences::close();
    engine::log::flush();
}

engine::Window& Application::openWindow(engine::Window::Kind kind) {
    window_.emplace(kind, windowSize_, title);
    // The renderer is made after the window and goes with it, so runFrame() can take a renderer as
    // proof of a window.
    renderer_.emplace();
    return *window_;
}

void Application::saveScreenshot(const std::filesystem::path& file) {
    if (!window_) openWindow(engine::Window::Kind::OffScreen);
    engine::savePng(engine::captureScreen(), file);
}

void Application::runFrame(double seconds) {
    engine::runFrame(seconds, [this] {
        // Presents only when drawFrame() reports true.
        if (renderer_ && renderer_->drawFrame(engine::screen::windowPixels())) window_->present();
    });
}

}  // namespace app
