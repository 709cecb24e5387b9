#include "native/sdk/callback_manager.h"

#include <optional>

#include <fmt/format.h>

#include "core/string_utility.h"
#include "engine/platform/log.h"
#include "native/sdk/talvex_sdk.h"

namespace TalvexNS {
namespace {

using Client = TalvexClientListener;

constexpr int initFailedCode = 100;

void logMessage(std::string_view message, std::string_view text = {}) {
    engine::log::info(fmt::format("{} {}...{}", TalvexCallbackManager::TAG, message, text));
}

/// Nothing when the text is no such record; `problem` then says why.
template <class Record>
std::optional<Record> parse(Text text, std::string* problem = nullptr) {
    try {
        return codec::parseJson(text).get<Record>();
    } catch (const std::exception& error) {
        if (problem) *problem = error.what();
        return std::nullopt;
    }
}

/// Hands a value to the client listener, or marks it for the one to come.
template <class Parameter, class Value>
void tellClient(void (Client::*operation)(Parameter), const Value& value, bool& isOwed) {
    const auto listener = TalvexCallbackManager::TalvexClientListener;
    if (listener) (*listener.*operation)(value);
    isOwed = !listener;
}

template <class List>
void takeBillingList(std::string_view message, Text text, List& kept, bool& isOwed,
                     void (Client::*operation)(const List&)) {
    logMessage(message);
    std::string problem;
    if (auto list = parse<List>(text, &problem)) {
        kept = std::move(*list);
        tellClient(operation, kept, isOwed);
    } else {
        engine::log::info(fmt::format("{} {} Deserialize error {}", TalvexCallbackManager::TAG, message, problem));
    }
}

template <class Listener, class Record>
void passRecord(std::string_view message, Text text, std::shared_ptr<Listener> listener,
                void (Listener::*operation)(const Record&)) {
    logMessage(message);
    const auto record = parse<Record>(text);
    if (record && listener) (*listener.*operation)(*record);
}

}  // namespace

TalvexCallbackManager TalvexCallbackManager::instance;

void TalvexCallbackManager::setTalvexClientListener(std::shared_ptr<Client> listener) {
    TalvexClientListener = listener;
    if (!listener) return;
    const ClientData& data = clientData;
    if (data.needCallStuffTurn) listener->onStuffTurnChanged(data.stuffTurn);
    if (data.needCallInviteCode) listener->onInviteCode(data.inviteCode);
    if (data.iapItemDetailsListNeedInitCall) listener->onBillingIapItemDetails(data.iapItemDetailsList);
    if (data.iapUnconsumedIapItemsNeedInitCall) listener->onBillingIapUnconsumedItemUpdated(data.iapUnconsumedIapItems);
    if (data.subItemDetailsListNeedInitCall) listener->onBillingSubscribeItemDetails(data.subItemDetailsList);
    if (data.subSubscriptionItemsNeedInitCall) listener->onBillingSubscribeUpdated(data.subSubscriptionItems);
}

void TalvexCallbackManager::setTalvexLtvListener(std::shared_ptr<TalvexNS::TalvexLtvListener> listener) {
    TalvexLtvListener = listener;
    if (listener && clientData.ltvDataNeedInitCall) listener->onLtv(clientData.ltvData);
}

void TalvexCallbackManager::setTalvexPMaxListener(std::shared_ptr<TalvexNS::TalvexPMaxListener> listener) {
    TalvexPMaxListener = std::move(listener);
}

void TalvexCallbackManager::setTalvexRevenueListener(std::shared_ptr<TalvexNS::TalvexRevenueListener> listener) {
    TalvexRevenueListener = std::move(listener);
}

void TalvexCallbackManager::onPluginInitSuccess(Text text) {
    logMessage(__func__, text);
    if (InitSuccessResultDelegate) InitSuccessResultDelegate({});
}

void TalvexCallbackManager::onPluginInitFailed(Text text) {
    logMessage(__func__, text);
    if (InitFailedResultDelegate) InitFailedResultDelegate({initFailedCode, text});
}

void TalvexCallbackManager::onStuffTurnChanged(Text text) {
    logMessage(__func__, text);
    const bool isOn = StringUtility::ToUpper(text) == "TRUE";
    clientData.stuffTurn = isOn;
    tellClient(&Client::onStuffTurnChanged, isOn, clientData.needCallStuffTurn);
    TalvexSDK::getInstance().logEventStatus("stuff_turn_on", isOn ? "1" : "0", true);
}

void TalvexCallbackManager::onInviteCode(Text text) {
    logMessage(__func__, text);
    clientData.inviteCode = text;
    tellClient(&Client::onInviteCode, text, clientData.needCallInviteCode);
}

void TalvexCallbackManager::onBannerShow(Text entry) {
    logMessage(__func__, entry);
    if (TalvexBannerAdListener) TalvexBannerAdListener->onBannerShow(entry);
}

void TalvexCallbackManager::onBannerClicked(Text entry) {
    logMessage(__func__, entry);
    if (TalvexBannerAdListener) TalvexBannerAdListener->onBannerClicked(entry);
}

void TalvexCallbackManager::onBannerClose(Text entry) {
    logMessage(__func__, entry);
    if (TalvexBannerAdListener) TalvexBannerAdListener->onBannerClose(entry);
}

void TalvexCallbackManager::onInterstitialAdShow(Text entry) {
    logMessage(__func__, entry);
    if (TalvexInterstitialAdListener) TalvexInterstitialAdListener->onInterstitialAdShow(entry);
}

void TalvexCallbackManager::onInterstitialAdClicked(Text entry) {
    logMessage(__func__, entry);
    if (TalvexInterstitialAdListener) TalvexInterstitialAdListener->onInterstitialAdClicked(entry);
}

void TalvexCallbackManager::onInterstitialAdClose(Text entry) {
    logMessage(__func__, entry);
    if (TalvexInterstitialAdListener) TalvexInterstitialAdListener->onInterstitialAdClose(entry);
}

void TalvexCallbackManager::onRewardedVideoAdPlayStart(Text entry) {
    logMessage(__func__, entry);
    if (TalvexRewardedVideoAdListener) TalvexRewardedVideoAdListener->onRewardedVideoAdPlayStart(entry);
}

void TalvexCallbackManager::onRewardedVideoAdPlayClicked(Text entry) {
    logMessage(__func__, entry);
    if (TalvexRewardedVideoAdListener) TalvexRewardedVideoAdListener->onRewardedVideoAdPlayClicked(entry);
}

void TalvexCallbackManager::onReward(Text entry) {
    logMessage(__func__, entry);
    if (TalvexRewardedVideoAdListener) TalvexRewardedVideoAdListener->onReward(entry);
}

void TalvexCallbackManager::onRewardedVideoAdClosed(Text entry) {
    logMessage(__func__, entry);
    if (TalvexRewardedVideoAdListener) TalvexRewardedVideoAdListener->onRewardedVideoAdClosed(entry);
}

void TalvexCallbackManager::onBillingIapItemDetails(Text text) {
    takeBillingList(__func__, text, clientData.iapItemDetailsList, clientData.iapItemDetailsListNeedInitCall,
                    &Client::onBillingIapItemDetails);
}

void TalvexCallbackManager::onBillingIapUnconsumedItemUpdated(Text text) {
    takeBillingList(__func__, text, clientData.iapUnconsumedIapItems, clientData.iapUnconsumedIapItemsNeedInitCall,
                    &Client::onBillingIapUnconsumedItemUpdated);
}

void TalvexCallbackManager::onBillingSubscribeItemDetails(Text text) {
    takeBillingList(__func__, text, clientData.subItemDetailsList, clientData.subItemDetailsListNeedInitCall,
                    &Client::onBillingSubscribeItemDetails);
}

void TalvexCallbackManager::onBillingSubscribeUpdated(Text text) {
    takeBillingList(__func__, text, clientData.subSubscriptionItems, clientData.subSubscriptionItemsNeedInitCall,
                    &Client::onBillingSubscribeUpdated);
}

void TalvexCallbackManager::onPMaxConfig(Text text) {
    logMessage(__func__);
    const auto configs = parse<std::vector<PMaxConfigItem>>(text);
    if (!configs) return;
    for (const PMaxConfigItem& config : *configs) clientData.pMaxConfigItems[std::to_string(config.id)] = config;
}

void TalvexCallbackManager::onOrderPush(Text text) {
    passRecord(__func__, text, TalvexPMaxListener, &TalvexNS::TalvexPMaxListener::onPMaxPush);
}

void TalvexCallbackManager::onOrderHistory(Text text) {
    passRecord(__func__, text, TalvexPMaxListener, &TalvexNS::TalvexPMaxListener::onPMaxHistory);
}

void TalvexCallbackManager::onOrderCreateStatus(Text text) {
    passRecord(__func__, text, TalvexPMaxListener, &TalvexNS::TalvexPMaxListener::onCreateStatus);
}

void TalvexCallbackManager::onLtv(Text text) {
    logMessage(__func__);
    clientData.ltvData = text;
    clientData.ltvDataNeedInitCall = !TalvexLtvListener;
    try {
        if (TalvexLtvListener) TalvexLtvListener->onLtv(text);
    } catch (const std::exception&) {
        // The figure only feeds statistics, so a listener that fails on it is not worth an error report.
    }
}

void TalvexCallbackManager::onAdRevenue(Text text) {
    passRecord(__func__, text, TalvexRevenueListener, &TalvexNS::TalvexRevenueListener::onAdRevenue);
}

}  // namespace TalvexNS
