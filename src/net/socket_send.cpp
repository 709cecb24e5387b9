/*
 * Turns calls from the game into gateway messages: every sender names a ProtocolCode message and
 * its fields, and the local send() merges them and passes the result to NetWorkCtrl. Nothing is
 * checked here, so the keys and value types written in a sender are exactly what goes out. Most
 * senders drop the Sent result; C2S_preference and C2S_202202_duihuan give it back to their
 * caller.
 */
#include "net/socket_send.h"

#include "core/string_utility.h"
#include "core/values.h"
#include "data/redeem_award.h"
#include "net/kept_reports.h"
#include "net/network_ctrl.h"
#include "net/protocol_code.h"

namespace {

// The message is taken by reference, so the fields are merged into the ProtocolCode object itself.
// update() replaces the keys it is given and leaves others as they were, so a sender should give
// all the keys whose values can change from one call to the next.
NetWorkCtrl::Sent send(Json& message, const Json& fields = Json::object(), const NetWorkCtrl::Keeper& keepFirst = {}) {
    message["data"].update(fields);
    return NetWorkCtrl::SendWebSocketRequest(message, keepFirst);
}

// Both video reports share this shape; they differ in the message code and in whether a keeper
// goes with them.
Json videoReport(int requestCnt, std::int64_t cuttime) {
    return {{"sdk", "tp"}, {"type", "video"}, {"cuttime", cuttime}, {"requestCnt", requestCnt}};
}

}  // namespace

NetWorkCtrl::Sent SocketSend::C2S_preference(const std::string& key, const std::string& value, bool safe) {
    return send(ProtocolCode::C2S_preference, {{"key", key}, {"value", value}, {"safe", safe}});
}

void SocketSend::C2S_ad202103_event(const std::string& type, const std::string& otype, int requestCnt) {
    send(ProtocolCode::C2S_ad202103_event,
         {{"sdk", "tp"}, {"type", type}, {"otype", otype}, {"requestCnt", requestCnt}});
}

void SocketSend::C2S_ad202202_event_cuttime(int requestCnt, std::int64_t cuttime) {
    // The report goes through KeptReports::keep, which C2S_ad202103_event_cuttime does without.
    send(ProtocolCode::C2S_ad202202_event, videoReport(requestCnt, cuttime), KeptReports::keep);
}

void SocketSend::C2S_202202_game_list() { send(ProtocolCode::C2S_202202_game_list); }

void SocketSend::C2S_202202_duihuan_list(const std::string&) { send(ProtocolCode::C2S_202202_duihuan_list); }

NetWorkCtrl::Sent SocketSend::C2S_202202_duihuan(std::int64_t id, int type, double balance, const std::string& currency,
                                                 const std::string& email, const NetWorkCtrl::Keeper& keepFirst) {
    // The address travels as "account" here, while C2S_credit202107 calls it "redeem_email" and
    // C2S_duihuan_202103 "email".
    return send(ProtocolCode::C2S_202202_duihuan,
                {{"id", id}, {"currency", currency}, {"balance", balance}, {"type", type}, {"account", email}},
                keepFirst);
}

void SocketSend::C2S_202202_duihuan_his() { send(ProtocolCode::C2S_202202_duihuan_his); }

void SocketSend::C2S_info(const Json& fields) { send(ProtocolCode::C2S_info, {{"fields", fields}}); }

void SocketSend::C2S_update_credit(int change, const std::string& from) {
    // Spaces are replaced in the position alone: from "daily bonus" the message gets the position
    // ["credit", "daily_bonus"], while "from" keeps its space.
    const Json position = Json::array({"credit", StringUtility::ReplaceAll(from, " ", "_")});
    send(ProtocolCode::C2S_update_credit, {{"change", change}, {"from", from}, {"detail", ""}, {"conf_pos", position}});
}

void SocketSend::C2S_duihuan_history(const std::string& type, int ver) {
    send(ProtocolCode::C2S_duihuan_history, {{"redeem_type", type}, {"ver", ver}});
}

void SocketSend::C2S_duihuan_202103_list(const std::string& country, const std::string&, int) {
    send(ProtocolCode::C2S_duihuan_202103_list, {{"country", country}, {"otype", "pp"}});
}

void SocketSend::C2S_duihuan_202103(int id, const std::string& email, const std::string&, const std::string&, int) {
    // The card is read from RedeemAward::Info at the moment of sending, so that record has to be
    // filled before the call. The unnamed parameters are not sent.
    const std::string card = values::toText(values::member(RedeemAward::Info, "cardCoin"));
    send(ProtocolCode::C2S_duihuan_202103, {{"id", id}, {"email", email}, {"card", card}});
}

void SocketSend::C2S_duihuan_202103_his(const std::string& type, int ver) {
    send(ProtocolCode::C2S_duihuan_202103_his, {{"redeem_type", type}, {"ver", ver}});
}

void SocketSend::C2S_credit202107_list() { send(ProtocolCode::C2S_credit202107_list); }

void SocketSend::C2S_credit202107(int id, int type, const std::string& email) {
    send(ProtocolCode::C2S_credit202107, {{"id", id}, {"type", type}, {"redeem_email", email}});
}

void SocketSend::C2S_credit202107_his() { send(ProtocolCode::C2S_credit202107_his); }

void SocketSend::C2S_ad202103_event_cuttime(int requestCnt, std::int64_t cuttime) {
    send(ProtocolCode::C2S_ad202103_event, videoReport(requestCnt, cuttime));
}

void SocketSend::C2S_ac_his(const std::string& account) { send(ProtocolCode::C2S_ac_his, {{"account", account}}); }
