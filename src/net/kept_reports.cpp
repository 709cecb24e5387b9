#include "net/kept_reports.h"

#include "core/notification_center.h"

namespace {

constexpr const char* reportAnswer = "S2C_ad202202_event";
constexpr const char* loginAnswer = "S2C_reg_login";

}  // namespace

KeptReports& KeptReports::Instance() {
    static KeptReports instance;
    return instance;
}

Handlers<KeptReports> KeptReports::handlers() {
    return {{reportAnswer, &KeptReports::S2C_ad202202_event}, {loginAnswer, &KeptReports::S2C_reg_login}};
}

void KeptReports::checkReport(const Json& message) {
    KeptMessages::checkKept(message, "C2S_ad202202_event");
    const Json& data = message["data"];
    for (const char* whole : {"requestCnt", "cuttime"}) {
        if (!data.contains(whole) || !data[whole].is_number_integer()) throw std::invalid_argument("it is no report");
    }
}

void KeptReports::restore() {
    KeptReports& self = Instance();
    Notificationcenter::getInstance().addObjToList(&self, reportAnswer, reportAnswer);
    Notificationcenter::getInstance().addObjToList(&self, loginAnswer, loginAnswer);
    self.reports_.restore();
}
