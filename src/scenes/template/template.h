#pragma once

#include "scenes/kit/kit.h"

class ShowHidable;

/// The pieces of the ball-game template. The game holds only the shared services; the rest is there for any scene that
/// wants it.
namespace scenes {

/// The two settings assets, the panels' templates and the small pieces.
void defineTemplatePieces();
/// Pickups, the bullet, feedback labels and single buttons, each "Prefab/" + the name of its component.
void defineSmallPieces();

/// The scene-load manager and the services that last for the whole run, with their hidden pop-ups.
void buildSharedServices();

/// The menu, overlay, result panels and skin picker under their manager, for a scene without the game host.
engine::ObjectRef levelPanels();
engine::ObjectRef levelCompleteScorePanel();

engine::ObjectRef loadingPanel();
engine::ObjectRef ratingPopUp();
engine::ObjectRef consentPanel();
engine::ObjectRef dailyRewardPanel();
engine::ObjectRef specialPanel();

/// Gives a panel its "Show" and "Hide" states, a fade while its child "main" grows or shrinks, and leaves it hidden.
void animateShowing(ShowHidable& panel);

}  // namespace scenes
