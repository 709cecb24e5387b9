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
/// This is the one owner of an order's answer: it forgets the order and takes its price in one write, so that a kill
/// leaves the order either kept and unpaid or forgotten and paid. The dialog that placed it only shows the outcome.
class PendingOrder {
public:
    static PendingOrder& Instance();
    static Handlers<PendingOrder> handlers();

    /// Takes back the orders kept by an earlier run. Each goes out once its own player has logged in; one that is
    /// damaged is forgotten, as its price was never taken. Once per process, after the records are loaded and before
    /// the first connect.
    static void restore();
    /// Keeps the order numbered `number`, which the dialog is about to send and waits for. A `NetWorkCtrl::Keeper`.
    static void keep(const std::string& number, const std::string& text);
    /// An order of this player is unanswered, from this run or an earlier one; no other may be sent until it is.
    static bool isWaiting();

    void S2C_202202_duihuan(const Json& body);
    void S2C_reg_login(const Json& body) { orders_.sendAfterLogin(body); }

private:
    static void checkOrder(const Json& message);

    KeptMessages orders_{"pendingOrder", checkOrder};
    std::optional<std::string> shownByDialog_;  ///< The number of the order that this run's dialog waits for.
};
