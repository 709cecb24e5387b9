/*
 * Holds two run-time flags beside a small stored record, and posts FRESH_FLAG after a setter has
 * assigned either of them.
 */
#include "data/card_data.h"

#include "core/notification_center.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "data/record_kinds.h"

namespace {

Json builtIn() { return {{"today_stage", 0}}; }

}  // namespace

Json CardData::Info = builtIn();

CardData::CardData() : BFormat("CardData") {
    Notificationcenter::getInstance().addObjToList(this, "KRQ_OPEN", EventID::KRQ_OPEN);
}

Handlers<CardData> CardData::handlers() { return {{"KRQ_OPEN", &CardData::KRQ_OPEN}}; }

void CardData::KRQ_OPEN(bool flag) {
    UtilsLog::log("KRQ_OPEN::" + numbers::plain(flag));
    isKRQ_OPEN = flag;
    // Goes out after the assignment, so that a listener which reads the flag sees the new value.
    Notificationcenter::getInstance().onNotification(EventID::FRESH_FLAG);
}

void CardData::updateFlag(bool flag) {
    isFlag = flag;
    Notificationcenter::getInstance().onNotification(EventID::FRESH_FLAG);
}

Json CardData::getInfo() { return Info; }

// The flags live outside `Info`, so loading a record leaves them alone.
void CardData::toInfo(const Json& data) { records::merge(Info, builtIn(), data); }
