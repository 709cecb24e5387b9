#pragma once

#include "engine/ui/pointer.h"

namespace Nimbrel {

/// Fires for as long as a finger is held on its object. Other fingers change nothing meanwhile. Nothing plays behind a
/// panel: once anything covers the spot where the finger went down, the fire stops, and only a new press on the play
/// area starts it again.
class ClickToFire : public engine::Component, public engine::PointerHandler {
public:
    bool isBeginFire = false;
    int currentID = -9999;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

private:
    void onFrame() override;
    bool isCovered() const;
    void stopFire();

    engine::Vec2 pressedAt_{0};
};

/// A touch asks for invincible mode, which needs full power.
class ClickToActiveGod : public engine::Component, public engine::PointerHandler {
public:
    void onPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace Nimbrel
