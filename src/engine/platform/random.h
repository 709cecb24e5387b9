#pragma once

#include <cstdint>

namespace engine {

/// A small, fast generator that costs nothing to seed. Not for secrets.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t bits();
    /// From 0 up to, but not including, 1.
    double fraction();
    /// From `low` to `high` - 1; `low` when the range is empty.
    int below(int low, int high);
    /// From `low` to `high`, both included.
    float between(float low, float high);

private:
    std::uint64_t state_;
};

/// The shared generator, on which the course of play depends. Assign to it to repeat a run from a seed. Whatever is
/// only for show uses a generator of its own, so that it cannot change that course.
Generator& chance();

}  // namespace engine
