#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/stage/camera_follower.h"
#include "game/stage/ground.h"
#include "scenes/kit/palette.h"
#include "scenes/tower/pieces.h"
#include "scenes/tower/tower_world.h"

namespace scenes::tower {
namespace {

const Vec3 cameraOffset{0, 4.7f, -5.3f};
/// The rig looks just ahead of the cannon. The camera looks up from there, to make room for the tower and the sky.
constexpr float cameraTilt = 8.5f;

/// The world is a small one: its ground fades into the haze at a ring of hills that keeps this far from the camera.
constexpr float horizonDistance = 23;
constexpr Color hazeColor = Color::hex(0xFFA98C);

constexpr const char* grounds[] = {"ground_craters", "ground_meadow", "ground_dunes", "ground_frosting"};

Object& buildCamera(Object& cannon) {
    const ObjectRef rig = Object::create("CameraRig");
    const ObjectRef eye = Object::create("Main Camera", rig);
    eye->tag = engine::Camera::mainTag;
    eye->setLocalAngles({-cameraTilt, 0, 0});

    auto& camera = eye->add<engine::Camera>();
    camera.nearPlane = 1;
    camera.farPlane = horizonDistance + 0.5f;
    camera.sky = {kit::palette::indigo, Color::hex(0x9455A8), hazeColor, 0.68f};
    camera.haze = {14.5f, horizonDistance - 0.5f};
    camera.lighting.keyDirection = {-0.55f, 0.55f, -0.63f};

    auto& follower = rig->add<CameraFollower>();
    follower._baseOffset = cameraOffset;
    follower._target = cannon;
    follower._camera = camera;
    return *rig;
}

/// A band of round hills wherever the camera may face, rising out of the haze. `humps` and `phase` make each band's own
/// skyline.
Mesh hills(float distance, float height, float humps, float phase, Color summit) {
    constexpr std::uint32_t columns = 160;
    Mesh mesh;
    for (std::uint32_t column = 0; column <= columns; ++column) {
        const float angle = glm::radians(float(column) - 110);
        const float rise = 0.62f + 0.24f * std::sin(angle * humps + phase) + 0.14f * std::sin(angle * (humps * 2 - 7));
        const Vec3 foot{std::sin(angle) * distance, groundHeight, std::cos(angle) * distance};
        mesh.vertices.push_back({.position = foot, .color = hazeColor});
        mesh.vertices.push_back(
            {.position = foot + engine::upAxis * height * rise, .color = engine::lerp(hazeColor, summit, rise)});

        const std::uint32_t low = column * 2;
        if (column > 0) mesh.indices.insert(mesh.indices.end(), {low - 2, low - 1, low + 1, low - 2, low + 1, low});
    }
    return mesh;
}

void hangInSky(const ObjectRef& sky, const std::string& name, float bearing, float height, float width, Color tint) {
    auto& sprite = Object::create(name, sky)->add<engine::SpriteRenderer>(picture(name));
    sprite.facesCamera = true;
    sprite.order = backdropOrder;
    sprite.color = tint;
    sprite.spriteUnitsPerUnit = sprite.sprite->size().x / width;
    sprite.object().setLocalPosition(engine::angleAxis(bearing, engine::upAxis) * Vec3{0, height, horizonDistance});
}

/// A level's path runs between 75 degrees left of the first stage's direction and 15 to its right, and the camera sees
/// 18 more to each side. Planets are close enough together that the tower never hides them all.
void buildSky(Object& cameraRig) {
    const ObjectRef sky = Object::create("Sky");
    sky->add<Backdrop>().camera = cameraRig;

    static const MeshRef skyline = share(hills(horizonDistance - 0.5f, 1.45f, 23, 2.4f, Color::hex(0xD873A0)) +
                                         hills(horizonDistance - 0.9f, 0.95f, 31, 0, Color::hex(0xA85AA6)));
    addModel(sky, "Hills", skyline, {.unlit = true, .hazy = false});

    struct Planet {
        const char* name;
        float bearing, height, width;
    };
    const Planet planets[] = {
        {"planet_candy", 27, 1.9f, 2.2f},   {"planet_moon", 14.5f, 2.7f, 0.9f}, {"planet_home", 10.5f, 0.9f, 2.9f},
        {"planet_ringed", -11, 2.1f, 3.9f}, {"planet_moon", -26, 2.5f, 1.2f},   {"planet_candy", -40, 1.6f, 2.6f},
        {"planet_moon", -53, 2.7f, 0.8f},   {"planet_ringed", -65, 2, 3.6f},    {"planet_home", -83, 1.3f, 2.6f},
    };
    for (const auto& [name, bearing, height, width] : planets) hangInSky(sky, name, bearing, height, width, {});

    engine::Generator scatter(7);
    for (float bearing = -96; bearing < 36; bearing += 1.9f) {
        const float height = scatter.between(2, 7.2f);
        hangInSky(sky, "twinkle", bearing, height, scatter.between(0.12f, 0.36f), Color{}.withAlpha(height / 6));
    }
}

void buildGround() {
    constexpr float side = 140, patternSide = 5.6f;
    static const MeshRef plane = share(shapes::plane(Vec2{side}).moved({0, groundHeight, 0}));
    auto& ground = addModel({}, "Ground", plane, {.unlit = true, .textureTiling = Vec2{side / patternSide}});

    auto& picker = ground.object().add<Nimbrel::HGameBG>();
    picker.GroundRenderer = ground;
    picker.MainTextureField = engine::Material::mainTexture;
    for (const char* name : grounds) picker.Textures.push_back(picture(name));
}

}  // namespace

void buildLandscape(Object& cannon) {
    buildSky(buildCamera(cannon));
    buildGround();
}

}  // namespace scenes::tower

void scenes::expectGrounds() {
    for (const char* name : tower::grounds) engine::expectTexture(tower::picture(name));
}
