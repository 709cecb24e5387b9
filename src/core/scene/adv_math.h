#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
}

class NoSolutionException : public std::domain_error {
public:
    NoSolutionException() : std::domain_error("The equation has no real solution") {}
};

class AdvMath {
public:
    /// The roots of a x² + b x + c; `s1` takes the square root with its plus sign. Raises NoSolutionException.
    static void SolveQuadratic(float a, float b, float c, float& s1, float& s2);

    static float EaseIn(float t) { return t * t; }
    static float EaseOut(float t) { return 1 - EaseIn(1 - t); }
    static float InverseEaseIn(float value) { return std::sqrt(std::clamp(value, 0.f, 1.f)); }
    static float InverseEaseOut(float value) { return 1 - InverseEaseIn(1 - value); }
};

/// Draws the ease-in curve, five units wide and high.
class TestAdvMath : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> renderer;

protected:
    void onWake() override;
};
