#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/platform/random.h"

/// Draws from and changes to any sequence, list or map. Draws use the shared generator.
class LinqExtensions {
    template <class Sequence>
    using Element = std::ranges::range_value_t<Sequence>;

public:
    /// Distinct elements in random order, drawn one at a time. The source is first read at the first draw.
    template <class Sequence>
    class Draws {
    public:
        Draws(const Sequence& source, int count) : source_(source), left_(count) {}

        /// None after the last. Raises std::logic_error when the source has too few elements.
        std::optional<Element<Sequence>> next() {
            if (!pool_) pool_.emplace(std::ranges::begin(source_), std::ranges::end(source_));
            if (std::ssize(*pool_) < left_) throw std::logic_error("The sequence has too few elements to draw from");
            if (left_ <= 0) return std::nullopt;
            --left_;
            return GetAndRemove(*pool_, engine::chance().below(0, int(pool_->size())));
        }

    private:
        const Sequence& source_;
        int left_;
        std::optional<std::vector<Element<Sequence>>> pool_;
    };

    /// Raises std::out_of_range for an empty sequence.
    template <class Sequence>
    static Element<Sequence> GetRandom(const Sequence& sequence, int* indexDrawn = nullptr) {
        if (std::ranges::empty(sequence)) throw std::out_of_range("There is no element to draw");
        const int index = engine::chance().below(0, int(std::ranges::distance(sequence)));
        if (indexDrawn) *indexDrawn = index;
        return *std::ranges::next(std::ranges::begin(sequence), index);
    }
    /// The sequence must outlive the first draw.
    template <class Sequence>
    static Draws<Sequence> GetRandom(const Sequence& sequence, int count) {
        return {sequence, count};
    }
    template <class Sequence>
    static Element<Sequence> GetRandomOrDefault(const Sequence& sequence) {
        return std::ranges::empty(sequence) ? Element<Sequence>{} : GetRandom(sequence);
    }
    /// Each element is `factor` times as likely as the one before it.
    template <class Sequence>
    static Element<Sequence> GetRandomWithReduceFactor(const Sequence& sequence, float factor) {
        float total = 0;
        for (int i = 0; i < std::ranges::distance(sequence); ++i) total += std::pow(factor, float(i));
        float draw = engine::chance().between(0, total);
        for (int i = 0; const auto& element : sequence) {
            draw -= std::pow(factor, float(i++));
            if (draw <= 0) return element;
        }
        return GetRandom(sequence);
    }

    template <class Map>
    static void AddOrUpdate(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
        map.insert_or_assign(key, std::move(value));
    }
    template <class Map>
    static typename Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key) {
        const auto found = map.find(key);
        return found == map.end() ? typename Map::mapped_type{} : found->second;
    }

    /// The default value, and no change, for an index outside the list.
    template <class T>
    static T GetAndRemove(std::vector<T>& list, int index) {
        if (index < 0 || index >= std::ssize(list)) return T{};
        T element = std::move(list[index]);
        list.erase(list.begin() + index);
        return element;
    }
    /// In a list of integers, an integer is taken for an index.
    template <class T>
    requires(!std::same_as<T, int>) static T GetAndRemove(std::vector<T>& list, const std::type_identity_t<T>& item) {
        return GetAndRemove(list, int(std::ranges::find(list, item) - list.begin()));
    }

    template <class Sequence>
    static void ForEach(const Sequence& sequence, const std::function<void(const Element<Sequence>&)>& action) {
        if (action) std::ranges::for_each(sequence, action);
    }
};
