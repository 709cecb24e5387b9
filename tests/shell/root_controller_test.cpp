/*
 * Runs the whole game inside the test and checks what happens around its root: the start, the data
 * folder, damaged settings, failing writes, messages from the plugin and the return from a pause.
 * Most tests build a WholeGame, enter the main scene and then judge by counted log lines and by
 * the game's static state. The tests that change options or fake the phone's answers do so before
 * the frames that would read them. The last test needs no game and looks up sprites in an atlas of
 * its own.
 */
#include "shell/root_controller.h"

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/basic.h"
#include "core/codec/text_cipher.h"
#include "core/global.h"
#include "core/local_save.h"
#include "data/local_data.h"
#include "data/redeem_award.h"
#include "engine/frame.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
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

// The tests count these log texts, so they must change together with the lines that the game
// writes.
constexpr const char *splashHidden = "hideSplash,result:", *bannerClosed = "关闭测试Banner广告";

TEST(RootController, StartsTheSystemOnceAndHidesTheSplashAMomentLater) {
    support::WholeGame game;
    // Kept to be looked at after the change of scene: by then this handle must be empty while
    // Global::MainCtr is set, so the controller has been replaced. The splash line must still be
    // counted just once.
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
    EXPECT_EQ(timesLogged("Other users may write"), 0) << "the folder is the player's own";
}

/// Whether a program of another user may open the file to read it. Only root can be another user, so elsewhere no
/// program tries: the file's mode alone tells.
bool anotherUserCanOpen(const std::filesystem::path& file) {
    if (geteuid() != 0)
        return (std::filesystem::status(file).permissions() & std::filesystem::perms::others_read) !=
               std::filesystem::perms::none;
    // A child process changes its user, since a full change from root cannot be taken back and the
    // test must go on as root.
    const pid_t other = fork();
    if (other == 0) {
        constexpr uid_t nobody = 65534;
        // The order matters: dropping the groups and setting the group id need root's rights,
        // which setuid gives up.
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        // _exit skips the exit handlers and buffered output that the child has copied from the
        // test. The codes are 1 for opened, 0 for refused by permission, 2 for a failed change of
        // user and 3 for any other error, such as a file that is not there.
        _exit(open(file.c_str(), O_RDONLY) >= 0 ? 1 : errno == EACCES ? 0 : 3);
    }
    int status = 0;
    waitpid(other, &status, 0);
    // Codes 2 and 3 raise, so a probe that could not be made never passes for a file that is
    // closed to others.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) throw std::runtime_error("the other user's program failed");
    return WEXITSTATUS(status) == 1;
}

TEST(RootController, KeepsEveryFileThatItMakesToItsOwnUserWhateverTheUmaskAndTellsOfAFolderOpenToOthers) {
    namespace fs = std::filesystem;
    const drive::ScratchFolder scratch;
    // Lets other users pass through to the folder inside; otherwise the scratch folder would
    // refuse them, and the modes of the files would not be tested.
    fs::permissions(scratch.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // With no umask, a file gets just the mode that its maker asks for, so the game cannot lean on
    // the umask. It also leaves the folder and the files made below open to others. The umask
    // belongs to the whole process and is put back once the game has made its files.
    const mode_t umaskBefore = umask(0);
    // A folder made by hand, where others may write, and files that an earlier run left open to all.
    const fs::path folder = scratch.path() / "data";
    fs::create_directory(folder);
    for (const char* left : {"log.txt", "log.1.txt", "device-id", "preferences.db-shm"}) std::ofstream(folder / left);
    app::Options options;
    options.dataFolder = folder;
    {
        // The game lives only in this block, so the log file is read further down after the game
        // has gone.
        support::WholeGame game(options);
        game.enterMain();
        drive::wait(1);
        umask(umaskBefore);

        // SQLite normally removes this file when the last connection closes, so it has to be
        // looked at while the game runs.
        ASSERT_TRUE(fs::exists(folder / "server.db-shm"));
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            // The whole mode is compared, so one bit too many or too few fails. The files left by
            // the earlier run count too: the game must tighten them, not only make new ones well.
            EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file.path();
        }
        EXPECT_FALSE(anotherUserCanOpen(folder / "server.db-shm")) << "it could keep the game from its server";
        EXPECT_FALSE(anotherUserCanOpen(folder / "log.txt")) << "it could read the player's account";
    }
    EXPECT_EQ(timesLogged("Other users may write to the data folder " + folder.string()), 1);
    std::ostringstream log;
    log << std::ifstream(folder / "log.txt").rdbuf();
    EXPECT_THAT(log.str(), testing::HasSubstr("Other users may write to the data folder"));
}

