#pragma once

#include <string>

#include "core/codec/json.h"
#include "net/kept_messages.h"

/// The reports of rewarded videos that the server has not answered yet. Each is kept on the device before it can go
/// out, so that a video watched just before the game ends still counts towards the orders after the restart.
class KeptReports {
public:
    static KeptReports& Instance();

    /// Takes back the reports kept by an earlier run. Once per process, before the first connect.
    static void restore() { Instance().reports_.restore(); }
    /// A `NetWorkCtrl::Keeper` for a report that is about to go out. One that cannot reach the disk yet waits in
    /// memory, and goes out once it has.
    static bool keep(const std::string& number, const std::string& text) {
        return Instance().reports_.keep(number, text);
    }

private:
    static void checkReport(const Json& message);

    KeptMessages reports_{"videoReports", checkReport, "S2C_ad202202_event"};
};
