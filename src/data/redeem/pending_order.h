#pragma once

#include <optional>
#include <string>

#include "core/codec/json.h"
#include "core/handlers.h"
#include "net/kept_messages.h"

/// The orders that the server has not answered yet, at most one for each player. Each is kept on the device before it
/// can be sent, so that one still unanswered when the game ends goes again after the restart, with its own number, and
/// is paid for once its answer comes. The server answers a repeat as it answered the first, so it is placed once.
///
/// Each answer has one owner, which forgets the order and takes its price in one write, so that a kill leaves the
/// order either kept and unpaid or forgotten and paid. The order that this run's dialog sent belongs to the dialog,
/// which is subscribed from its press until the answer, in whatever scene that comes. This one is subscribed from the
/// start and owns the rest: the orders of an earlier run, which no dialog waits for. The two hear an answer in the
/// order in which they subscribed, and the one that hears another's answer leaves it alone; a second answer to a
/// message that went twice finds nothing kept, so nobody acts on it.
class PendingOrder {
public:
    static PendingOrder& Instance();
    static Handlers<PendingOrder> handlers();

    /// Takes back the orders kept by an earlier run. Each goes out once its own player has logged in; one that is
    /// damaged is forgotten, as its price was never taken. Once per process, after the records are loaded and before
    /// the first connect.
    static void restore();
    /// Keeps the order numbered `number`, which the dialog is about to send, and leaves its answer to the dialog. A
    /// `NetWorkCtrl::Keeper`: false, with nothing sent, when the order cannot reach the disk, so that the player may
    /// try again rather than see it placed and lost with the next kill.
    static bool keep(const std::string& number, const std::string& text);
    /// Whether the answer numbered `number` is to the order that the dialog waits for.
    static bool isTheDialogs(const std::string& number);
    /// Forgets the dialog's order, which is answered: within the same write as its price when it was placed. Whether it
    /// was kept; after that, the dialog waits for nothing.
    static bool forgetTheDialogs();
    /// An order of this player is unanswered, from this run or an earlier one; no other may be sent until it is.
    static bool isWaiting();

    void S2C_202202_duihuan(const Json& body);

private:
    static void checkOrder(const Json& message);

    KeptMessages orders_{"pendingOrder", checkOrder, nullptr, KeptMessages::Unkept::Refused};
    std::optional<std::string> dialogWaitsFor_;  ///< The number of the order that this run's dialog sent.
};
