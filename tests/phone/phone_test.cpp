/*
 * Checks the simulated phone under the game: its locale, settings, installation id, links, ad
 * revenue and advertisements. phone::install sets it up, and the tests then read it through Basic,
 * Andrio and NativeInterface or call its Java classes by name. The Plugin tests collect the
 * advertisement replies in a Receiver. Those replies arrive as frames run, so the tests let some
 * time pass before they look.
 */
#include "phone/phone.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/basic.h"
#include "drive/hands.h"
#include "drive/scratch_folder.h"
#include "drive/sight.h"
#include "engine/platform/desktop.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "native/andrio.h"
#include "native/native_interface.h"
#include "support/fake_java.h"
#include "support/frames.h"

namespace {

using support::runSeconds;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Phone, ReadsALocaleFromItsName) {
    // A bare language gets a region, "pt" giving pt_BR, while an encoding or modifier is cut off.
    // The unknown region XX is kept and gets US dollars. C and POSIX give none, as does a region
    // left empty.
    const std::pair<const char*, const char*> cases[] = {
        {"pt", "pt_BR BRL R$"},
        {"es-mx", "es_MX MXN $"},
        {"de_DE.UTF-8@euro", "de_DE EUR €"},
        {"fil_XX", "fil_XX USD $"},
        {"C.UTF-8", "none"},
        {"POSIX", "none"},
        {"en_", "none"},
        {"", "none"},
    };
    for (auto [name, expected] : cases) {
        const auto locale = phone::Locale::parse(name);
        EXPECT_EQ(locale ? locale->name() + " " + locale->currency + " " + locale->currencySymbol : "none", expected)
            << name;
    }
}

TEST(Phone, GivesTheGameItsSettingsAndTheSystemsLocale) {
    // The first install names no locale, so this one counts. The second names "es", which goes
    // before it.
    setenv("LC_ALL", "id_ID.UTF-8", true);
    phone::install({.host = "ws://gateway", .appKey = "123", .appSecret = "hush"});
    Basic::init();
    EXPECT_TRUE(Basic::isKobu);
    EXPECT_FALSE(Basic::isDebug());
    EXPECT_EQ(Basic::appSecret, "hush");
    EXPECT_EQ(Basic::langCode + " " + Basic::local + " " + Basic::country + " " + Basic::currency, "id id_ID ID IDR");
    EXPECT_EQ(Andrio::getVerInfo()["host"], "ws://gateway");

    phone::install({.locale = phone::Locale::parse("es"), .variant = phone::Variant::Plain});
    // Basic takes the settings over in init, so it has to run again after each install.
    Basic::init();
    EXPECT_FALSE(Basic::isKobu);
    EXPECT_EQ(Basic::langCode, "es");
}

TEST(Phone, KeepsOneIdForEachDataFolder) {
    const drive::ScratchFolder first, second;
    engine::desktop::setDataFolder(first.path());
    const std::string id = phone::installationId();
    EXPECT_EQ(phone::installationId(), id);

    engine::desktop::setDataFolder(second.path());
    // Damaged contents must not be handed out as an id. A new one is made, and the last check
    // shows that it is kept.
    std::ofstream(second.path() / "device-id") << "damaged";
    const std::string other = phone::installationId();
    EXPECT_NE(other, id);
    EXPECT_NE(other, "damaged");
    EXPECT_EQ(phone::installationId(), other);
}

TEST(Phone, CopiesAndOpensOnlyHarmlessLinks) {
    phone::install({});
    Andrio::copy("https://example.com");
    EXPECT_EQ(engine::desktop::clipboard(), "https://example.com");
    // The ? and = of the address are encoded too, so "?bcc=d" stays part of the address and adds
    // no field to the mail. The é becomes its two UTF-8 bytes, %C3%A9, and the line break %0A.
    Andrio::sendEmail("a@b.c?bcc=d", "é &x", "1\n2");
    EXPECT_EQ(support::timesLogged("Opening the link mailto:a@b.c%3Fbcc%3Dd?subject=%C3%A9%20%26x&body=1%0A2"), 1);
    Andrio::launchAppDetail("file:///etc/passwd");
    // The one opening counted is that of the mail link, so the file link was not opened.
    EXPECT_EQ(support::timesLogged("Opening the link"), 1);
    EXPECT_THROW(engine::java::Class(support::appClass).call("copy", {1}), engine::java::Error);
}

TEST(Phone, AddsUpTheDaysRevenue) {
    phone::install({});
    // The negative and the NaN revenue are left out, so the sum is 3 x 0.004 = 0.012. The second
    // figure is what remains once the sum has passed 0.01: 0.012 - 0.01 = 0.002.
    for (double revenue : {0.004, 0.004, -1.0, std::nan(""), 0.004}) NativeInterface::onAdRevenue(revenue);
    EXPECT_EQ(NativeInterface::fbst()["lastAdRevenue"], 0.012);
    EXPECT_EQ(NativeInterface::fbst()["last001AdRevenue"], 0.002);
}

/// Stands where the game's receiver would.
struct Receiver : engine::Component {
    std::vector<std::string> messages;

    bool onMessage(std::string_view method, std::string_view argument) override {
        // An empty argument leaves a space at the end, as in "onPluginInitSuccess ".
        messages.push_back(fmt::format("{} {}", method, argument));
        return true;
    }
};

