/*
 * Plays a rising ramp and reads the playing position off the level heard: 0.1 after a quarter of a
 * second, 0.2 after half. Each call of `listen` moves the sound on, so the levels in a test build
 * on the calls before them. Overlapping sounds add up, which shows how many play and how far each
 * has come.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "engine/scene/object.h"
#include "support/frames.h"
#include "support/listening.h"

namespace {

using namespace std::string_literals;
using engine::AudioClip;
using support::listen;

/// One second at 8000 Hz that climbs evenly from 0 to 0.4, so that its level tells how far it has played.
std::string rampWav() {
    // The "s" suffix makes a string that keeps the zero bytes; a plain literal would end at the
    // first.
    std::string wav = "RIFF....WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\x80\x3e\0\0"s;
    for (int frame = 0; frame < 8000; ++frame) {
        const int sample = int(0.4 * 32768 * frame / 8000);
        // Low byte first. Frame 4000 gives 6553, or 0x1999, and is written as 0x99, 0x19.
        wav += {char(sample), char(sample >> 8)};
    }
    return wav;
}

struct Audio : testing::Test {
    // The tolerance equals 5 ms of the ramp at normal speed and full volume.
    static auto near(float level) { return testing::FloatNear(level, 0.002f); }
    static float levelAfter(double seconds) { return listen(seconds).back().x; }

    const std::string wav = rampWav();
    const engine::AudioClipRef ramp = AudioClip::fromWav("ramp", wav);
    engine::ObjectRef object = engine::Object::create("Sound");
    engine::AudioSource& source = object->add<engine::AudioSource>();
};

TEST_F(Audio, PlaysAtTheClipsOwnSpeedTimesThePitchAndEndsUnlessItLoops) {
    EXPECT_FLOAT_EQ(ramp->length(), 1);
    source.clip = ramp;
    source.play();
    EXPECT_THAT(levelAfter(0.25), near(0.1f));
    source.setPitch(2);
    source.setVolume(0.5f);
    // A quarter second at pitch 2 moves from 0.25 to 0.75 of the clip, where the level is 0.3,
    // halved by the volume. The next quarter runs past the end.
    EXPECT_THAT(levelAfter(0.25), near(0.15f));
    EXPECT_EQ(levelAfter(0.25), 0);

    source.loop = true;
    source.play();
    // Pitch and volume still hold: 1.25 s cover 2.5 clip lengths, so the ramp is at 0.2, halved to
    // 0.1.
    EXPECT_THAT(levelAfter(1.25), near(0.1f));
}

TEST_F(Audio, OneShotsOverlapAndOutliveARestartOfTheTrack) {
    source.clip = ramp;
    source.play();
    source.playOneShot(ramp);
    source.playOneShot(ramp);
    EXPECT_THAT(levelAfter(0.25), near(3 * 0.1f));
    source.play();
    // The one-shots have reached 0.5 s and give 0.2 each, while the restarted track is back at
    // 0.1.
    EXPECT_THAT(levelAfter(0.25), near(2 * 0.2f + 0.1f));
}

TEST_F(Audio, MutedSoundPlaysOnAndDestroyedSoundFadesWithoutAClick) {
    source.playOneShot(ramp);
    source.setMuted(true);
    EXPECT_EQ(support::peakOf(listen(0.5)), 0);
    source.setMuted(false);
    // 0.3 is the level at 0.75 s, so the half second spent muted counted as played.
    EXPECT_THAT(levelAfter(0.25), near(0.3f));

    object->destroyNow();
    const auto ending = listen(0.05);
    EXPECT_THAT(ending.front().x, near(0.3f));
    EXPECT_EQ(ending.back().x, 0);
}

TEST_F(Audio, AFloodOfOneShotsNeitherClipsNorPushesOutTheTrack) {
    source.clip = ramp;
    source.loop = true;
    source.play();
    // Added up plainly, the shots alone would peak at 200. Each has a clip of its own that the
    // test does not keep.
    for (int shot = 0; shot < 500; ++shot) source.playOneShot(AudioClip::fromWav("another", wav));
    EXPECT_THAT(support::peakOf(listen(1)), testing::AllOf(testing::Gt(0.9f), testing::Lt(1)));
    // After 3.5 s in all, the loop is halfway through its ramp, and at its full level again.
    EXPECT_THAT(levelAfter(2.5), near(0.2f));
}

TEST_F(Audio, RefusesFilesThatItCannotPlay) {
    std::string eightBit = wav, noChannels = wav;
    eightBit[34] = 8;
    noChannels[22] = 0;
    // In turn: nothing, a header cut short, a header without samples, and two whole files with one
    // header field spoilt.
    for (const std::string& bad : {""s, wav.substr(0, 30), wav.substr(0, 44), eightBit, noChannels}) {
        EXPECT_THROW(AudioClip::fromWav("bad", bad), std::invalid_argument) << bad.size();
    }
}

TEST_F(Audio, IsSilentWithoutASoundDevice) {
    // Must come before the speaker is made, so that opening the device fails.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    engine::Speaker speaker;
    source.playOneShot(ramp);
    speaker.setPaused(true);
    EXPECT_EQ(support::timesLogged("No sound device"), 1);
    EXPECT_EQ(engine::log::errorCount(), 0);
}

}  // namespace
