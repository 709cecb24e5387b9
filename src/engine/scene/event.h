#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Any number of handlers, called in the order of adding. A handler added while the event is being raised waits for the
/// next time, and one that is removed meanwhile is not called. An error reaches whoever raised the event.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    void add(Handler handler) { insert({std::move(handler)}); }
    /// The handler goes when its owner is destroyed, so it may capture the owner's `this`.
    void add(const Component* owner, Handler handler) { insert({std::move(handler), owner, true}); }
    template <class Owner, class Base, class... Parameters>
    void add(Owner* owner, void (Base::*method)(Parameters...)) {
        add(owner, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); });
    }

    /// Removes every handler that was added with this owner.
    void remove(const Component* owner) {
        removeIf([owner](const Entry& entry) { return entry.isOwned && entry.owner.get() == owner; });
    }
    void clear() {
        removeIf([](const Entry&) { return true; });
    }

    void operator()(Arguments... arguments) const {
        for (const auto& entry : std::vector(entries_)) {
            if (!entry->isOver()) entry->handler(arguments...);
        }
    }

private:
    struct Entry {
        Handler handler;
        Ref<const Component> owner;
        bool isOwned = false, isRemoved = false;

        bool isOver() const { return isRemoved || (isOwned && !owner); }
    };

    void insert(Entry entry) {
        removeIf([](const Entry& old) { return old.isOver(); });
        entries_.push_back(std::make_shared<Entry>(std::move(entry)));
    }
    void removeIf(auto matches) {
        std::erase_if(entries_, [&](const auto& entry) { return entry->isRemoved = matches(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
