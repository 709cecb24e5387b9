#include <csignal>
#include <cstring>
#include <iostream>
#include <new>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/codec/protocol.h"
#include "core/local_save.h"
#include "data/game_data.h"
#include "data/other_data.h"
#include "data/redeem/pending_order.h"
#include "data/redeem_award.h"
#include "drive/hands.h"
#include "drive/scratch_folder.h"
#include "drive/sight.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "game/skins/skin_controller.h"
#include "net/socket_send.h"
#include "server/local_server.h"
#include "stress/mishaps/mishaps.h"
#include "support/connection.h"
#include "support/whole_game.h"

namespace mishaps {
namespace {

namespace fs = std::filesystem;

constexpr double diamonds = 5000, price = 2000;

// Both stores, the device's and the local server's, write each change as one transaction of a write-ahead log, and a
// transaction is on disk once its last frame is: the one whose header gives the size of the database after it. So a
// write is counted at its commit frame, and a kill before write N lands at the first write to a log after N - 1 of
// them, as if the power went at that moment, not a line of the game earlier or later.

/// In memory that outlives each run.
struct Tally {
    Writes writes;
    double diamonds = 0;
    int orders = 0, videos = 0, credited = 0;
    int creditedBefore = 0;  ///< By the shop's records, when the player was set up.
    bool keepsAMessage = false, isRedeemBlocked = false, loggedErrors = false;
};
Tally* tally = nullptr;
Writes* counted = nullptr;
std::function<void(bool)> onEachCommit;

using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
Pwrite realPwrite = nullptr, realPwrite64 = nullptr;

std::string pathOf(int descriptor) {
    char path[PATH_MAX] = {};
    const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path, sizeof path - 1);
    return std::string(path, std::max<ssize_t>(length, 0));
}

void countWrite(int descriptor, const void* bytes, size_t size) {
    constexpr size_t frameHeader = 24;
    const std::string path = pathOf(descriptor);
    if (!path.ends_with("-wal")) return;
    if (counted->killBefore == counted->commits + 1) raise(SIGKILL);
    std::uint32_t sizeAfter = 0;
    if (size == frameHeader) std::memcpy(&sizeAfter, static_cast<const char*>(bytes) + 4, sizeof sizeAfter);
    if (sizeAfter == 0) return;
    ++counted->commits;
    if (onEachCommit) onEachCommit(path.ends_with("preferences.db-wal"));
}

ssize_t countedPwrite(int descriptor, const void* bytes, size_t size, off_t at) {
    countWrite(descriptor, bytes, size);
    return realPwrite(descriptor, bytes, size, at);
}

ssize_t countedPwrite64(int descriptor, const void* bytes, size_t size, off_t at) {
    countWrite(descriptor, bytes, size);
    return realPwrite64(descriptor, bytes, size, at);
}

}  // namespace

/// SQLite lets its calls to the system be replaced, so the game's stores are watched as they are.
void watchWrites(Writes& writes, std::function<void(bool isOfThePreferences)> onCommit) {
    counted = &writes;
    onEachCommit = std::move(onCommit);
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    realPwrite = reinterpret_cast<Pwrite>(files->xGetSystemCall(files, "pwrite"));
    realPwrite64 = reinterpret_cast<Pwrite>(files->xGetSystemCall(files, "pwrite64"));
    require(realPwrite || realPwrite64, "SQLite writes in a way that cannot be watched");
    if (realPwrite) files->xSetSystemCall(files, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(countedPwrite));
    if (realPwrite64) files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(countedPwrite64));
}

int creditedVideos() {
    int progress = 0;
    if (const auto records = Nimbrel::HGameSkinController::LoadAllUnlockDatas()) {
        for (const auto& record : records->datas) {
            if (record.unlockType == SkinUnlockType::WatchAds) progress += std::max(record.unlockProgress, 0);
        }
    }
    return progress;
}

void setUpPlayer(double diamonds) {
    drive::until("SelectGamePanel");
    for (const char* button : {"scrollContent/101", "m_BtnConfirm", "btnSubmitLaterClick", "OpenTaskList",
                               "backBtnClick", "CloseLastView"}) {
        drive::wait(0.5);
        drive::tap(button);
    }
    GameData::Info["userName"] = "Vega";
    RedeemAward::updateDiamondNum(diamonds);
    require(support::settles(), "the player was not set up");
}

