#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "game/stage/stage.h"

namespace Game {
class Player;
}
namespace Nimbrel {
class HPlayer;
class SkinInfo;
}  // namespace Nimbrel

/// The pieces of the tower game's world, and the measures that they share.
namespace scenes::tower {

using engine::Color;
using engine::Mesh;
using engine::MeshRef;
using engine::Object;
using engine::ObjectRef;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

// Paths and platforms are level with height 0, where towers come to rest. Stages and the cannon stand at the height of
// the balls, which fly level from one to the other.
inline constexpr float groundHeight = -0.42f, ballHeight = 0.24f;
inline constexpr float ballRadius = 0.15f, towerRadius = 1.02f, platformRadius = 3.05f;
/// The two circles on which enemies move.
inline constexpr float innerLane = 1.62f, outerLane = 2.42f;
inline constexpr float shootingDistance = 5.8f, stageSpacing = 10.6f;

/// Red means danger and green means invincible, so nothing else in play wears either.
inline constexpr Color dangerColor = Color::hex(0xFF2238), invincibleColor = Color::hex(0x3DF56B);

/// The order in which see-through things are drawn.
enum Order { backdropOrder = -2, shadowOrder = -1, effectOrder = 0, auraOrder = 1, cannonOrder = 2, labelOrder = 3 };

/// The camera behind the cannon, with the sky and the ground that it sees.
void buildLandscape(Object& cannon);
/// The cannon, with the power that makes it recoil and glow.
Game::Player& buildCannon();
std::vector<std::shared_ptr<Nimbrel::SkinInfo>> skinTable();

/// One template for each kind of platform.
std::vector<engine::Template> stageTemplates();
/// Gives a stage its choice of tiles, colours and top tiles.
void supplyTiles(Stage& stage);
std::vector<Stage::EnemyPrefabArray> enemyGroups();

// Tools for making them

engine::SpriteRef picture(const std::string& name);
/// A new child that shows the mesh.
engine::MeshRenderer& addModel(const ObjectRef& parent, std::string name, MeshRef mesh, engine::Material look = {});
/// The same for a mesh of blobs, drawn under everything else that is see-through.
engine::MeshRenderer& addShadow(const ObjectRef& parent, std::string name, MeshRef mesh);
engine::ParticleSystem& addParticles(const ObjectRef& parent, std::string name, Vec3 at = Vec3{0});
void destroyAfter(Object& object, float seconds);

/// Copies of the mesh, turned evenly about the vertical axis.
Mesh allAround(const Mesh& mesh, int count);
/// A soft round shadow, flat at height 0.
Mesh blob(float radius, float darkness = 0.45f);
/// Standing on height 0.
Mesh cone(float radius, float height, int segments = 8);

}  // namespace scenes::tower
