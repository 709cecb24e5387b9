/*
 * Builds the lists of doors through which the fuzzer sends texts into the running game: frames
 * from the server, stored values, records from the phone and messages from the plugin. Each door
 * pairs a sample with a function that first brings the game to where it takes such a text and then
 * hands the text over. Many samples are taken from the local server, the storage or the phone's
 * class at the time of the call, so the game must be logged in by then. The doors work on the
 * game's global state, and what one text changes is there for the next.
 */
#include "stress/doors.h"

#include "core/basic.h"
#include "core/codec/compression.h"
#include "core/game_config.h"
#include "core/global.h"
#include "core/local_save.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "data/redeem/redeem_dialogs.h"
#include "data/redeem_award.h"
#include "engine/platform/java.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "locale/word.h"
#include "native/native_interface.h"
#include "net/network_ctrl.h"
#include "net/network_socket.h"
#include "net/protocol_code.h"
#include "net/server_logic.h"
#include "server/local_server.h"
#include "shell/head_bar.h"

namespace stress {
namespace {

using Text = const std::string&;
namespace preferences = engine::preferences;
using codec::dumpJson;

constexpr const char* documentKey = "LocalData";

/// Balances are taken from outside only while there are none.
void forgetBalances() { RedeemAward::reset(); }

// Server frames

void receiveText(Text text) { NetWorkSocket::Instance().OnMessageRecv(text); }
void receiveBytes(Text bytes) { NetWorkSocket::Instance().OnBinaryRecv(bytes); }
// Compresses first and scrambles second. A text that is changed before it is packed gets through
// the unpacking to the handlers behind it, while changed packed bytes try the unpacking itself.
std::string packed(Text text) { return codec::scramble(codec::compress(text), Basic::appSecret); }
void receivePacked(Text text) { receiveBytes(packed(text)); }
std::string frameOf(const Json& body) { return dumpJson({{"status", "200"}, {"body", body}}); }

// Puts the settings into one object, so that a single door reaches them all. The tables share one
// row, and the values from OtherData are those that the game holds now.
Json everySetting() {
    const Json table = Json::parse(R"([{"balance": 1000000, "pay": [10, 20]}])");
    return {{"GemBase", table},
            {"GemPayNew", table},
            {"GemPay2", table},
            {"CoinPay", table},
            {"JigsawPay", table},
            {"Record", Json::parse(R"([{"score": 1000000, "value": [100, 8]}])")},
            {"link", "x"},
            {"SIGN_CONFIG", 1},
            {"sign", OtherData::SIGN_CONFIG},
            {"Rating_Config", OtherData::Rating_Config},
            {"contract", OtherData::contract},
            {"BottleGift", OtherData::BottleGift}};
}

/// The game takes the settings and the records from the first login of a run only, so they have doors of their own.
void takeSettings(Text text) { LocalData::Instance().saveGameSetting({{"hash", "1"}, {"zip", codec::packText(text)}}); }

void takeRecords(Text text) {
    // Must come before the load, or balances left by the last text would keep those in this one
    // from being taken.
    forgetBalances();
    LocalData::Instance().loadDataFromServer({{documentKey, text}});
}

// An answer needs an order that waits for it, so this opens the redeem view for the card and sends
// an order first. The text is taken by value because it is changed below.
void answerAnOrder(const Json& card, std::string text) {
    GameData::Info["userName"] = "Vega";
    Global::HeadCtr->OpenRedeemView(card);
    RedeemPanelView::instance->redeemGame();
    // The order has just been given its number, so the sample cannot know it and holds SEQ
    // instead. With seq at 7, "seq":"SEQ" becomes "seq":"7". Only the first SEQ is replaced, and a
    // text that has lost it goes in as it is.
    if (const std::size_t at = text.find("SEQ"); at != text.npos) {
        text.replace(at, 3, std::to_string(NetWorkCtrl::Instance().seq));
    }
    receivePacked(text);
}

std::vector<Door> serverDoors(server::GameServer& server) {
    // Asks the server directly, without the network. SEQ goes in as the request's number for
    // answerAnOrder to replace. The lambda holds the server by reference and is used only while
    // the list is built.
    const auto answer = [&](const char* type, const Json& data = Json::object()) {
        return server.serve(OtherData::getUid(), {{"type", type}, {"seq", "SEQ"}, {"data", data}});
    };
    const Json card = answer("C2S_202202_duihuan_list")["data"]["props"][1]["cards"][0];
    Json wish = card;
    wish.update({{"balance", 1e6}, {"account", "Vega"}});
    const std::string order = frameOf(answer("C2S_202202_duihuan", wish));
    Json list = answer("C2S_202202_duihuan_list");
    // Cuts the list down to its second entry, taken twice, so the sample is short and holds a
    // duplicate.
    list["data"]["props"] = {list["data"]["props"][1], list["data"]["props"][1]};
    const std::string login = frameOf(server.logIn("device", ProtocolCode::C2S_reg_login));
    const auto answerTheList = [](Text text) {
        // The panel is opened before the answer comes, so that there is a list to fill.
        Global::HeadCtr->openCashListPanel();
        receivePacked(text);
    };
    // An input picks its door by its place in this list, so a door put in between or moved changes
    // what every kept input behind it does. The login stands here twice, once as packed bytes and
    // once as text that is packed after it was changed.
    return {
        {"HO#1798243200000", receiveText},
        {"offline#pause@30", receiveText},
        {"RO#1", receiveText},
        {packed(login), receiveBytes},
        {login, receivePacked},
        {R"({"status":200,"body":{"type":"S2C_reg_login","seq":"1","err":"RELOGIN MUST DELAY","data":{"must_delay":3}}})",
         receiveText},
        {frameOf(answer("C2S_202202_game_list")), receivePacked},
        {frameOf(answer("C2S_unknown")), receivePacked},
        {frameOf(list), answerTheList},
        {order, std::bind_front(answerAnOrder, card)},
        {dumpJson(everySetting()), takeSettings},
        {dumpJson({{"onlineConfig", GameConfig::onlineConfig}, {"GameCreditBig", 150}}), takeSettings},
        {LocalSave::get().getItem(documentKey), takeRecords},
    };
}

// Stored values

void reloadRecords() {
    forgetBalances();
    // The old value is overwritten before the reading below, so it cannot pass for a stored one.
    OtherData::lastShowReward = -1;
    LocalData::Instance().loadDataFromLocal();
    OtherData::GetLastShowReward();
}

// Each door writes the text under one key, or under a few, and then makes the game read its
// records again, since a stored value does nothing until it is read.
std::vector<Door> storedDoors() {
    std::vector<Door> doors;
    // The store function is copied into the door, because the doors outlive this call. Its keys
    // are pointers to literals, which last as long as the program.
    const auto add = [&](Text sample, auto store) {
        doors.push_back({sample, [store](Text text) {
                             store(text);
                             reloadRecords();
                         }});
    };
    for (const char* key : {documentKey, "uid", "aid", "lastShowReward", "total_ask", "total_fail", "total_isfail"}) {
        add(LocalSave::get().getItem(key), [key](Text text) { LocalSave::get().setItem(key, text); });
    }
    // LocalData and uid appear in both loops: the local save and the preferences are written
    // through separate calls, and each copy gets a door.
    for (const char* key : {documentKey, "uid", "UNLOCK_DATA", "SelectedSkin"}) {
        add(preferences::getString(key), [key](Text text) { preferences::setString(key, text); });
    }
    for (const char* key : {"CompletedLevel", "BEST_SCORE", "TOTAL_GAME_COUNT", "USE_SKIN_ID", "Coins", "isNoAdNum",
                            "Rating_NEXT_MIN_COUNT", "phone.revenueToday", "phone.revenueRest"}) {
        // A text that does not begin with a number gives 0. The cast keeps the low 32 bits, so
        // "4294967297" is stored as 1.
        add("1", [key](Text text) { preferences::setInt(key, int(std::atoll(text.c_str()))); });
    }
    add("1.5", [](Text text) {
        // One text goes under three cards at once. strtof also takes "inf" and "nan", so the game
        // meets those as balances too.
        for (const int card : {1010000, 1020006, 1020007})
            preferences::setFloat(std::to_string(card), std::strtof(text.c_str(), nullptr));
    });
    return doors;
}

// Native records

constexpr const char* appClass = "com.tarnwick.UAction";

/// The phone's side gives the answer only while the game reads its records. No frame runs meanwhile, so the game never
/// connects to a host that the fuzzer made up.
void readRecords(const engine::java::Class& real, std::string_view changed, Text answer) {
    // Holds its own copy of the real class, to which the replacement below passes every method but
    // the changed one.
    const auto invoke = std::bind_front(&engine::java::Class::invoke, real);
    engine::java::defineClass(appClass, [=](std::string_view method, const engine::java::Arguments& arguments) {
        return method == changed ? engine::java::Value(answer) : invoke(method, arguments);
    });
    // Every step has a guard of its own, so one that raises keeps neither the next from running
    // nor the real class from being put back. Basic::init runs for each record; the language and
    // the developer panel only for the record that they show.
    engine::guarded(Basic::init);
    if (changed == "getDevice") engine::guarded(Word::updateLaguage);
    if (changed == "fbst") engine::guarded([] { Global::HeadCtr->openGMNodePanel(); });
    engine::guarded([] {
        // Without a socket there is nothing to connect, so the login is left out as well.
        if (!NetWorkSocket::Instance().socket) return;
        NetWorkCtrl::ConnectServer(true);
        ServerLogic::Instance().C2S_reg_login();
    });
    // Puts the real answers back before any frame runs, or the changed record would stay in force
    // for later inputs.
    engine::java::defineClass(appClass, invoke);
}

// Gives two doors for each record: the first sends the encoded text as it is, the second encodes a
// plain text on the way in, so that changes reach what lies behind the decoding. The real class is
// fetched once, before any door replaces it.
std::vector<Door> nativeDoors() {
    const engine::java::Class real(appClass);
    std::vector<Door> doors;
    for (const char* method : {"loadData", "getDevice", "fbst"}) {
        const auto sample = real.call<std::string>(method);
        doors.push_back({sample, [=](Text text) { readRecords(real, method, text); }});
        doors.push_back({codec::decodeNativeText(sample).text,
                         [=](Text text) { readRecords(real, method, codec::encodeNativeText(text)); }});
    }
    return doors;
}

// Plugin messages

std::vector<Door> pluginDoors() {
    const std::string order =
        R"({"id":1,"conf_id":2,"currency":"USD","amount":1.5,"create_time":"1","state":"a","type":"b","code":"c"})";
    // Groups the methods that take the same shape of text. They share a sample, but each becomes a
    // door of its own below.
    const std::pair<std::vector<const char*>, std::string> messages[] = {
        {{"onPluginInitSuccess", "onPluginInitFailed", "onInviteCode", "onBannerShow", "onBannerClicked",
          "onBannerClose", "onInterstitialAdShow", "onInterstitialAdClicked", "onInterstitialAdClose",
          "onRewardedVideoAdPlayStart", "onRewardedVideoAdPlayClicked", "onReward", "onRewardedVideoAdClosed", "onLtv"},
         "game"},
        {{"onStuffTurnChanged"}, "true"},
        {{"onBillingIapItemDetails", "onBillingIapUnconsumedItemUpdated", "onBillingSubscribeItemDetails",
          "onBillingSubscribeUpdated"},
         R"([{"id":"a","type":"b","price":"1","originalPrice":"2","orderId":"c","expireTime":5}])"},
        {{"onPMaxConfig"},
         R"([{"id":1,"form":[{"field":"a","name":"b","comment":"c"}],"condition":{"video":1,"online_time":2}}])"},
        {{"onOrderPush"}, order},
        {{"onOrderHistory"}, "[" + order + "]"},
        {{"onOrderCreateStatus"}, R"({"status":0,"type":"a","conf_id":1,"err":""})"},
        {{"onAdRevenue"}, R"({"type":"video","revenue":0.01})"},
    };
    const auto send = [](const char* method, Text text) {
        engine::java::sendMessage("TalvexCallbackManager", method, text);
    };
    // Here the text is the method's name as well as its message, to try names that nobody handles.
    // The name ends at the first zero byte, while the message keeps the whole text.
    std::vector<Door> doors{{"onNothing", [send](Text text) { send(text.c_str(), text); }}};
    for (const auto& [methods, sample] : messages) {
        for (const char* method : methods) doors.push_back({sample, std::bind_front(send, method)});
    }
    return doors;
}

}  // namespace

std::vector<Door> doorsOf(std::string_view source, app::Application& game) {
    if (source == "server") return serverDoors(game.localServer()->game);
    if (source == "stored") return storedDoors();
    if (source == "native") return nativeDoors();
    if (source == "plugin") return pluginDoors();
    // An unknown name raises rather than giving an empty list, with which the fuzzer would turn
    // every input away.
    throw std::invalid_argument("COMETPOP_FUZZ must be server, stored, native or plugin");
}

}  // namespace stress
