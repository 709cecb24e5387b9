#pragma once

#include "scenes/kit/kit.h"

class GameController;
class HeadContrl;
class MainCtr;

/// The two scenes, and everything flat in them that is not a panel.
namespace scenes {

/// Enters the scenes "Start" and "Main", the titled tips dialog and the "+" pop-up.
void defineShell();

void buildStartScene();
void buildMainScene();

/// Gives the root controller its toast layer and busy overlay, on top of what `parent` holds, and its templates.
void buildNotices(MainCtr& root, kit::Node parent);
/// The two counters, with their tips and receipt animations.
void buildCounters(HeadContrl& bar, kit::Node parent);
/// The level's progress, the score and the power bar.
void buildHud(kit::Node parent);
/// The buttons and the start hint, which the host hides at the first shot.
void buildHomeMenu(GameController& host, kit::Node parent);
/// The sparks at which the "+" pop-ups appear.
void buildRewardGlows(GameController& host, kit::Node parent);

// Templates

engine::ObjectRef titleTipsDialog();
engine::ObjectRef flyingIcon();
engine::ObjectRef rewardPopUp();

}  // namespace scenes
