/*
 * Renders objects to PNG files and loads such pictures back as sprites. Both screenshot methods
 * end in savePicture, which turns an error into an empty name. For skins, a routine places one
 * model at a time on a layer of its own, and CreateIcon builds a temporary camera that photographs
 * it. The loader goes the other way and reports through a callback, with a null sprite on failure.
 */
#include "game/template/icon_tools.h"

#include <cmath>

#include "engine/platform/desktop.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/input_field.h"
#include "game/template/services.h"

namespace {

/// Nothing else lives on this layer, so the icon's camera sees the skin alone.
constexpr int studioLayer = 31;

// An absolute file name replaces the data folder, as joining paths does in the standard library.
std::filesystem::path pathOf(const std::string& fileName) { return engine::desktop::dataFolder() / fileName; }

// The height comes from the camera and the width follows from the aspect: 1080 high at 0.5 gives
// 540 by 1080.
std::string savePicture(const engine::Camera& camera, float aspect, const std::string& fileName) {
    std::string saved;
    engine::guarded([&] {
        const int height = camera.pixelSize().y;
        const engine::Bitmap picture = engine::captureCamera(camera, {std::lround(float(height) * aspect), height});
        const auto file = std::filesystem::absolute(pathOf(fileName));
        std::filesystem::create_directories(file.parent_path());
        engine::savePng(picture, file);
        // Set last, so a failure in capturing, in making the folder or in writing leaves the
        // result empty.
        saved = fileName;
    });
    return saved;
}

// A layer belongs to a single object, so the children must be moved too, or the camera's mask
// would leave them out of the picture.
void moveToLayer(engine::Object& object, int layer) {
    object.layer = layer;
    for (const auto& child : object.children()) moveToLayer(*child, layer);
}

}  // namespace

std::string IconCreator::CreateIcon(const engine::ObjectRef& subject, engine::Vec2 size, std::uint32_t layerMask,
                                    const std::string& fileName) {
    const engine::ObjectRef rig = engine::Object::create("IconCamera");
    rig->setPosition(subject->position() - 3.f * engine::forwardAxis);
    rig->lookAt(subject->position());

    auto& camera = rig->add<engine::Camera>();
    // Without perspective, the distance of three units does not affect how large the subject
    // appears. A size.y of 0.35 shows 0.7 units from top to bottom.
    camera.orthographic = true;
    camera.orthographicSize = size.y;
    camera.layerMask = layerMask;
    // An alpha of zero keeps the background of the icon transparent.
    camera.sky = engine::Sky::plain({0, 0, 0, 0});

    // The creator sits on the rig because TakeScreenShot looks for the camera on its own object.
    auto& creator = rig->add<IconCreator>();
    creator.size = size;
    creator.fileName = fileName;
    creator.TakeScreenShot();
    rig->destroy();
    return fileName;
}

std::string IconCreator::TakeScreenShot() const {
    // The height of the size divides here, so it must not be zero.
    return savePicture(object().get<engine::Camera>(), size.x / size.y, fileName);
}

// The name and the callback are taken by value because the routine goes on after the caller has
// returned, when references could dangle.
engine::Routine IconCreator::LoadIconFromFileAsync(std::string fileName,
                                                   std::function<void(engine::SpriteRef)> loaded) {
    co_await engine::nextFrame();
    engine::SpriteRef icon;
    engine::guarded([&] {
        const engine::Bitmap picture = engine::loadPng(pathOf(fileName));
        icon = engine::Sprite::fromBitmap(fileName, picture, picture.size);
    });
    loaded(icon);
}

std::string ObjectIconCreator::TakeScreenShot() const {
    const auto& camera = object().get<engine::Camera>();
    return savePicture(camera, camera.aspect(), _iconName);
}

void ObjectIconCreator::onFrame() {
    // ScreenShotManager answers the same key, so a scene with both saves two pictures.
    if (engine::shortcutWentDown("c")) TakeScreenShot();
}

engine::Routine PlayerSkinIconCreator::createIcons() {
    // The loop holds its place in the list across the waits, so the list must not change until the
    // routine is done.
    for (const PlayerSkin& skin : ResourceManager::PlayerSkins()) {
        const engine::ObjectRef model = engine::instantiate(skin.prefab);
        moveToLayer(*model, studioLayer);
        model->rotate(engine::upAxis, -30);
        model->rotate(engine::rightAxis, -30);
        // The mask uses an unsigned 1 because bit 31 is the sign bit of an int. A skin with the id
        // "red" is saved as red_icon.png.
        IconCreator::CreateIcon(model, engine::Vec2(0.35f), 1u << studioLayer,
                                "Assets/Sprites/PlayerIcons/" + skin.id + "_icon.png");
        co_await engine::seconds(0.5);
        // Goes before the next model is made, since both would share the layer and could appear in
        // one picture.
        model->destroy();
        co_await engine::seconds(0.3);
    }
    engine::log::info("Icons Created!");
}
