#pragma once

#include "engine/ui/text.h"

namespace engine {
class SpriteRenderer;
}

// Components that fit pictures, letters and cameras to the room that they have.

/// Sizes a child image so that it covers this object's rectangle, centred and cut on one axis.
class AspectFillImage : public engine::Component {
public:
    engine::Ref<engine::Image> _image;
    bool _update = false;  ///< Whether to follow later changes of the rectangle.

    engine::Object& RectTransform() const { return object(); }
    void Refresh();

protected:
    void onStart() override { startRoutine(settle()); }

private:
    void onFrame() override;
    engine::Routine settle();

    engine::Vec2 fittedTo_{0};
};

/// Extra room between the letters of the text on its object.
class Spacing : public engine::Component, public engine::MeshEffect {
public:
    float _textSpacing = 1;

    void ModifyMesh(std::span<engine::Letter> letters) const;

private:
    void modifyMesh(std::span<engine::Letter> letters) override { ModifyMesh(letters); }
};

/// Scales its object so that whatever sprite it shows has the wanted size in the world.
class SpriteRenderReSizer : public engine::Component {
public:
    engine::Vec2 _worldRelSize{1};

protected:
    void onWake() override;

private:
    void onFrame() override { resize(); }
    void resize();

    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::SpriteRef sizedFor_;
};

class IInilizable {
public:
    virtual bool Initialized() const = 0;
    virtual void Init() = 0;

protected:
    ~IInilizable() = default;
};

/// Makes the orthographic camera on its object see `WORLD_SIZE` units from top to bottom, or from side to side.
class AutoCameraSizer : public engine::Component, public IInilizable {
public:
    enum class Mode { VerticalFit, HorizontalFit };

    static constexpr float WORLD_SIZE = 4;

    Mode _mode = Mode::VerticalFit;

    bool Initialized() const override { return initialized_; }
    void Init() override;

protected:
    void onWake() override { Init(); }

private:
    bool initialized_ = false;
};
