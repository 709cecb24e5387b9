#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class Ease {
    Linear,
    Smooth,     ///< Leaves and arrives at rest.
    In,         ///< Gathers speed.
    Out,        ///< Slows down.
    Overshoot,  ///< Passes the goal a little and settles back.
};

/// Maps 0..1 onto 0..1.
float eased(Ease ease, float t);

/// A value that changes over time. Before its first key and after its last, it rests.
template <class Value>
class Track {
public:
    struct Key {
        float time;
        Value value;
        Ease ease = Ease::Smooth;  ///< How the value gets here from the key before.
    };

    /// At least one key, in the order of their times.
    Track(std::initializer_list<Key> keys) : keys_(keys) {}

    Value evaluate(float time) const {
        if (time <= keys_.at(0).time) return keys_.front().value;
        for (size_t i = 1; i < keys_.size(); ++i) {
            const Key &from = keys_[i - 1], &to = keys_[i];
            if (time >= to.time) continue;
            return from.value + (to.value - from.value) * eased(to.ease, (time - from.time) / (to.time - from.time));
        }
        return keys_.back().value;
    }

private:
    std::vector<Key> keys_;
};

using Curve = Track<float>;

/// A colour over 0..1, with keys of its own for the alpha. Keys are in the order of their times; with none, it is white
/// and opaque.
struct Gradient {
    struct ColorKey {
        float time;
        Color color;
    };
    struct AlphaKey {
        float time;
        float alpha;
    };

    std::vector<ColorKey> colors;
    std::vector<AlphaKey> alphas;

    Color evaluate(float time) const;
};

}  // namespace engine
