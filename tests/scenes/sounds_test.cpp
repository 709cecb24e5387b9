/*
 * Measures the game's sound clips from their samples: length, loudness, peaks at the ends and, for
 * music, how the wave joins at the loop point. The last test mixes many clips through one source
 * and checks the peak of the sum. The fixture registers the resources first, since the clips are
 * loaded by name.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/resources.h"
#include "scenes/resources.h"
#include "support/listening.h"

namespace {

using engine::Vec2;
using support::peakOf;

auto between(double low, double high) { return testing::AllOf(testing::Ge(low), testing::Le(high)); }
// A level of 1 gives 0, 0.5 about -6 and 0.1 gives -20.
double decibels(double level) { return 20 * std::log10(level); }

// Root mean square over both channels: frames of (0.1, 0.1) have a mean energy of 0.01, so a level
// of 0.1 or -20 dB. The span must not be empty, as its size is the divisor.
double loudness(std::span<const Vec2> frames) {
    double energy = 0;
    for (Vec2 frame : frames) energy += glm::dot(frame, frame) / 2;
    return decibels(std::sqrt(energy / double(frames.size())));
}

struct Sounds : testing::Test {
    Sounds() { scenes::defineResources(); }

    static engine::AudioClipRef clip(const std::string& name) {
        auto clip = engine::resources::load<engine::AudioClip>("Music/" + name);
        if (!clip) throw std::runtime_error(name + " is missing");
        return clip;
    }
    static std::vector<Vec2> framesOf(const std::string& name) {
        const auto sound = clip(name);
        std::vector<Vec2> frames;
        for (int index = 0; index < sound->frameCount(); ++index) frames.push_back(sound->frame(index));
        return frames;
    }
};

TEST_F(Sounds, EffectsAreAudibleShortAndBeginAndEndWithoutAClick) {
    const std::pair<const char*, double> longest[] = {
        {"putup", 0.25},     {"putdown", 0.25}, {"diamond", 0.15},   {"fire_normol", 0.12}, {"fire_wudi", 0.12},
        {"boxReward", 2.5},  {"openBox", 2},    {"normalReward", 2}, {"startBouns", 2},     {"crazy_input", 2},
        {"crazy_output", 2}, {"fail", 2.5},     {"complete", 2.5}};
    for (auto [name, seconds] : longest) {
        SCOPED_TRACE(name);
        const auto frames = framesOf(name);
        EXPECT_THAT(clip(name)->length(), between(0.05, seconds));
        EXPECT_THAT(loudness(frames), between(-34, -18));
        // A peak of 0.001 is -60 dB.
        EXPECT_LT(peakOf(std::span(frames).first(2)), 0.001);
        EXPECT_LT(peakOf(std::span(frames).last(32)), 0.001);
    }
}

TEST_F(Sounds, MusicIsEvenAndLoopsWithoutASeam) {
    for (const char* name : {"bgm", "bgm_play"}) {
        SCOPED_TRACE(name);
        const auto frames = framesOf(name);
        const std::size_t second = std::size_t(clip(name)->rate());
        EXPECT_LT(decibels(peakOf(frames)), -6);
        // Windows of one second overlap by half, so a quiet passage cannot hide between two of
        // them.
        for (std::size_t at = 0; at + second <= frames.size(); at += second / 2) {
            EXPECT_THAT(loudness(std::span(frames).subspan(at, second)), between(-28, -17)) << at / second << " s";
        }

        // The wave runs on across the seam: no gap before it, and no sharper corner at it than just before.
        EXPECT_GT(loudness(std::span(frames).last(second / 50)), -45);
        const std::size_t count = frames.size();
        // The second difference is zero on a straight line and grows with a bend: 0.1, 0.2, 0.3
        // gives 0, while 0.1, 0.2, 0.2 gives 0.1. The remainders wrap to the start of the clip, so
        // count - 1 and count are the two corners that span the seam.
        const auto cornerAt = [&](std::size_t at) {
            return glm::length(frames[at - 1] - 2.f * frames[at % count] + frames[(at + 1) % count]);
        };
        float usual = 0;
        for (std::size_t at = count - 500; at < count - 1; ++at) usual = std::max(usual, cornerAt(at));
        EXPECT_LE(std::max(cornerAt(count - 1), cornerAt(count)), 1.5f * usual);
    }
}

TEST_F(Sounds, TheBusiestSecondStaysClearOfTheLimiter) {
    auto& source = engine::Object::create("Sound")->add<engine::AudioSource>();
    source.playOneShot(clip("bgm"));
    for (int icon = 0; icon < 50; ++icon) {
        source.playOneShot(clip("diamond"));
        if (icon % 3 == 0) source.playOneShot(clip("fire_wudi"));
        // Clips from earlier rounds still sound in later ones, so the peak is that of a pile. The
        // lower bound catches silence.
        EXPECT_THAT(peakOf(support::listen(0.02)), between(0.02, 0.85)) << icon;
    }
}

}  // namespace
