#pragma once

#include <optional>
#include <string>

#include "core/codec/json.h"
#include "core/handlers.h"

/// The one order that the server has not answered yet. It is kept on the device from the moment it is sent, so that an
/// order still unanswered when the game ends goes again after the restart, with its own number, and is paid for once
/// its answer comes. The server answers a repeat as it answered the first, so it is placed once.
class PendingOrder {
public:
    static PendingOrder& Instance();
    static Handlers<PendingOrder> handlers();

    /// Hands a kept order back to the connection, which sends it after the next login. Once per process, after the
    /// records are loaded and before the first connect.
    static void restore();
    /// Keeps the order that was just sent under `number`.
    static void keep(const std::string& number);
    /// An order is unanswered, from this run or an earlier one; no other may be sent until it is answered.
    static bool isWaiting();

    /// Forgets the kept order once it is answered. One from an earlier run is paid for here, as no dialog waits for it.
    void S2C_202202_duihuan(const Json& body);

private:
    void forget();

    std::optional<std::string> number_;
    bool isFromEarlierRun_ = false;
};
