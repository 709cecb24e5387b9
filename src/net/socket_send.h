#pragma once

#include <cstdint>
#include <string>

#include "core/codec/json.h"
#include "net/network_ctrl.h"

/// One sender for each message. A message is kept until it is answered, also across drops; its answer is posted on the
/// event centre under the answer's type, with the body as the one value.
class SocketSend {
public:
    static NetWorkCtrl::Sent C2S_preference(const std::string& key, const std::string& value, bool safe);

    /// Reports an interstitial.
    static void C2S_ad202103_event(const std::string& type, const std::string& otype, int requestCnt);
    /// Reports `requestCnt` rewarded videos; `cuttime` asks to shorten the orders' waits by that many seconds.
    static void C2S_ad202202_event_cuttime(int requestCnt, std::int64_t cuttime);

    /// Answered by "S2C_202202game_list".
    static void C2S_202202_game_list();
    /// Asks for the reward cards and the orders. The country is not sent.
    static void C2S_202202_duihuan_list(const std::string& country);
    /// Places an order; `keepFirst` may keep it on the device before it goes out.
    static NetWorkCtrl::Sent C2S_202202_duihuan(std::int64_t id, int type, double balance, const std::string& currency,
                                                const std::string& email, const NetWorkCtrl::Keeper& keepFirst = {});

    // Messages that the server knows and no screen sends.
    static void C2S_202202_duihuan_his();
    static void C2S_info(const Json& fields);
    static void C2S_update_credit(int change, const std::string& from);
    static void C2S_duihuan_history(const std::string& type, int ver);
    static void C2S_duihuan_202103_list(const std::string& country, const std::string& type, int ver);
    static void C2S_duihuan_202103(int id, const std::string& email, const std::string& phone,
                                   const std::string& redeem_type, int ver);
    static void C2S_duihuan_202103_his(const std::string& type, int ver);
    static void C2S_credit202107_list();
    static void C2S_credit202107(int id, int type, const std::string& email);
    static void C2S_credit202107_his();
    static void C2S_ad202103_event_cuttime(int requestCnt, std::int64_t cuttime);
    static void C2S_ac_his(const std::string& account);
};