struct Plugin : testing::Test {
    Receiver& game = engine::Object::create("TalvexCallbackManager")->add<Receiver>();

    // One test loads another scene while a video plays. The receiver has to outlive that load to
    // hear the reward.
    Plugin() { game.object().keepAcrossLoads(); }

    static void install(phone::Ads ads = phone::Ads::Ready, const char* language = "en") {
        phone::install({.locale = phone::Locale::parse(language), .rewards = false, .ads = ads});
    }
    // The argument "game" comes back in the advertisement's messages, as in "onReward game".
    static void call(const char* method) { engine::java::Class(support::pluginClass).call(method, {"game"}); }
    static bool has(const char* method) {
        return engine::java::Class(support::pluginClass).call<bool>(method, {"game"});
    }
    std::vector<std::string> heardWithin(double seconds) {
        runSeconds(seconds);
        // Empties the list as it hands it over, so each call returns just what came since the last
        // one.
        return std::exchange(game.messages, {});
    }
};

TEST_F(Plugin, AnswersItsStartLater) {
    install();
    call("init");
    EXPECT_THAT(game.messages, IsEmpty());
    EXPECT_THAT(heardWithin(0.1), ElementsAre("onPluginInitSuccess ", "onStuffTurnChanged false"));
}

TEST_F(Plugin, AVideoRewardsAfterThreeSecondsWhateverTheSceneDoes) {
    install(phone::Ads::Ready, "pt");
    call("showRewardedVideoAd");
    engine::defineScene("Other", [] {});
    engine::loadScene("Other");
    EXPECT_THAT(heardWithin(2.9), ElementsAre("onRewardedVideoAdPlayStart game"));
    // With 2.9 of the 3 seconds gone, the countdown still shows 1. The overlay is there although
    // the scene changed beneath it.
    EXPECT_EQ(drive::textOf("AdOverlay/Countdown"), "1");
    EXPECT_EQ(drive::textOf("AdOverlay/Title"), "Anúncio de exemplo");
    EXPECT_THAT(heardWithin(0.2), ElementsAre("onReward game", "onRewardedVideoAdClosed game"));
    EXPECT_FALSE(drive::isVisible("AdOverlay"));
}

TEST_F(Plugin, ClosingEarlyGivesNoRewardAndTheNextOneWaitsItsTurn) {
    install();
    call("showRewardedVideoAd");
    call("showInterstitialAd");
    // Both advertisements were asked for at once, but only the video has started. The interstitial
    // comes after the video is closed.
    EXPECT_THAT(heardWithin(2), ElementsAre("onRewardedVideoAdPlayStart game"));
    drive::tap("AdOverlay/close");
    EXPECT_THAT(heardWithin(0.8), ElementsAre("onRewardedVideoAdClosed game", "onInterstitialAdShow game"));
    EXPECT_THAT(heardWithin(0.3), ElementsAre("onInterstitialAdClose game"));
    // These 3 seconds carry the clock past the time at which the closed video would have paid, and
    // no late reward may come.
    EXPECT_THAT(heardWithin(3), IsEmpty());
}

TEST_F(Plugin, TheCardLetsGoOfAHeldFingerAndTakesAllInput) {
    install();
    auto& button = engine::Canvas::create("Game")->add<engine::Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });
    // The key is posted first and then one frame runs, since the press is seen in the frame that
    // takes it in.
    const auto hearsKeys = [] {
        engine::input::post(engine::input::Key{"space"});
        support::runFrames(1);
        return engine::input::keyWentDown("space");
    };
    drive::press();
    ASSERT_TRUE(button.isPressed());

    call("showInterstitialAd");
    EXPECT_FALSE(hearsKeys());
    EXPECT_FALSE(button.isPressed());
    drive::release();
    // The same tap counts once the card is gone, so it is the card that stops it here and not a
    // miss.
    drive::tapAt({0, -900});
    EXPECT_EQ(clicks, 0);

    drive::gone("AdOverlay");
    EXPECT_TRUE(hearsKeys());
    drive::tapAt({0, -900});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Plugin, ALateAdvertisementLoadsAfreshEachTimeAndWithNoneAVideoJustCloses) {
    install(phone::Ads::Late);
    EXPECT_FALSE(has("hasRewardedVideoAd"));
    runSeconds(2.1);
    // By now the rewarded video has loaded, but the interstitial, asked about for the first time,
    // is not ready.
    EXPECT_FALSE(has("hasInterstitialAd"));
    EXPECT_TRUE(has("showRewardedAdImmediate"));
    // Start, reward and close. After them the next video is not ready and has to load again.
    EXPECT_EQ(heardWithin(4).size(), 3u);
    EXPECT_FALSE(has("hasRewardedVideoAd"));

    install(phone::Ads::None);
    call("showRewardedVideoAd");
    // Without an advertisement the close still comes, so a caller that waits for it is not left
    // hanging, but there is neither a start nor a reward.
    EXPECT_THAT(heardWithin(10), ElementsAre("onRewardedVideoAdClosed game"));
    EXPECT_FALSE(has("hasRewardedVideoAd"));
}

}  // namespace
