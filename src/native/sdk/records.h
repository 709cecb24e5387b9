#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/codec/json.h"

/// What the SDK's messages and calls carry. Each field has its own name in JSON.
namespace TalvexNS {

struct InitSuccessResult {};

struct InitFailedResult {
    int code = 0;
    std::string message;
};

struct TalvexAd {
    std::string type;
    double revenue = 0;
};

struct BillingItemDetails {
    std::string id, type, price, originalPrice;
};

struct BillingIapUnconsumedItem {
    std::string id, orderId;
};

struct BillingSubscriptionItem {
    std::string id;
    std::int64_t expireTime = 0;  ///< Milliseconds since 1970.
};

struct PMaxConfigForm {
    std::string field, name, comment;
};

struct PMaxConfigCondition {
    int video = 0;
    std::int64_t online_time = 0;
};

struct PMaxConfigItem {
    int id = 0;
    std::vector<PMaxConfigForm> form;
    std::optional<PMaxConfigCondition> condition;
};

struct PMaxCreateStatus {
    int status = 0;
    std::string type;
    int conf_id = 0;
    std::string err;
};

struct PMaxHistoryItem {
    int id = 0, conf_id = 0;
    std::string currency;
    float amount = 0;
    std::string create_time, state, type, code;
};

struct PMaxHistoryQueryCondition {
    int id = 0;
    std::optional<std::string> type, statue;
    int config_id = 0;
    int all = 0;  ///< 1 asks for every order.
};

struct PMaxUpdateStatus {
    int id = 0;
    std::optional<std::string> type, state;
};

// For the JSON library. A field that is absent or null keeps its default; one that does not convert raises.
void from_json(const Json& json, TalvexAd& record);
void from_json(const Json& json, BillingItemDetails& record);
void from_json(const Json& json, BillingIapUnconsumedItem& record);
void from_json(const Json& json, BillingSubscriptionItem& record);
void from_json(const Json& json, PMaxConfigForm& record);
void from_json(const Json& json, PMaxConfigCondition& record);
void from_json(const Json& json, PMaxConfigItem& record);
void from_json(const Json& json, PMaxCreateStatus& record);
void from_json(const Json& json, PMaxHistoryItem& record);

void to_json(Json& json, const PMaxHistoryQueryCondition& record);
void to_json(Json& json, const PMaxUpdateStatus& record);

}  // namespace TalvexNS
