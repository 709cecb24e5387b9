#pragma once

#include "scenes/kit/kit.h"

class GameController;

/// The screens of the reward mode.
namespace scenes {

void defineRedemption();

/// The card collection, and the guide that the host shows over the home menu.
void buildRedemption(GameController& host, kit::Node parent);

// Templates

engine::ObjectRef taskListPanel();
engine::ObjectRef orderRow();
engine::ObjectRef rewardCard();
engine::ObjectRef rulesPanel();
engine::ObjectRef redeemDialog();
engine::ObjectRef redeemSuccessDialog();
engine::ObjectRef gameChoiceDialog();
engine::ObjectRef accountEntryDialog();
engine::ObjectRef cardScreen();
engine::ObjectRef cardCell();

// Pieces that they share

/// Says that nothing is paid out. It is there only while the local server is in use.
void demoNotice(kit::Node parent, engine::Vec2 at, float width, engine::Vec2 from = kit::centre);
/// A speech bubble of a guide.
engine::Image& guideTip(kit::Node parent, std::string_view name, engine::Vec2 at, const std::string& key);
/// A hand whose fingertip is at that point.
engine::Image& pointingHand(kit::Node parent, std::string_view name, engine::Vec2 at);
/// One line for an account's name, which is whatever the player typed.
engine::Text& accountText(kit::Node parent, std::string_view name, engine::Vec2 at, float width);

}  // namespace scenes
