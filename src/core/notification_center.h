#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/event_id.h"
#include "core/handlers.h"

/// The one publish-and-subscribe channel. A subscriber names a method from its class's table (see handlers.h):
///
///     Notificationcenter::getInstance().addObjToList(this, "setFlag", EventID::FRESH_FLAG);
///     Notificationcenter::getInstance().onNotification(EventID::KRQ_OPEN, {true});
///
/// The centre never drops a subscription by itself. It keeps a subscribed component's memory, and goes on calling it
/// after it is destroyed. Any other subscriber must stay alive for as long as it is subscribed; a class whose handlers
/// are all static may subscribe as a null pointer to itself.
class Notificationcenter {
public:
    /// What the centre knows of a class that subscribes.
    struct SubscriberClass {
        std::string name;
        std::vector<NamedHandler> handlers;
        std::shared_ptr<void> (*make)() = nullptr;

        const NamedHandler* find(std::string_view method) const;
    };

    struct Subscription {
        std::shared_ptr<void> obj;
        const SubscriberClass* type;
        std::string method, evt;
    };

    /// In the order of subscribing, which is the order of calls. It may hold duplicates.
    std::vector<std::shared_ptr<const Subscription>> objlist;

    static Notificationcenter& getInstance();

    template <class T>
    void addObjToList(T* subscriber, std::string_view method, std::string_view event) {
        std::shared_ptr<const void> owner;
        if constexpr (requires { subscriber->weak_from_this(); }) owner = subscriber->weak_from_this().lock();
        add({std::shared_ptr<void>(owner, subscriber), &classOf<T>(), std::string(method), std::string(event)});
    }
    /// Ends that subscription for every instance of the subscriber's class, not only for the one given.
    template <class T>
    void removeObjFormList(T*, std::string_view method, std::string_view event) {
        removeByClass(classOf<T>(), method, event);
    }
    /// Ends every subscription of this one instance, and leaves the others of its class alone.
    template <class T>
    void removeSubscriber(T* subscriber) {
        removeInstance(classOf<T>(), subscriber);
    }

    /// Calls the event's handlers at once, with the data as their arguments. One that subscribes meanwhile waits for
    /// the next post, and one that is removed meanwhile is not called. A handler that raises, or whose parameters do
    /// not fit the data, ends the post, and the error reaches the poster.
    void onNotification(std::string_view event, std::initializer_list<Json> data = {});

    /// Null when the class has no such handler.
    template <class T>
    const NamedHandler* getMethodFormObj(T*, std::string_view method) {
        return classOf<T>().find(method);
    }
    /// A new object of a class that the centre has met; null for any other name, or when the class needs arguments.
    std::shared_ptr<void> getObjFormObjName(std::string_view className) const;

private:
    Notificationcenter() = default;

    template <class T>
    const SubscriberClass& classOf() {
        static const SubscriberClass& known = [this]() -> const SubscriberClass& {
            const Handlers<T> table = T::handlers();
            SubscriberClass& type = describe(typeid(T));
            type.handlers.assign(table.begin(), table.end());
            if constexpr (std::is_default_constructible_v<T>) {
                type.make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
            }
            return type;
        }();
        return known;
    }

    SubscriberClass& describe(const std::type_info& type);
    void add(Subscription subscription);
    void removeByClass(const SubscriberClass& type, std::string_view method, std::string_view event);
    void removeInstance(const SubscriberClass& type, const void* subscriber);

    static Notificationcenter* _instance;
    std::multimap<std::string, SubscriberClass, std::less<>> classes_;
};

/// An event as a value, for whoever wants to keep one.
struct Notification {
    int Type = 0;
    std::vector<Json> Params;
    std::any Target;
};
