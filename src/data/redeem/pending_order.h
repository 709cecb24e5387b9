#pragma once

#include <optional>
#include <string>

#include "core/codec/json.h"
#include "core/handlers.h"
#include "net/kept_messages.h"
#include "net/network_ctrl.h"

/// The orders that the server has not answered yet, at most one for each player. Each is kept on the device before it
/// can be sent, so that one still unanswered when the game ends goes again after the restart, with its own number, and
/// is paid for once its answer comes. The server answers a repeat as it answered the first, so it is placed once.
///
/// The write that keeps an order holds its price: it is taken from the balance at once, so that what a waiting order
/// will take, of any player on the device, cannot be spent on anything else. The answer settles it: a placed order
/// takes exactly the answer's price, a refused one gives the held price back, each in the write that forgets the
/// order. An order kept by a version that held nothing pays its whole price then.
///
/// This one owner, subscribed from the start, settles every answer, whoever pressed and whatever screen is up, and then
/// tells the redeem dialog if it waits for that order.
class PendingOrder {
public:
    /// What settling an answer did.
    enum class Settled {
        AlreadySettled,  ///< No order is kept under its number: a second answer to a message that went twice.
        Placed,          ///< The order is forgotten and its price taken, in one write.
        Refused,         ///< Nothing was placed, so the order is forgotten and what it held given back.
        Unusable,        ///< Placed at a price that cannot be taken. Nothing changes: the order stays kept, and goes
                         ///< again after the next login, for the server to answer it as it did first.
    };

    static PendingOrder& Instance();
    static Handlers<PendingOrder> handlers();

    /// Takes back the orders kept by an earlier run. Each goes out once its own player has logged in; one that is
    /// damaged is forgotten, and what it held given back. Once per process, after the records are loaded and before
    /// the first connect.
    static void restore();
    /// A `NetWorkCtrl::Keeper` for the order that the dialog is about to send, of `price` in `currency`: keeps it and
    /// holds its price in one write, and leaves it false, with nothing sent or held, when that cannot reach the disk,
    /// so that the player may try again rather than see it placed and lost with the next kill.
    static NetWorkCtrl::Keeper keeperFor(const std::string& currency, int price);
    /// An order of this player is unanswered, from this run or an earlier one; no other may be sent until it is.
    static bool isWaiting();
    /// Whether the dialog waits for the answer to the order that it sent.
    static bool isDialogWaiting();

    /// Settles every answer, and tells the dialog of the one that it waits for.
    void S2C_202202_duihuan(const Json& body);
    /// Gives back what the orders that a login forgot held.
    void S2C_reg_login(const Json& body);

private:
    static void checkOrder(const Json& message);
    /// Acts on an answer to a kept order: forgets the order and takes its price in one write, so that whenever the game
    /// ends, the order is kept and unpaid or forgotten and paid. The price is checked before anything changes; should
    /// anything else raise on the way, the write is undone and the balances and the order are as they were.
    Settled settle(const Json& body);
    bool keep(const std::string& number, const std::string& text, const std::string& currency, int price);
    /// Gives back, in one write, each price held for an order that is no longer kept.
    void giveBackWhatNoOrderHolds();
    void readHeld();
    void writeHeld();
    /// What is kept beside an order, on the device only: a copy of what its keeping held, if anything.
    Json besideOf(const std::string& number) const;

    KeptMessages orders_{"pendingOrder", checkOrder, nullptr, KeptMessages::Unsaved::Refused};
    /// By the order's number, what its keeping took: {"currency", "price"}.
    Json held_ = Json::object();
    std::optional<std::string> dialogWaitsFor_;  ///< The number of the order that this run's dialog sent.
};
