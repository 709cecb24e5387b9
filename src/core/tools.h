#pragma once

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/linq_extensions.h"
#include "engine/scene/object.h"

/// Searches of the scene's tree, and small operations on lists and maps.
class Tools {
public:
    /// The child with that name or path; failing that, the first match of the same search in each child in turn.
    static engine::ObjectRef GetChild(const engine::ObjectRef& parent, std::string_view name);
    /// That object's component. Warns when there is no such object.
    template <class T>
    static engine::Ref<T> GetChild(const engine::ObjectRef& parent, std::string_view name) {
        if (const engine::ObjectRef child = GetChild(parent, name)) return child->component<T>();
        warnOfMissing(typeid(T));
        return {};
    }
    /// Appends the component of every descendant that has one, depth first.
    template <class T>
    static void FindAllChildToList(const engine::ObjectRef& parent, std::vector<engine::Ref<T>>& list) {
        for (const engine::ObjectRef& child : parent->children()) {
            if (auto component = child->component<T>()) list.push_back(component);
            FindAllChildToList(child, list);
        }
    }
    /// The object's component, added when it is missing.
    template <class T>
    static engine::Ref<T> ensure(engine::Object& object) {
        const engine::Ref<T> component = object.component<T>();
        return component ? component : engine::Ref<T>(object.add<T>());
    }
    /// Each child's component, added where it is missing.
    template <class T>
    static std::vector<engine::Ref<T>> GetArray(const engine::ObjectRef& parent) {
        std::vector<engine::Ref<T>> components;
        for (const engine::ObjectRef& child : parent->children()) components.push_back(ensure<T>(*child));
        return components;
    }
    /// The same for the first child alone.
    template <class T>
    static engine::Ref<T> GetObject(const engine::ObjectRef& parent) {
        return ensure<T>(parent->child(0));
    }

    /// Shuffles in place, so that no element stays where it was.
    template <class List>
    static List& SortRandom(List& list) {
        for (int i = int(std::size(list)) - 1; i > 0; --i) Swap(list, i, engine::chance().below(0, i));
        return list;
    }
    template <class List>
    static auto GetRandomChilds(const List& list, int count) {
        std::vector copy(std::begin(list), std::end(list));
        SortRandom(copy);
        copy.erase(copy.begin() + std::clamp(count, 0, int(copy.size())), copy.end());
        return copy;
    }
    template <class List>
    static void Swap(List& list, int i, int j) {
        if (std::min(i, j) < 0 || std::max(i, j) >= std::ssize(list)) throw std::out_of_range("No element to swap");
        std::iter_swap(std::begin(list) + i, std::begin(list) + j);
    }
    /// Whatever the order.
    static bool ListEquals(const auto& first, const auto& second) {
        const auto isInSecond = [&](const auto& element) { return std::ranges::count(second, element) > 0; };
        return std::size(first) == std::size(second) && std::ranges::all_of(first, isInSecond);
    }
    /// The elements of an array, or the keys of a map.
    template <class Collection>
    static auto ToList(const Collection& collection) {
        if constexpr (requires { typename Collection::mapped_type; }) {
            return ToList(std::views::keys(collection));
        } else {
            return std::vector(std::begin(collection), std::end(collection));
        }
    }
    template <class T>
    static bool UpdateListByItem(std::vector<T>& list, int index, std::type_identity_t<T> item) {
        if (index >= std::ssize(list)) return false;
        list.at(index) = std::move(item);
        return true;
    }

    static auto TryGet(const auto& map, const auto& key) { return LinqExtensions::GetOrDefault(map, key); }
    static void AddOrUpdate(auto& map, const auto& key, const auto& value) {
        LinqExtensions::AddOrUpdate(map, key, value);
    }
    /// Without `overwrite`, a key that is there already raises std::invalid_argument and stops the copying.
    template <class Map>
    static void AddRange(Map& map, const std::type_identity_t<Map>* other, bool overwrite) {
        if (!other) return;
        for (const auto& [key, value] : *other) {
            if (!overwrite && map.contains(key)) throw std::invalid_argument("The key is in the map already");
            map.insert_or_assign(key, value);
        }
    }

private:
    static void warnOfMissing(const std::type_info& type);
};

/// Small tests, and flags in the preferences store.
class BoolUtility {
public:
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    /// Strictly between the two, in either order.
    static bool Order(float value, float a, float b) { return std::min(a, b) < value && value < std::max(a, b); }
    /// Both ends included.
    static bool Order(int value, int min, int max) { return min <= value && value <= max; }
    /// Edges that only touch do not count.
    static bool Intersect(engine::Rect a, engine::Rect b);
    /// The same area with a width and height that are not negative.
    static engine::Rect FlipNegative(engine::Rect rect);
    /// True that many times in a hundred.
    static bool Percent(int percent) { return engine::chance().below(0, 100) < percent; }

    /// False when the store failed.
    static bool SetBool(std::string_view key, bool flag);
    static bool GetBool(std::string_view key, bool fallback = false);

    static void InitValue(auto& flags, bool value) { std::fill(std::begin(flags), std::end(flags), value); }
    static bool UpdateListByItem(auto& list, int index, const auto& item) {
        return Tools::UpdateListByItem(list, index, item);
    }
};
