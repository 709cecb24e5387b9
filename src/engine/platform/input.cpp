/*
 * Collects events in one list while the frame reads another, and beginFrame swaps the two.
 * Pointers are tracked as they are posted, not as they are read, so cancelPointers knows what is
 * down at any moment.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace engine::input {
namespace {

std::vector<Event> posted, current;
std::map<int, Vec2> held;  ///< Where each pointer that is down was last seen.
// A count, not a flag, so that interruptions may overlap.
int interruptions = 0;

void track(const Pointer& pointer) {
    if (pointer.kind == Pointer::Kind::Up || pointer.kind == Pointer::Kind::Cancel) {
        held.erase(pointer.id);
    } else if (pointer.kind == Pointer::Kind::Down || held.contains(pointer.id)) {
        // A move of a pointer that is not down, such as a hovering mouse, is not recorded.
        held[pointer.id] = pointer.position;
    }
}

}  // namespace

void post(Event event) {
    if (const auto* pointer = std::get_if<Pointer>(&event)) track(*pointer);
    const bool isKeyboard = std::holds_alternative<Key>(event) || std::holds_alternative<Typing>(event);
    if (!isKeyboard || interruptions == 0) posted.push_back(std::move(event));
}

void cancelPointers() {
    // The map is emptied first, because post() erases from `held` and would otherwise do so under
    // this loop.
    for (const auto& [id, position] : std::exchange(held, {})) post(Pointer{Pointer::Kind::Cancel, id, position});
}

void beginFrame() {
    // A span from events() holds only until this swap.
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

Interruption::Interruption() {
    ++interruptions;
    cancelPointers();
}

Interruption::~Interruption() { --interruptions; }

}  // namespace engine::input
