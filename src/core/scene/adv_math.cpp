/*
 * Solves quadratic equations in floats and plots the ease-in curve as a line.
 */
#include "core/scene/adv_math.h"

#include "engine/render/lines.h"

void AdvMath::SolveQuadratic(float a, float b, float c, float& s1, float& s2) {
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) throw NoSolutionException();
    s1 = (-b + std::sqrt(discriminant)) / (2 * a);
    s2 = (-b - std::sqrt(discriminant)) / (2 * a);
}

void TestAdvMath::onWake() {
    renderer->points.clear();
    // Both ends count, so 101 points run from (0, 0) to (5, 5).
    for (int i = 0; i <= 100; ++i) renderer->points.emplace_back(i * 5 / 100.f, AdvMath::EaseIn(i / 100.f) * 5, 0);
}
