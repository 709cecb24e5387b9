/*
 * Offers Java's HashMap, limited to creating a map and putting texts into it, with plain numbers
 * as the instances.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "phone/java_classes.h"
#include "phone/method_table.h"

namespace phone {

void defineHashMap() {
    struct Maps {
        std::mutex mutex;
        std::vector<std::map<std::string, std::string>> all;  ///< Instance n is at n - 1; none is ever collected.
    };
    // Both methods share ownership, so the maps live on after this function returns.
    const auto maps = std::make_shared<Maps>();

    MethodTable methods("java.util.HashMap");
    methods.add<>("<init>", [maps] {
        // The table may be called from any thread, and a new map can move the others in the
        // vector.
        const std::scoped_lock lock(maps->mutex);
        maps->all.emplace_back();
        return std::int32_t(maps->all.size());
    });
    // Gives the value that the key had, or null.
    methods.add<std::int32_t, std::string, std::string>(
        "put", [maps](std::int32_t map, const std::string& key, const std::string& value) -> engine::java::Value {
            const std::scoped_lock lock(maps->mutex);
            if (map < 1 || std::size_t(map) > maps->all.size())
                throw engine::java::Error("No HashMap " + std::to_string(map));
            // try_emplace leaves an existing value alone, so it can still be handed back: putting
            // "1" and then "2" under one key gives null, then "1".
            auto [entry, isNew] = maps->all[map - 1].try_emplace(key, value);
            if (isNew) return {};
            return std::exchange(entry->second, value);
        });
    std::move(methods).define();
}

}  // namespace phone
