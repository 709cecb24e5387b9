/*
 * Holds a list of subscriptions and, on a post, calls those whose event text is equal to the
 * posted one. Each subscription names its method as text and points to its class's entry in
 * classes_, where the method is looked up at delivery, not when subscribing. The templates in the
 * class fill that entry once per type through describe and then pass the work to the untyped
 * functions here.
 */
#include "core/notification_center.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "core/string_utility.h"
#include "core/utils_log.h"

namespace {

using Subscription = Notificationcenter::Subscription;

// An unknown method name only prints a line, and the post goes on to the next subscriber. A wrong
// number of values throws before the handler runs: one with a single parameter, posted without
// data, ends the post.
void deliver(const Subscription& subscription, std::span<const Json> data) {
    const std::string& className = subscription.type->name;
    const NamedHandler* handler = subscription.type->find(subscription.method);
    if (!handler) {
        std::puts("有空的");
        return;
    }

    const std::string signature = fmt::format("{}({})", handler->name, handler->parameterCount > 0 ? "value" : "");
    UtilsLog::log(data.empty() ? fmt::format("NotificationCenter:methodNoData={} obj={} event:{}", signature, className,
                                             subscription.evt)
                               : fmt::format("NotificationCenter:method={} obj={} data=Json[] event:{}", signature,
                                             className, subscription.evt));
    if (data.size() != handler->parameterCount) {
        throw std::invalid_argument(fmt::format("{}::{} takes {} value(s), but {} was posted with {}", className,
                                                handler->name, handler->parameterCount, subscription.evt, data.size()));
    }
    handler->call(subscription.obj.get(), data);
}

/// Hands the matches to the caller, so that a subscriber whose last hold this was ends only once the list is whole.
auto extract(std::vector<std::shared_ptr<const Subscription>>& list, auto matches) {
    // The partition is stable because the order of the entries left is the order of later calls.
    const auto first = std::stable_partition(list.begin(), list.end(), [&](auto& entry) { return !matches(*entry); });
    std::vector removed(first, list.end());
    list.erase(first, list.end());
    return removed;
}

}  // namespace

const NamedHandler* Notificationcenter::SubscriberClass::find(std::string_view method) const {
    const auto found = std::ranges::find(handlers, method, &NamedHandler::name);
    return found == handlers.end() ? nullptr : &*found;
}

// Never freed: subscribers may still withdraw while the program's statics are being destroyed.
Notificationcenter* Notificationcenter::_instance = nullptr;

Notificationcenter& Notificationcenter::getInstance() {
    if (!_instance) _instance = new Notificationcenter;
    return *_instance;
}

void Notificationcenter::onNotification(std::string_view event, std::initializer_list<Json> data) {
    // Handlers may subscribe or withdraw, which changes objlist during the calls, so the loop runs
    // over a copy. The shared pointers also keep an entry alive while its own handler withdraws
    // it.
    std::vector<std::shared_ptr<const Subscription>> reached;
    for (const auto& subscription : objlist) {
        if (subscription->evt == event) reached.push_back(subscription);
    }
    for (const auto& subscription : reached) {
        // This compares pointers, not contents. Two equal subscriptions bring two calls, and one
        // withdrawn and made again during the post is a new entry that waits.
        if (std::ranges::find(objlist, subscription) != objlist.end()) deliver(*subscription, data);
    }
}

std::shared_ptr<void> Notificationcenter::getObjFormObjName(std::string_view className) const {
    const auto found = classes_.find(className);
    return found != classes_.end() && found->second.make ? found->second.make() : nullptr;
}

Notificationcenter::SubscriberClass& Notificationcenter::describe(const std::type_info& type) {
    const std::string name = StringUtility::GetFullName(type);
    // Subscriptions and classOf keep the address of this entry, which a multimap never moves as
    // others are added. Two types with the same full name get an entry each.
    return classes_.emplace(name, SubscriberClass{name})->second;
}

void Notificationcenter::add(Subscription subscription) {
    std::puts(subscription.type->name.c_str());
    objlist.push_back(std::make_shared<Subscription>(std::move(subscription)));
}

void Notificationcenter::removeByClass(const SubscriberClass& type, std::string_view method, std::string_view event) {
    const auto removed = extract(objlist, [&](const Subscription& entry) {
        return entry.type == &type && entry.method == method && entry.evt == event;
    });
    for (std::size_t i = 0; i < removed.size(); ++i) std::puts("remove  ok");
}

// A null subscriber matches the entries of its class that were subscribed as null.
void Notificationcenter::removeInstance(const SubscriberClass& type, const void* subscriber) {
    extract(objlist, [&](const Subscription& entry) { return entry.type == &type && entry.obj.get() == subscriber; });
}
