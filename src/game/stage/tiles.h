#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"

namespace engine {
class MeshRenderer;
}

/// One layer of a tower.
class StageTile : public engine::Component {
public:
    int Health = 1;
    engine::Template _breakEffect;
    engine::Event<> OnTileBreakCallback;  ///< Only a diamond or a treasure box raises it.
    engine::Event<> OnTileLoseHealthCallback;

    /// Of its first mesh. Setting it colours them all.
    engine::Color Color() const;
    void setColor(engine::Color color);

    void LoseHealth();
    /// Pays for the tile and leaves the break effect in its place.
    void Break();
};

/// The pieces of a broken tile. Its template animates `_alpha` to fade them.
class StageTileBreakEffect : public engine::Component {
public:
    float _alpha = 1;

    void setColor(engine::Color color);

private:
    void onFrame() override;
    const std::vector<engine::Ref<engine::MeshRenderer>>& renderers();

    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
};

namespace Nimbrel {

/// Marks the top tile of every stage but the last.
class TileDiamond : public engine::Component {
public:
    void RewardDiamond();
};

/// The top tile of a level's last stage. It pulses at every hit.
class TileTreasureBox : public engine::Component {
public:
    float HitScale = 2;
    float ScaleEffectTime = 0.3f;
    /// Set one to have the next frame play the pulse.
    bool _PlayForward = false, _PlayBackward = false;

    void RewardTreasure();
    void PlayForward() { scaleSequence.restart(); }
    void PlayBackward() { scaleSequence.playBackward(); }

protected:
    void onWake() override;

private:
    void onFrame() override;

    engine::Tween scaleSequence;
};

}  // namespace Nimbrel
