#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

/// One enemy. Its parts are the meshes that collide; its animator takes them into and out of the balls' path.
class EnemyContent : public engine::Component {
public:
    /// On the objects of its colliders.
    static constexpr const char* tag = "Enemy";

    engine::Ref<engine::MeshRenderer> _border;
    std::vector<engine::Ref<engine::MeshRenderer>> EnemyPartRenderers;  ///< Found when it wakes.

    engine::Animator& Anim() const;

    void Show();
    /// Leaves the colliders on.
    void Hide();
    void SetEnemyColor(engine::Color color);
    void SetEnemyAlpha(float alpha);
    void SetEnemyCollisible(bool value);

protected:
    void onWake() override;

private:
    void setShowing(bool showing);
};

/// The enemies of one stage. Each operation goes to every one of them.
class EnemyGroup : public engine::Component {
public:
    float _hardness = 0.4f;
    bool isShowing = true;

    std::vector<engine::Ref<EnemyContent>> EnemyContents() const;

    void Show();
    void Hide();
    void SetEnemyColor(engine::Color color);
    void SetEnemyAlpha(float alpha);
    void SetEnemyCollisible(bool value);
};