namespace {

/// Each run on a folder starts later than the one before, as after a restart.
void playOn(const fs::path& folder, int run, const std::function<void(support::WholeGame&)>& play) {
    engine::clock::simulate(support::startMillis + run * 60'000);
    engine::chance() = engine::Generator(7);
    watchWrites(tally->writes);
    app::Options options;
    options.dataFolder = folder;
    support::WholeGame game(options);
    play(game);
}

/// A player past the guides, with the diamonds for the cheapest card.
void prepare(support::WholeGame&) {
    setUpPlayer(diamonds);
    tally->creditedBefore = creditedVideos();
}

void placeAnOrder(support::WholeGame& game) {
    game.enterMain();
    drive::wait(1);
    drive::tap("Button_Apply");
    drive::wait(0.5);
    drive::tap("SmallCard");
    drive::wait(0.5);
    drive::tap("redeemGame");
    drive::until("RedeemSuccessPanel");
    require(support::settles(), "the order was not answered");
}

/// While the connection is down, so that the report waits on the device.
void watchAVideo(support::WholeGame& game) {
    game.enterMain();
    drive::wait(1);
    drive::tap("Button_Shop");
    drive::wait(0.5);
    drive::tap("Line2/SkinButton#2");
    game.server().gateway.dropConnections();
    drive::step();
    drive::tap("UnlockButton");
    drive::gone("AdOverlay");
    drive::wait(1);
    require(support::settles(), "the video's report was not answered");
}

/// More reports than the server keeps receipts of one type for, watched while the connection was down and kept.
constexpr int manyVideos = protocol::onceOnlyWindow + 4;

void keepManyReports(support::WholeGame& game) {
    game.enterMain();
    game.server().gateway.dropConnections();
    drive::step();
    for (int video = 0; video < manyVideos; ++video) SocketSend::C2S_ad202202_event_cuttime(1, 0);
}

/// The start after them, which sends them all.
void sendManyReports(support::WholeGame& game) {
    game.enterMain();
    require(support::settles(), "the reports were not answered");
}

/// After the restart, once all that was kept has gone out and been answered.
void look(support::WholeGame& game) {
    game.enterMain();
    require(support::settles(), "the game did not settle after the restart");
    drive::wait(2);
    const Json player = game.server().game.player(OtherData::getUid());
    tally->diamonds = RedeemAward::getCurrentDiamond();
    tally->orders = int(player["orders"].size());
    tally->videos = player["video_cnt"].get<int>();
    tally->credited = creditedVideos() - tally->creditedBefore;
    tally->keepsAMessage = PrefManager::HasKey("pendingOrder") || PrefManager::HasKey("videoReports");
    tally->isRedeemBlocked = PendingOrder::isWaiting();
    tally->loggedErrors = engine::log::errorCount() > 0;
}

/// Plays the mishap once whole to count its writes, then once for each write, killed just before it.
std::string everyWrite(const char* name, const fs::path& base, const std::function<void(support::WholeGame&)>& play,
                       const std::function<std::string(int)>& judge) {
    const auto runOnCopy = [&](int killBefore) {
        const drive::ScratchFolder folder;
        fs::copy(base, folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        *tally = {.writes = {.killBefore = killBefore}, .creditedBefore = tally->creditedBefore};
        const int status = inOwnProcess([&] { playOn(folder.path(), 1, play); });
        const int commits = tally->writes.commits;
        if (killBefore > 0) {
            require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                    fmt::format("{}: the run ended before write {}", name, killBefore));
        } else {
            require(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                    fmt::format("{}: a run without a kill failed", name));
        }
        tally->writes.killBefore = 0;
        require(inOwnProcess([&] { playOn(folder.path(), 2, look); }) == 0,
                fmt::format("{}: the restart after a kill before write {} failed", name, killBefore));
        return commits;
    };

    const int writes = runOnCopy(0);
    std::string faults = judge(0);
    for (int write = 1; write <= writes; ++write) {
        runOnCopy(write);
        if (const std::string fault = judge(write); !fault.empty()) faults += fault;
    }
    require(faults.empty(), fmt::format("{}:{}", name, faults));
    return fmt::format("{}: {} writes, a kill before each, and every restart agreed with the server.", name, writes);
}

}  // namespace

std::string everyWrite() {
    void* shared = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    require(shared != MAP_FAILED, "no memory can be shared");
    tally = new (shared) Tally;

    const drive::ScratchFolder base;
    require(inOwnProcess([&] { playOn(base.path(), 0, prepare); }) == 0, "the player could not be set up");

    const auto kept = [](int write) {
        return tally->keepsAMessage || tally->isRedeemBlocked || tally->loggedErrors
                   ? fmt::format(" before write {} a message stays kept, or an error was logged;", write)
                   : std::string();
    };
    // Once the order has been kept, or the video reported, every later kill must find it placed or counted.
    const auto anOrder = [&](const char* name, const fs::path& player, double before) {
        bool isPlaced = false;
        return everyWrite(name, player, placeAnOrder, [&, before](int write) {
            const bool placedAndPaid = tally->orders == 1 && tally->diamonds == before - price;
            const bool neither = tally->orders == 0 && tally->diamonds == before;
            if (write == 0 && !placedAndPaid) return std::string(" the order was not placed and paid without a kill;");
            if (!placedAndPaid && !neither) {
                return fmt::format(" before write {}: {} orders and {} diamonds;", write, tally->orders,
                                   tally->diamonds);
            }
            if (write > 0 && std::exchange(isPlaced, isPlaced || placedAndPaid) && neither) {
                return fmt::format(" before write {} the order was lost, after a kill before an earlier one did not;",
                                   write);
            }
            return kept(write);
        });
    };
    const std::string orders = anOrder("An order", base.path(), diamonds);
    // With nothing left of either balance once it is paid, the server's older copy must not give the price back.
    const drive::ScratchFolder exactlyThePrice;
    const auto withExactlyThePrice = [](support::WholeGame&) {
        setUpPlayer(price);
        require(RedeemAward::getCurrentCoin() == 0, "the player has coins");
    };
    require(inOwnProcess([&] { playOn(exactlyThePrice.path(), 0, withExactlyThePrice); }) == 0,
            "the player with exactly the price could not be set up");
    const std::string allOfIt = anOrder("An order of all there is", exactlyThePrice.path(), price);
    bool isCounted = false;
    const std::string videos = everyWrite("A video", base.path(), watchAVideo, [&](int write) {
        if (write == 0 && (tally->videos != 1 || tally->credited != 1)) {
            return fmt::format(" without a kill, the server counts {} videos and the device credits {};", tally->videos,
                               tally->credited);
        }
        // The report goes when the video starts, and the shop credits it when it ends: a kill between them leaves a
        // video that was watched and never rewarded. One rewarded must always count towards the orders.
        if (tally->videos > 1 || tally->credited > tally->videos) {
            return fmt::format(" before write {}: the server counts {} videos and the device credits {};", write,
                               tally->videos, tally->credited);
        }
        if (write > 0 && std::exchange(isCounted, isCounted || tally->videos == 1) && tally->videos == 0) {
            return fmt::format(" before write {} the video was lost, after a kill before an earlier one did not;",
                               write);
        }
        return kept(write);
    });
    // A kill after the server counted them and before the device forgot them sends them all again.
    const drive::ScratchFolder withReports;
    fs::copy(base.path(), withReports.path(), fs::copy_options::recursive);
    require(inOwnProcess([&] { playOn(withReports.path(), 1, keepManyReports); }) == 0, "the reports were not kept");
    const std::string many = everyWrite("Many videos", withReports.path(), sendManyReports, [&](int write) {
        if (tally->videos != manyVideos) {
            return fmt::format(" before write {}: the server counts {} of {} videos;", write, tally->videos,
                               manyVideos);
        }
        return kept(write);
    });
    return orders + '\n' + allOfIt + '\n' + videos + '\n' + many;
}

}  // namespace mishaps
