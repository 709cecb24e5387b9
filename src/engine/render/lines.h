#pragma once

#include <vector>

#include "engine/motion/curve.h"
#include "engine/render/visual.h"

namespace engine {

/// A band along a path, turned to face the camera. Widths are in world units, whatever the object's scale.
class Ribbon : public Effect {
public:
    Gradient colorGradient;  ///< From the start of the path, at 0, to its end, at 1.
    float startWidth = 0.1f, endWidth = 0.1f;
    /// Stretched with its left edge at the start. Without one the band is plain, with soft edges.
    SpriteRef sprite;

protected:
    struct Knot {
        Vec3 position;  ///< In the world.
        float along;    ///< 0 to 1.
    };

    void drawThrough(std::vector<Knot> path, WorldList& list) const;
};

class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> points;  ///< In the object's own space.

    void draw(WorldList& list) override;
};

/// The way that the object has come. It starts at the object and ends where that was `time` seconds ago.
class TrailRenderer : public Ribbon {
public:
    float time = 0.25f;

    /// Forgets the way so far, for an object that is about to jump.
    void clear() { marks_.clear(); }

    void draw(WorldList& list) override;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void onLateFrame() override;
    void onDisabled() override { clear(); }

    std::vector<Mark> marks_;  ///< Oldest first.
};

}  // namespace engine
