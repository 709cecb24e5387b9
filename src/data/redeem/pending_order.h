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
/// Each answer has one owner, which settles it with `settle` and then shows what there is to show. The order that this
/// run's dialog sent, by its number, belongs to the dialog, which is subscribed from its press until the answer, in
/// whatever scene that comes. This one is subscribed from the start and owns every other answer: those to the orders
/// of an earlier run, which no dialog waits for, and second answers to a message that went twice, which find nothing
/// kept. Neither owner acts on the other's answers, whichever hears them first.
class PendingOrder {
public:
    /// What settling an answer did.
    enum class Settled {
        NotKept,   ///< No order is kept under its number: it was settled already.
        Placed,    ///< The order is forgotten and its price taken, in one write.
        Refused,   ///< Nothing was placed, so the order is forgotten and nothing taken.
        Unusable,  ///< Placed at a price that cannot be taken. Nothing changes: the order stays kept, and goes again
                   ///< after the next login, for the server to answer it as it did first.
    };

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
    /// Acts on an answer to a kept order, for its owner: forgets the order and takes its price in one write, so that
    /// whenever the game ends, the order is kept and unpaid or forgotten and paid. The price is checked before anything
    /// changes; should anything else raise on the way, the write is undone and the balances and the order are as they
    /// were. After the dialog's order is forgotten, the dialog waits for nothing.
    static Settled settle(const Json& body);
    /// An order of this player is unanswered, from this run or an earlier one; no other may be sent until it is.
    static bool isWaiting();

    /// Settles every answer but the dialog's.
    void S2C_202202_duihuan(const Json& body);

private:
    static void checkOrder(const Json& message);

    KeptMessages orders_{"pendingOrder", checkOrder, nullptr, KeptMessages::Unkept::Refused};
    std::optional<std::string> dialogWaitsFor_;  ///< The number of the order that this run's dialog sent.
};
