#include <algorithm>

#include <fmt/format.h>

#include "core/global.h"
#include "core/local_save.h"
#include "data/game_data.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "drive/player.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/ui/controls.h"
#include "net/network_ctrl.h"
#include "net/network_socket.h"
#include "net/protocol_code.h"
#include "net/socket_send.h"
#include "server/local_server.h"
#include "shell/head_bar.h"
#include "stress/mishaps/mishaps.h"
#include "support/connection.h"
#include "support/whole_game.h"

namespace mishaps {
namespace {

constexpr int price = 2000;
constexpr const char* orderType = "C2S_202202_duihuan";

bool isUnanswered(std::string_view type) {
    return std::ranges::any_of(NetWorkCtrl::Instance().msgBuffer,
                               [&](const auto& kept) { return Json::parse(kept.second)["type"] == type; });
}

/// Rounds of a little play and then a burst of uploads or an order, into which the drops fall. After each round, the
/// server must hold what the device holds.
class Drops {
public:
    Drops(int count, std::uint64_t seed) : wanted_(count), dice_(seed) {
        game_.enterMain();
        GameData::Info["userName"] = "Vega";
    }

    std::string run() {
        while (drops_ < wanted_) {
            playAWhile();
            if (drops_ < wanted_ && dice_.fraction() < 0.3) playThroughADrop();
            if (drops_ == wanted_) break;
            dice_.fraction() < 0.5 ? order() : upload();
            compareWithServer();
        }
        return fmt::format(
            "{} drops: {} with an upload unanswered, {} with an order unanswered, {} before a login was through. "
            "{} orders, each placed and charged once; the server had the device's records after every round.",
            drops_, withUpload_, withOrder_, beforeLogin_, orders_);
    }

private:
    /// Ends when the rewards in flight have landed, so that the balances stand still.
    void playAWhile() {
        const double end = engine::clock::playTime() + dice_.between(0, 10);
        drive::playUntil([&] { return engine::clock::playTime() > end; }, 60);
        drive::wait(4);
    }

    /// Tiles are not uploaded one by one, so here the server is held to the last upload.
    void playThroughADrop() {
        RedeemAward::updateCoidNumber(1);
        dropAfter(dice_.below(0, 3));
        playAWhile();
        settle();
        require(serversCopy() == ProtocolCode::C2S_preference["data"]["value"], "the last upload was lost");
    }

    void upload() {
        dropsAround([&] {
            RedeemAward::updateCoidNumber(dice_.below(1, 100));
            SocketSend::C2S_ad202202_event_cuttime(1, 0);
            ++videos_;
        });
    }

    void order() {
        const double before = RedeemAward::getCurrentDiamond();
        RedeemAward::updateDiamondNum(price);
        Global::HeadCtr->OpenRedeemView(
            {{"id", 10200}, {"type", 102}, {"amount", 50}, {"currency", "ac1"}, {"cost", price}});
        drive::wait(0.5);
        ++orders_;

        // The player presses again for as long as the answer is missing.
        bool isFirst = true;
        dropsAround([&] {
            RedeemAward::updateCoidNumber(1);
            if (std::exchange(isFirst, false) || isUnanswered(orderType)) {
                drive::visible("redeemGame").get<engine::Button>().onClick();
            }
        });
        require(std::abs(RedeemAward::getCurrentDiamond() - before) < 0.001,
                fmt::format("order {} cost {}", orders_, before + price - RedeemAward::getCurrentDiamond()));
        drive::wait(0.5);
        drive::tap("RedeemSuccessPanel/main/CloseView");
        drive::wait(0.5);
    }

    /// Sends, and drops within the next few frames. Further drops may fall into the reconnect: its handshake, its
    /// login, or the sending of what was kept.
    void dropsAround(const engine::Action& send) {
        send();
        dropAfter(dice_.below(0, 3));
        while (drops_ < wanted_ && dice_.fraction() < 0.5) {
            drive::wait(dice_.between(0, 4));
            send();
            require(drive::waitUntil(isOpen), "the game did not reconnect");
            dropAfter(dice_.below(0, 6));
        }
        settle();
    }

    /// Either at once, or between the serving of a message and its answer.
    void dropAfter(int frames) {
        while (frames-- > 0) drive::step();
        ++drops_;
        withUpload_ += isUnanswered("C2S_preference");
        withOrder_ += isUnanswered(orderType);
        beforeLogin_ += !NetWorkCtrl::isNetValid();
        if (dice_.fraction() < 0.5) {
            server_.gateway.dropConnections();
        } else {
            server_.gateway.dropBeforeAnswering(dice_.fraction() < 0.5 && isOrderUnserved() ? orderType : "");
            RedeemAward::updateCoidNumber(1);
        }
        require(drive::waitUntil([] { return !isOpen(); }), "the game did not notice a drop");
    }

    void compareWithServer() const {
        require(serversCopy() == LocalSave::get().getItem("LocalData"),
                fmt::format("after drop {}, the server's records are not the device's", drops_));
        require(std::ssize(player()["orders"]) == orders_,
                fmt::format("{} orders became {}", orders_, player()["orders"].size()));
        require(player()["video_cnt"] == videos_, "a video was lost or counted twice");
        require(engine::log::errorCount() == 0, "an error was logged");
    }

    static void settle() { require(support::settles(), "a message stays unanswered"); }
    Json serversCopy() const { return player()["preferences"]["LocalData"]; }
    static bool isOpen() { return !NetWorkSocket::netWorkIsOffLine(); }
    bool isOrderUnserved() const { return std::ssize(player()["orders"]) < orders_; }
    Json player() const { return server_.game.player(OtherData::getUid()); }

    const int wanted_;
    engine::Generator dice_;
    support::WholeGame game_;
    server::LocalServer& server_ = game_.server();
    int drops_ = 0, withUpload_ = 0, withOrder_ = 0, beforeLogin_ = 0, orders_ = 0, videos_ = 0;
};

}  // namespace

std::string drops(int count, std::uint64_t seed) {
    engine::clock::simulate(support::startMillis);
    engine::chance() = engine::Generator(seed);
    return Drops(count, seed).run();
}

}  // namespace mishaps
