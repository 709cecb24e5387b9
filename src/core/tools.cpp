#include "core/tools.h"

#include "core/local_save.h"
#include "core/string_utility.h"

engine::ObjectRef Tools::GetChild(const engine::ObjectRef& parent, std::string_view name) {
    if (engine::ObjectRef direct = parent->find(name)) return direct;
    for (const engine::ObjectRef& child : parent->children()) {
        if (engine::ObjectRef found = GetChild(child, name)) return found;
    }
    return {};
}

void Tools::warnOfMissing(const std::type_info& type) {
    const std::string fullName = StringUtility::GetFullName(type);
    engine::log::warning("Select " + fullName.substr(fullName.rfind(':') + 1) + " Object null");
}

bool BoolUtility::Intersect(engine::Rect a, engine::Rect b) {
    a = FlipNegative(a);
    b = FlipNegative(b);
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

engine::Rect BoolUtility::FlipNegative(engine::Rect rect) {
    return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

bool BoolUtility::SetBool(std::string_view key, bool flag) {
    PrefManager::SetBool(key, flag);
    // The store logs a failed write and does not raise, so only reading back can tell.
    return PrefManager::GetBool(key, !flag) == flag;
}

bool BoolUtility::GetBool(std::string_view key, bool fallback) { return PrefManager::GetBool(key, fallback); }
