#include "net/protocol_code.h"

#include "core/utils_log.h"
#include "engine/platform/random.h"

namespace {

Json message(const char* type, const char* fields = "{}") { return {{"type", type}, {"data", Json::parse(fields)}}; }

constexpr const char* adEvent =
    R"({"sdk": "", "type": "", "event": "impression", "from": "", "otype": "pp,ama'", "requestCnt": 1, "cuttime": 0})";

}  // namespace

Json ProtocolCode::C2S_reg_login = Json::object();
Json ProtocolCode::C2S_preference = message("C2S_preference", R"({"key": "", "value": null, "safe": true})");
Json ProtocolCode::C2S_update_credit =
    message("C2S_update_credit", R"({"change": 1, "from": "", "detail": "", "conf_pos": null})");
Json ProtocolCode::C2S_info = message("C2S_info", R"({"fields": []})");
Json ProtocolCode::C2S_ad202103_event = message("C2S_ad202103_event", adEvent);
Json ProtocolCode::C2S_duihuan_202103_list = message("C2S_duihuan_202103_list", R"({"country": "", "otype": ""})");
Json ProtocolCode::C2S_duihuan_history = message("C2S_duihuan_history", R"({"redeem_type": "", "ver": 1})");
Json ProtocolCode::C2S_duihuan_202103 =
    message("C2S_duihuan_202103", R"({"id": 0, "email": "", "otype": "pp", "card": 0})");
Json ProtocolCode::C2S_duihuan_202103_his =
    message("C2S_duihuan_202103_his", R"({"redeem_type": "", "ver": 1, "otype": "pp"})");
Json ProtocolCode::C2S_credit202107_list = message("C2S_credit202107_list");
Json ProtocolCode::C2S_credit202107 = message("C2S_credit202107", R"({"id": 0, "type": 7, "redeem_email": ""})");
Json ProtocolCode::C2S_credit202107_his = message("C2S_credit202107_his");
Json ProtocolCode::C2S_202202_game_list = message("C2S_202202_game_list");
Json ProtocolCode::C2S_202202_duihuan_list = message("C2S_202202_duihuan_list");
Json ProtocolCode::C2S_202202_duihuan =
    message("C2S_202202_duihuan", R"({"id": 0, "currency": "", "balance": 100, "type": 101, "account": ""})");
Json ProtocolCode::C2S_202202_duihuan_his = message("C2S_202202_duihuan_his");
Json ProtocolCode::C2S_ad202202_event = message("C2S_ad202202_event", adEvent);
Json ProtocolCode::C2S_ac_his = message("C2S_ac_his", R"({"account": "ac1"})");

void ProtocolCode::Init() {
    UtilsLog::log("ProtocolCode初始化");
    C2S_reg_login = build_Reg_login();
}

Json ProtocolCode::build_Reg_login() {
    Json login = message("C2S_reg_login", R"({
        "pg": "", "ver_code": 999, "info": "", "network_config": [""], "relogin": false, "game_settings": true,
        "game_settings_info": {"hash": "", "zip": true}, "os": "browser"
    })");
    login["seq"] = std::to_string(randomSeq());
    return login;
}

int ProtocolCode::randomSeq() { return engine::chance().below(lowestSeq, 1000000); }
