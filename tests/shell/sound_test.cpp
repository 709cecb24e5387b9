/*
 * Listens to the sound that the game makes and compares peaks and whole stretches of it, for the
 * effects and for the music. Each test first calls the static functions with no player there,
 * which must do no harm, and then starts the player.
 */
#include "shell/sound.h"

#include <gmock/gmock.h>

#include "data/game_data.h"
#include "engine/scene/resources.h"
#include "scenes/resources.h"
#include "support/frames.h"
#include "support/listening.h"

namespace {

using support::listen;
using support::peakOf;

// The audio source is added before the player, and one frame runs so that the player has started
// on return.
template <class Player>
void startPlayer() {
    scenes::defineResources();
    const engine::ObjectRef object = engine::Object::create("Player");
    object->add<engine::AudioSource>();
    object->add<Player>();
    support::runFrames(1);
}

TEST(Sound, EffectsOverlapAndPlayOnlyWhileTheirSwitchIsExactlyOne) {
    SoundContrl::playEffect("putup", 1);
    startPlayer<SoundContrl>();
    for (int setting : {0, 2}) {
        GameData::Info["musicSetting"]["eff"] = setting;
        SoundContrl::playEffect("putup", 1);
        EXPECT_EQ(peakOf(listen(0.5)), 0) << setting;
    }
    // The switch still stands at 2, yet this is heard: PlaySound does not ask it.
    SoundContrl::PlaySound("Music/putup", 1);
    const float single = peakOf(listen(0.5));
    EXPECT_GT(single, 0.1);

    GameData::Info["musicSetting"]["eff"] = 1;
    // The unknown name must not stop the one after it. Two equal sounds started together add up,
    // hence twice the single peak.
    for (const char* name : {"putup", "no such sound", "putup"}) SoundContrl::playEffect(name, 1);
    EXPECT_NEAR(peakOf(listen(0.5)), 2 * single, 0.001);
}

TEST(Sound, MusicRunsOnWhileMutedAndFollowsItsSwitchAtEachStart) {
    BGMContrl::pauseMusic();
    BGMContrl::resumeMusic();
    startPlayer<BGMContrl>();
    BGMContrl::pauseMusic();
    BGMContrl::playBgm("bgm", 0.5f);
    listen(1);
    const auto secondSecond = listen(1);
    EXPECT_GT(peakOf(secondSecond), 0.05);

    GameData::Info["musicSetting"]["bgm"] = 2;
    BGMContrl::playBgm("bgm", 0.5f);
    listen(0.1);
    EXPECT_EQ(peakOf(listen(0.8)), 0);
    BGMContrl::resumeMusic();
    listen(0.1);
    // Since the second start 0.1 + 0.8 + 0.1 seconds have passed, so this is the track's second
    // second again, sample for sample. Music that stood still while muted would be behind.
    EXPECT_TRUE(listen(1) == secondSecond);
}

}  // namespace
