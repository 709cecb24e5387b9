#include "engine/platform/input.h"

#include <algorithm>
#include <vector>

namespace engine::input {
namespace {

std::vector<Event> posted, current;

}  // namespace

void post(Event event) { posted.push_back(std::move(event)); }

void beginFrame() {
    current.swap(posted);
    posted.clear();
}

std::span<const Event> events() { return current; }

bool keyWentDown(std::string_view name) {
    return std::ranges::any_of(current, [&](const Event& event) {
        const Key* key = std::get_if<Key>(&event);
        return key && key->name == name && !key->repeated;
    });
}

}  // namespace engine::input
