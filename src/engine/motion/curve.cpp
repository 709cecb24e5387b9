/*
 * Shapes progress for the easings and looks up gradients, where colour and alpha are blended
 * separately, each between its own neighbouring keys.
 */
#include "engine/motion/curve.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key, class Value>
Value blendAt(const std::vector<Key>& keys, Value Key::*value, float time, Value withoutKeys) {
    if (keys.empty()) return withoutKeys;
    // Finds the first key later than `time`. The key before it is then at or before `time`, so the
    // divisor below is above zero even when keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key &from = next[-1], &to = *next;
    return lerp(from.*value, to.*value, (time - from.time) / (to.time - from.time));
}

}  // namespace

float eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        // Goes above 1 once t passes 1 / 2.7, about 0.37: at 0.5 it gives 1.0875.
        case Ease::Overshoot: return 1 - left * left * (1 - 2.7f * t);
    }
    return t;
}

Color Gradient::evaluate(float time) const {
    return blendAt(colors, &ColorKey::color, time, Color{}).withAlpha(blendAt(alphas, &AlphaKey::alpha, time, 1.f));
}

}  // namespace engine
