/*
 * Offers typed access to one shared ValueStore, with a fallback wherever the store finds no value
 * of the wanted kind. The setters and remove first pass through beforeChange, where a hook may
 * raise and so stop the change. OneWrite takes a hold on the store and gives it back in its
 * destructor, saying whether an error ended it.
 */
#include "engine/platform/preferences.h"

#include <exception>

#include "engine/platform/value_store.h"

namespace engine::preferences {
namespace {

/// Never freed: other statics may save as they end.
ValueStore& store() {
    static ValueStore& store = *new ValueStore;
    return store;
}

std::function<void(std::string_view)>& changeHook() {
    static std::function<void(std::string_view)> hook;
    return hook;
}

// Runs before the store is touched, so a hook that raises leaves this key as it was.
void beforeChange(std::string_view key) {
    if (changeHook() && store().isHeld()) changeHook()(key);
}

}  // namespace

void beforeEachChangeInAWrite(std::function<void(std::string_view key)> hook) { changeHook() = std::move(hook); }

void open(const std::filesystem::path& folder) { store().open(folder / "preferences.db"); }
void close() { store().close(); }

std::string getString(std::string_view key, std::string_view fallback) {
    const auto* value = store().find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int getInt(std::string_view key, int fallback) {
    const int* value = store().find<int>(key);
    return value ? *value : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const float* value = store().find<float>(key);
    return value ? *value : fallback;
}

void setString(std::string_view key, std::string_view value) {
    beforeChange(key);
    store().set(key, std::string(value));
}

void setInt(std::string_view key, int value) {
    beforeChange(key);
    store().set(key, value);
}

void setFloat(std::string_view key, float value) {
    beforeChange(key);
    store().set(key, value);
}

bool has(std::string_view key) { return store().has(key); }
void remove(std::string_view key) {
    beforeChange(key);
    store().remove(key);
}
void clear() { store().clear(); }

bool isSaved() { return store().isSaved(); }
bool catchUp() {
    store().catchUp();
    return store().isSaved();
}

OneWrite::OneWrite() : errorsAtStart_(std::uncaught_exceptions()), hold_(store().hold()) {}
// Counts are compared because a write may begin while an error is already unwinding the stack.
// Begun at 1 and ended at 1, it keeps its changes; begun at 0 and ended at 1, it undoes them.
OneWrite::~OneWrite() { store().release(hold_, std::uncaught_exceptions() > errorsAtStart_); }

}  // namespace engine::preferences
