/*
 * Maps a name to a type, a maker and, once loaded, the shared result. Typed definitions and loads,
 * templates included, all pass through `defineAny` and `loadAny`, which share one process-wide
 * table.
 */
#include "engine/scene/resources.h"

#include <map>

namespace engine::resources {
namespace {

struct Entry {
    std::type_index type;
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
};

/// Never destroyed: by the time the program exits, the devices that some resources live on are closed.
std::map<std::string, Entry, std::less<>>& table() {
    static auto* entries = new std::map<std::string, Entry, std::less<>>;
    return *entries;
}

}  // namespace

void defineAny(std::string name, std::type_index type, std::function<std::shared_ptr<void>()> make) {
    table().insert_or_assign(std::move(name), Entry{type, std::move(make)});
}

std::shared_ptr<void> loadAny(std::string_view name, std::type_index type) {
    const auto found = table().find(name);
    // The type must be the very one defined: `load` casts the pointer back unchecked, so even a
    // base class gets null.
    if (found == table().end() || found->second.type != type) return nullptr;
    Entry& entry = found->second;
    // Null marks an entry not yet made, so a maker that returns null runs again at the next load.
    if (!entry.made) entry.made = entry.make();
    return entry.made;
}

void defineTemplate(std::string name, Template recipe) {
    define<Template>(std::move(name), [recipe = std::move(recipe)] { return std::make_shared<Template>(recipe); });
}

Template loadTemplate(std::string_view name) {
    const auto recipe = load<Template>(name);
    return recipe ? *recipe : Template();
}

}  // namespace engine::resources
