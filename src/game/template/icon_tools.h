#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

// Developers' tools that render skins to picture files. A relative file name is taken from the data folder.

/// A camera that takes one picture.
class IconCreator : public engine::Component {
public:
    engine::Vec2 size{1};  ///< Half the width and height of what it sees.
    std::string fileName;

    /// Photographs the object from three units in front of it. Returns `fileName`.
    static std::string CreateIcon(const engine::ObjectRef& subject, engine::Vec2 size, std::uint32_t layerMask,
                                  const std::string& fileName);
    /// Returns the file's name; after an error, which is logged, the empty text.
    std::string TakeScreenShot() const;
    /// Hands over the picture in the next frame; null, with a line in the log, when it cannot be read.
    static engine::Routine LoadIconFromFileAsync(std::string fileName, std::function<void(engine::SpriteRef)> loaded);
};

/// The key C saves what the camera on its object sees.
class ObjectIconCreator : public engine::Component {
public:
    std::string _iconName;

    std::string TakeScreenShot() const;

private:
    void onFrame() override;
};

/// When it starts, makes the icon of each of the template's skins in turn.
class PlayerSkinIconCreator : public engine::Component {
protected:
    void onStart() override { startRoutine(createIcons()); }

private:
    engine::Routine createIcons();
};
