#include "shell/root_controller.h"

#include <gmock/gmock.h>

#include "core/basic.h"
#include "core/codec/text_cipher.h"
#include "core/global.h"
#include "data/local_data.h"
#include "engine/frame.h"
#include "engine/platform/log.h"
#include "engine/scene/resources.h"
#include "net/network_ctrl.h"
#include "net/network_socket.h"
#include "scenes/kit/kit.h"
#include "scenes/resources.h"
#include "shell/head_bar.h"
#include "shell/resource_holders.h"
#include "support/fake_java.h"
#include "support/whole_game.h"

using support::timesLogged;

namespace {

constexpr const char *splashHidden = "hideSplash,result:", *bannerClosed = "关闭测试Banner广告";

TEST(RootController, StartsTheSystemOnceAndHidesTheSplashAMomentLater) {
    support::WholeGame game;
    const auto first = Global::MainCtr;
    drive::wait(0.05);
    EXPECT_EQ(timesLogged(splashHidden), 0);
    drive::wait(0.1);
    EXPECT_EQ(timesLogged(splashHidden), 1);

    game.enterMain();
    drive::wait(0.5);
    EXPECT_TRUE(Global::MainCtr && !first);
    EXPECT_EQ(timesLogged(splashHidden), 1);
    EXPECT_EQ(timesLogged(bannerClosed), 1);
}

TEST(RootController, LeavesTheSdkAloneInThePlainVariant) {
    app::Options options;
    options.phone.variant = phone::Variant::Plain;
    support::WholeGame game(options);
    game.enterMain();
    EXPECT_EQ(timesLogged(splashHidden), 1);
    EXPECT_EQ(timesLogged(bannerClosed), 0);
}

TEST(RootController, StartsUpThroughADamagedSettingsRecord) {
    drive::ScratchFolder folder;
    app::Options options;
    options.dataFolder = folder.path();
    app::Application game(options);
    support::FakeJavaClass phone(support::appClass);
    phone.answer("loadData", codec::encodeNativeText(R"({"type": "desktop", "isKobu": "sometimes"})"));

    drive::wait(0.2);
    EXPECT_EQ(timesLogged(splashHidden), 1);
    EXPECT_FALSE(LocalData::Instance().allTagInfo.empty());
    EXPECT_FALSE(Basic::isKobu);
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST(RootController, HearsAnInviteCodeAfterItsSceneHasGone) {
    support::WholeGame game(support::withoutRewards());
    game.enterMain();
    support::pluginSays("onInviteCode", "K42");
    Global::HeadCtr->openGMNodePanel();
    drive::wait(0.5);
    EXPECT_EQ(drive::textOf("krq"), "krq:K42");
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST(RootController, ReconnectsOnComingBackOnlyWhenTheLineIsDown) {
    support::WholeGame game;
    game.enterMain();
    const auto dropsAfterAPause = [] {
        engine::notifyPause(true);
        engine::notifyPause(false);
        return NetWorkCtrl::Instance().reConnetCount;
    };
    EXPECT_EQ(dropsAfterAPause(), 0);
    EXPECT_TRUE(NetWorkCtrl::isNetValid());

    // A line that died in the background, with nobody told.
    NetWorkSocket::Instance().disposeSocket();
    EXPECT_EQ(dropsAfterAPause(), 1);
    EXPECT_TRUE(drive::waitUntil(NetWorkCtrl::isNetValid));
}

TEST(AtlasLookup, FindsASpriteAndReportsWhatIsMissing) {
    scenes::defineResources();
    const engine::SpriteRef coin = kit::sprite("head_coin");
    engine::resources::define<engine::SpriteAtlas>("Icons", [&] {
        return std::make_shared<engine::SpriteAtlas>(std::vector{kit::sprite("box"), coin});
    });

    EXPECT_EQ(GetSprite::GetAtlasSprite("Icons", "head_coin"), coin);
    EXPECT_EQ(GetSprite::GetAtlasSprite("Icons", "moon"), nullptr);
    EXPECT_EQ(timesLogged("Icons 图集中spritemoon不存在，请检查！"), 1);
    EXPECT_THROW(GetSprite::GetAtlasSprite("Maps", "head_coin"), engine::MissingObject);
}

}  // namespace
