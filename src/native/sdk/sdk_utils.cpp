/*
 * Answers questions about subscriptions and payout configurations from what the dispatcher holds,
 * and sends payout requests to the SDK without waiting for a reply.
 */
#include "native/sdk/sdk_utils.h"

namespace TalvexNS {

std::optional<BillingSubscriptionItem> TalvexBillingUtils::getSubsOrderByProductId(Text productId) const {
    std::optional<BillingSubscriptionItem> latest;
    for (const BillingSubscriptionItem& order : getSubscriptionOrderList()) {
        // With expiry times 100, 300 and 200 for one product, 300 is kept; on a tie the earlier
        // entry stays.
        if (order.id == productId && (!latest || order.expireTime > latest->expireTime)) latest = order;
    }
    return latest;
}

bool TalvexBillingUtils::subsIsSubscribed(Text productId) const {
    const auto order = getSubsOrderByProductId(productId);
    // The comparison is strict, so a subscription has ended at its exact expiry time. Without an
    // order the clock isn't asked.
    return order && sdk().serverTimeMillis() < order->expireTime;
}

std::int64_t TalvexBillingUtils::subsExpireTime(Text productId) const {
    const auto order = getSubsOrderByProductId(productId);
    return order ? order->expireTime : -1;
}

void TalvexPMaxUtils::getAllConfig(const std::vector<int>& ids) {
    sdk().pMaxGetConfig(ids);
    // Stored after the request, so if that throws, the former ids remain. An empty list clears
    // them.
    cashConfigIds = ids;
}

std::optional<PMaxConfigItem> TalvexPMaxUtils::getPMaxConfigById(int id) {
    // The map is keyed by text, so id 12 is looked up as "12".
    const auto found = getPMaxAllConfig().find(std::to_string(id));
    if (found != getPMaxAllConfig().end()) return found->second;
    if (!cashConfigIds.empty()) sdk().pMaxGetConfig(cashConfigIds);
    return std::nullopt;
}

std::optional<PMaxConfigCondition> TalvexPMaxUtils::getPMaxCondition(int id) {
    const auto config = getPMaxConfigById(id);
    return config ? config->condition : std::nullopt;
}

void TalvexPMaxUtils::getPMaxHistory() { sdk().orderHistory(codec::dumpJson(PMaxHistoryQueryCondition{.all = 1})); }

void TalvexPMaxUtils::getPMaxHistoryByType(Text type) {
    sdk().orderHistory(codec::dumpJson(PMaxHistoryQueryCondition{.type = type}));
}

void TalvexPMaxUtils::updateOrderListState(const std::vector<PMaxUpdateStatus>& orders) {
    if (!orders.empty()) sdk().updateOrderState(codec::dumpJson(orders));
}

}  // namespace TalvexNS
