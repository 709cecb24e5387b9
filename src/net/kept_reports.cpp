/*
 * Builds the one store on first use, and raises for a report without an integer "requestCnt" or
 * "cuttime".
 */
#include "net/kept_reports.h"

KeptReports& KeptReports::Instance() {
    static KeptReports instance;
    return instance;
}

void KeptReports::checkReport(const Json& message) {
    KeptMessages::checkKept(message, "C2S_ad202202_event");
    KeptMessages::checkData(message, {"requestCnt", "cuttime"}, &Json::is_number_integer);
}