TEST(RootController, LeavesTheSdkAloneInThePlainVariant) {
    app::Options options;
    options.phone.variant = phone::Variant::Plain;
    support::WholeGame game(options);
    game.enterMain();
    // The splash line proves that the start ran, so the missing banner line below is not just a
    // game that never got going.
    EXPECT_EQ(timesLogged(splashHidden), 1);
    EXPECT_EQ(timesLogged(bannerClosed), 0);
}

TEST(RootController, StartsUpThroughADamagedSettingsRecord) {
    drive::ScratchFolder folder;
    app::Options options;
    options.dataFolder = folder.path();
    app::Application game(options);
    support::FakeJavaClass phone(support::appClass);
    // Neither a yes nor a no, so isKobu must come out false without an error line. The answer is
    // set before the first frames run.
    phone.answer("loadData", codec::encodeNativeText(R"({"type": "desktop", "isKobu": "sometimes"})"));

    drive::wait(0.2);
    EXPECT_EQ(timesLogged(splashHidden), 1);
    // Filled only if the start went on past the damaged record.
    EXPECT_FALSE(LocalData::Instance().allTagInfo.empty());
    EXPECT_FALSE(Basic::isKobu);
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST(RootController, LetsThePlayerInWhenAWriteRaisesAsTheServersRecordsAreTaken) {
    // The first change within a write is the one that takes the first login's records.
    engine::preferences::beforeEachChangeInAWrite([](std::string_view key) {
        // The hook takes itself off before it raises, so a single change fails and the later
        // writes go through.
        engine::preferences::beforeEachChangeInAWrite(nullptr);
        throw std::runtime_error(fmt::format("{} cannot be written", key));
    });
    support::WholeGame game;
    EXPECT_NO_THROW(game.enterMain());
    // The text is made from the key, so this also shows which record was being written.
    EXPECT_EQ(timesLogged("LocalData cannot be written"), 1);
    EXPECT_EQ(engine::log::errorCount(), 1);

    RedeemAward::updateDiamondNum(10);
    EXPECT_EQ(codec::parseJson(LocalSave::get().getItem("LocalData"))["RedeemAward"]["allDiamon"], 10)
        << "the next write takes the records to disk";
    EXPECT_TRUE(LocalData::Instance().isServerBehind()) << "a kill before the upload's answer would bring back 0";
}

TEST(RootController, HearsAnInviteCodeAfterItsSceneHasGone) {
    support::WholeGame game(support::withoutRewards());
    game.enterMain();
    support::pluginSays("onInviteCode", "K42");
    // The panel is opened only after the message came, so the code must have been kept in the
    // meantime.
    Global::HeadCtr->openGMNodePanel();
    drive::wait(0.5);
    EXPECT_EQ(drive::textOf("krq"), "krq:K42");
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST(RootController, ReconnectsOnComingBackOnlyWhenTheLineIsDown) {
    support::WholeGame game;
    game.enterMain();
    // No frame runs between the pause and the reading of the count, so the choice to reconnect
    // must be made within the resume call itself.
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
    // The reconnect has only been started so far; the connection needs frames to come up.
    EXPECT_TRUE(drive::waitUntil(NetWorkCtrl::isNetValid));
}

TEST(AtlasLookup, FindsASpriteAndReportsWhatIsMissing) {
    scenes::defineResources();
    const engine::SpriteRef coin = kit::sprite("head_coin");
    engine::resources::define<engine::SpriteAtlas>("Icons", [&] {
        return std::make_shared<engine::SpriteAtlas>(std::vector{kit::sprite("box"), coin});
    });

    EXPECT_EQ(GetSprite::GetAtlasSprite("Icons", "head_coin"), coin);
    // A missing sprite gives null and one log line, while a missing atlas raises. Callers have to
    // reckon with both.
    EXPECT_EQ(GetSprite::GetAtlasSprite("Icons", "moon"), nullptr);
    EXPECT_EQ(timesLogged("Icons 图集中spritemoon不存在，请检查！"), 1);
    EXPECT_THROW(GetSprite::GetAtlasSprite("Maps", "head_coin"), engine::MissingObject);
}

}  // namespace
