/*
 * Derives every draw from bits(), which moves the state on by one step, so a seed fixes the whole
 * sequence.
 */
#include "engine/platform/random.h"

#include <random>

namespace engine {

// SplitMix64: neighbouring seeds, such as successive ticks, give unrelated draws.
std::uint64_t Generator::bits() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result stays below 1.
double Generator::fraction() { return double(bits() >> 11) * 0x1p-53; }

int Generator::below(int low, int high) {
    // An empty range uses up no draw.
    if (high <= low) return low;
    // The width is taken in 64 bits, since high - low can overflow an int.
    return int(low + std::int64_t(bits() % std::uint64_t(std::int64_t(high) - low)));
}

float Generator::between(float low, float high) {
    constexpr double largest = (1 << 24) - 1;
    return float(low + (double(high) - low) * (double(bits() >> 40) / largest));
}

Generator& chance() {
    static Generator shared(std::random_device{}());
    return shared;
}

}  // namespace engine
