#pragma once

#include <string>

#include "core/codec/json.h"
#include "core/handlers.h"
#include "core/values.h"
#include "net/kept_messages.h"

/// The reports of rewarded videos that the server has not answered yet. Each is kept on the device before it can go
/// out, so that a video watched just before the game ends still counts towards the orders after the restart.
class KeptReports {
public:
    static KeptReports& Instance();
    static Handlers<KeptReports> handlers();

    /// Takes back the reports kept by an earlier run. Once per process, before the first connect.
    static void restore();
    /// A `NetWorkCtrl::Keeper` for a report that is about to go out.
    static void keep(const std::string& number, const std::string& text) { Instance().reports_.keep(number, text); }

    void S2C_ad202202_event(const Json& body) { reports_.forgetAnswered(values::toText(values::member(body, "seq"))); }
    void S2C_reg_login(const Json& body) { reports_.sendAfterLogin(body); }

private:
    static void checkReport(const Json& message);

    KeptMessages reports_{"videoReports", checkReport};
};
