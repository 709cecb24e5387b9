#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "drive/hands.h"
#include "measured_game.h"
#include "measures.h"
#include "reference.h"
#include "tour.h"

namespace bench {
namespace {

constexpr int tours = 3;

struct Frame {
    std::string kind;
    int drawCalls = 0;
    double millis = 0;
    double referenceMillis = 0;  ///< Only for the busiest kinds.
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Frame, kind, drawCalls, millis, referenceMillis)

/// A reference frame follows each of the busiest at once, so that whatever else the machine does weighs on both alike.
std::vector<Frame> timeTour() {
    MeasuredGame game;
    game.openWindow();
    const ReferenceFrame reference;
    reference.draw();  // Compiles its shaders.

    std::vector<Frame> frames;
    drive::setFrameRunner([&] {
        const double millis = millisOf([&] { game.runFrame(); });
        Frame& frame = frames.emplace_back(Frame{frameKind(), game.application().drawCalls(), millis});
        if (frame.kind == invinciblePlay || frame.kind == iconBursts) {
            frame.referenceMillis = millisOf([&] { reference.draw(); });
        }
    });
    playTour();
    return frames;
}

/// The tour is the same every time, each time in a new process. So a frame's own cost, first uses included, is in every
/// one of its timings, and the least of them has the least of other programs in it.
std::vector<Frame> timeTours() {
    std::vector<Frame> least;
    for (int tour = 0; tour < tours; ++tour) {
        const std::vector<Frame> frames = nlohmann::json(inOwnProcess([] { return nlohmann::json(timeTour()); }));
        if (tour == 0) least = frames;
        if (!std::ranges::equal(frames, least, {}, &Frame::kind, &Frame::kind)) {
            throw std::runtime_error("the tour took another course the second time");
        }
        for (std::size_t i = 0; i < frames.size(); ++i) {
            least[i].millis = std::min(least[i].millis, frames[i].millis);
            least[i].referenceMillis = std::min(least[i].referenceMillis, frames[i].referenceMillis);
        }
    }
    return least;
}

/// The figures of one set of tours, on so many of the software renderer's threads. Only those that are `judged` are
/// held to their goals; the others are for the reader, and leave out the draw calls, which are the same on any count.
class Figures {
public:
    Figures(Report& report, int threads, bool judged)
        : report_(report), suffix_(fmt::format(", {} thread{}", threads, threads == 1 ? "" : "s")), judged_(judged) {}

    void take(std::vector<Frame> frames) {
        std::erase_if(frames, [](const Frame& frame) { return frame.kind == "loading"; });

        // The frame that every level reaches at its peak, with room to spare.
        const double invincible = busiest(frames, invinciblePlay, 1.35);
        const double most = std::max(invincible, busiest(frames, iconBursts, 1.5));
        const Frame worst = std::ranges::max(frames, {}, &Frame::millis);
        ratio(3, "worst frame / busiest", worst.millis / most,
              fmt::format("{:.1f} ms ({}), of {} frames", worst.millis, worst.kind, frames.size()));
        if (judged_) {
            report_.atMost(30, "any frame: draw calls", std::ranges::max(frames, {}, &Frame::drawCalls).drawCalls);
        }
    }

private:
    void ratio(double goal, const std::string& name, double figure, const std::string& detail) {
        judged_ ? report_.atMost(goal, name + suffix_, figure, detail) : report_.inform(name + suffix_, figure, detail);
    }

    /// Returns what such a frame costs, which may be at most `goal` times the reference frame.
    double busiest(const std::vector<Frame>& frames, const std::string& kind, double goal) {
        std::vector<double> own, reference;
        int drawCalls = 0;
        for (const Frame& frame : frames) {
            if (frame.kind != kind) continue;
            own.push_back(frame.millis);
            reference.push_back(frame.referenceMillis);
            drawCalls = std::max(drawCalls, frame.drawCalls);
        }
        const double millis = median(own), referenceMillis = median(reference);
        ratio(goal, kind + " / reference", millis / referenceMillis,
              fmt::format("{:.1f} ms / {:.1f} ms, over {} frames", millis, referenceMillis, own.size()));
        if (judged_) report_.atMost(30, kind + ": draw calls", drawCalls);
        return millis;
    }

    Report& report_;
    std::string suffix_;
    bool judged_;
};

}  // namespace

void measureFrames(Report& report) {
    const int threads = fixRendererThreads();
    Figures(report, threads, true).take(timeTours());
    // What the same frames cost on this machine's every thread, where the reference frame may gain more than the game.
    if (const int all = allRendererThreads(); all != threads) {
        withRendererThreads(all, [&] { Figures(report, all, false).take(timeTours()); });
    }
}

}  // namespace bench
