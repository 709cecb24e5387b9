/*
 * Wraps the application so that it starts from a fixed seed and a simulated clock, and steps it by
 * a fixed time per frame.
 */
#include "measured_game.h"

#include "engine/frame.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "support/frames.h"

namespace bench {

MeasuredGame::MeasuredGame() {
    engine::chance() = engine::Generator(1);
    engine::clock::simulate(support::startMillis);
    application_.emplace(app::Options{.dataFolder = folder_.path()});
}

void MeasuredGame::openWindow() { application_->openWindow(engine::Window::Kind::OffScreen); }

void MeasuredGame::runFrame() {
    application_->runFrame(support::frameSeconds);
    engine::log::flush();
}

void MeasuredGame::runUnseenFrame() {
    // Goes past the application's own runFrame(), which is what passes the drawing along.
    engine::runFrame(support::frameSeconds);
    engine::log::flush();
}

}  // namespace bench
