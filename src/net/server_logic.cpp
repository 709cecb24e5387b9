#include "net/server_logic.h"

#include <utility>

#include <fmt/format.h>

#include "core/basic.h"
#include "core/global.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "locale/word.h"
#include "native/andrio.h"
#include "net/login_answer.h"
#include "net/network_ctrl.h"
#include "net/network_socket.h"
#include "net/protocol_code.h"

namespace {

constexpr std::pair<const char*, const char*> subscriptions[] = {
    {"C2S_reigster", EventID::EVENT_SOCKET_CONNECT},
    {"C2S_reigster_success", EventID::EVENT_READY},
    {"on_S2C_reg_login", EventID::S2C_reg_login},
};

std::string installId() {
    std::string id = LocalSave::get().getItem("aid");
    if (id.empty()) LocalSave::get().setItem("aid", id = Utils::GetRandomString(12));
    return id;
}

/// Stands in where the phone's side tells nothing about the device.
Json fallbackDevice() {
    return {
        {"pg_ver", Basic::VERSION},
        {"uid", OtherData::getUid()},
        {"aid", installId()},
        {"tz", "GMT+08:00"},
        {"mrf", "Tencent"},
        {"model", "virtual machine 2"},
        {"os_ver", "4.4.2"},
        {"root", 0},
        {"network_config", Json::array()},
        {"resolution", "576,1024"},
        {"imsi", ""},
        {"sdk_ver", 19},
        {"lang", "zh_CN"},
        {"network", "WIFI"},
        {"pg_sha", ""},
        {"pg_t", 0},
        {"pg_md5", ""},
        {"installOrganic", 0},
        {"country", "TH"},
    };
}

void reportRewardMode() {
    const bool isOn = Global::showAward();
    if (isOn && OtherData::is24HoursNew()) Andrio::UmengOnEvemt("ALL_hasBonus_New", "1");
    Andrio::UmengOnEvemt("ALL_hasBonus_ALL", isOn ? "1" : "0");
}

void retryRefusedLogin(const std::string& error) {
    NetWorkSocket::Instance().onIOError();
    if (Global::MainCtr) Global::Toast(error.empty() ? Word::Common["NoNet"] : error);
}

}  // namespace

ServerLogic& ServerLogic::Instance() {
    static ServerLogic instance;
    return instance;
}

Handlers<ServerLogic> ServerLogic::handlers() {
    return {
        {"C2S_reigster", &ServerLogic::C2S_reigster},
        {"C2S_reigster_success", &ServerLogic::C2S_reigster_success},
        {"on_S2C_reg_login", &ServerLogic::on_S2C_reg_login},
    };
}

void ServerLogic::beginLogin(LoginCallback callback, Target target) {
    Instance().loginCallback = std::move(callback);
    Instance().loginTarget = std::move(target);
    NetWorkCtrl::ConnectServer(false);
}

void ServerLogic::addCommonListenser() {
    for (const auto& [method, event] : subscriptions)
        Notificationcenter::getInstance().addObjToList(this, method, event);
}

void ServerLogic::removeCommonListenser() {
    for (const auto& [method, event] : subscriptions) {
        Notificationcenter::getInstance().removeObjFormList(this, method, event);
    }
}

void ServerLogic::C2S_reigster() {
    NetWorkCtrl::SendTextWebSocketRequest(fmt::format("RG#{0}@{1}#N#{1}", NetWorkCtrl::deviceTag(), Basic::appKey));
}

void ServerLogic::C2S_reigster_success() {
    ProtocolCode::Init();
    C2S_reg_login();
}

void ServerLogic::C2S_reg_login() {
    Json device = Andrio::getSysInfo();
    UtilsLog::log("看看拿到的系统信息----1 ");
    UtilsLog::log(device);
    if (device.empty()) device = fallbackDevice();
    device["uid"] = OtherData::getUid();

    Json& data = ProtocolCode::C2S_reg_login["data"];
    data["pg"] = Basic::pg;
    data["info"] = std::move(device);
    data["game_settings_info"] = {{"hash", LocalData::Instance().getGameSettingHash()}, {"zip", true}};
    NetWorkCtrl::SendWebSocketRequest(ProtocolCode::C2S_reg_login);
}

void ServerLogic::on_S2C_reg_login(const Json& body) {
    using Verdict = LoginAnswer::Verdict;
    const LoginAnswer answer = LoginAnswer::read(body);
    if (answer.verdict == Verdict::Refused) return retryRefusedLogin(answer.error);
    if (answer.verdict == Verdict::Delay) {
        letInBeforeServerState();
        finishLogin(false);
        return NetWorkCtrl::offline(float(answer.mustDelay) + 1);
    }

    UtilsLog::log("登录返回" + codec::dumpJson(body));
    if (answer.verdict == Verdict::Update) {
        letInBeforeServerState();
        return finishLogin(true);
    }

    answer.storeAccount();
    if (!std::exchange(hasServerState_, true)) takeServerState(answer.settings, answer.preferences);
    // Every label hears of the country, and none of them may keep the player on the loading screen.
    engine::guarded([&] { OtherData::updateGMSwitch(answer.countryTable, answer.country); });
    if (!loginCallback) return;
    finishLogin(true);
    reportRewardMode();
}

void ServerLogic::finishLogin(bool succeeded) {
    const LoginCallback callback = std::exchange(loginCallback, nullptr);
    if (callback) engine::guarded([&] { callback(loginTarget, succeeded); });
}

/// Play goes on meanwhile, and what it moves is laid over the server's balances when they come, in this run or a later.
void ServerLogic::letInBeforeServerState() {
    if (loginCallback && !hasServerState_)
        engine::guarded([] { LocalData::Instance().noteBalancesBeforeServerRecords(); });
}

void ServerLogic::takeServerState(const Json& settings, const Json& preferences) {
    LocalData& records = LocalData::Instance();
    const bool hasHeldUploads = NetWorkCtrl::Instance().keepsAnUpload();
    records.saveGameSetting(settings);
    // A login answer without records is one that holds none.
    // An error on the way is logged and costs that step alone: the loading screen waits for the login to end.
    engine::guarded([&] { records.loadDataFromServer(preferences.is_null() ? Json::object() : preferences); });
    NetWorkCtrl::onServerRecordsTaken();
    // What the device saved and the server never took, in this run or before a kill, goes now.
    if (hasHeldUploads || records.isServerBehind()) engine::guarded([&] { records.saveDataToServer(); });
}
