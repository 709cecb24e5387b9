#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/curve.h"
#include "engine/scene/object.h"

namespace engine {

/// A named animation of an object and its descendants. Times are in seconds; the empty path is the object itself.
///
///     engine::Clip("JumpCoinAnimation", 0.8f)
///         .move("Coin", {{0, {0, 0, 0}}, {0.8f, {0, 120, 0}, Ease::Out}})
///         .field("Coin", &Fader::opacity, {{0.5f, 1}, {0.8f, 0}});
class Clip {
public:
    enum class Repeat { Once, Loop };

    Clip(std::string name, float seconds, Repeat repeat = Repeat::Once);

    /// The local position; of a flat object, the anchored position.
    Clip& move(std::string path, Track<Vec3> positions);
    Clip& scale(std::string path, Curve sizes);
    Clip& stretch(std::string path, Track<Vec3> scales);
    /// Degrees about one local axis, in place of the rotation that the object had.
    Clip& turn(std::string path, Vec3 axis, Curve degrees);
    /// A number in a component.
    template <class T>
    Clip& field(std::string path, float T::*member, Curve values) {
        return drive(std::move(path),
                     [=](Object& object, float time) { object.get<T>().*member = values.evaluate(time); });
    }
    /// Anything else.
    Clip& drive(std::string path, std::function<void(Object&, float time)> pose);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loops() const { return repeat_ == Repeat::Loop; }

    /// Past its end a clip starts over if it loops, and otherwise holds its last pose.
    void pose(Object& root, double time) const;

private:
    struct Channel {
        std::string path;
        std::function<void(Object&, float)> pose;
    };

    std::string name_;
    float length_;
    Repeat repeat_;
    std::vector<Channel> channels_;
};

/// Plays one of its clips at a time on its object. Deactivating the object stops it.
class ClipPlayer : public Component {
public:
    std::vector<Clip> clips;
    /// Plays the first clip whenever the object becomes active.
    bool playsByItself = false;
    float speed = 1;

    ClipPlayer() = default;
    /// A player that plays this clip by itself.
    explicit ClipPlayer(Clip clip) : clips{std::move(clip)}, playsByItself(true) {}

    /// From the start, taking the first pose at once. An unknown name is an error, here and in `clip`.
    void play(std::string_view name);
    void stop() { playing_ = nullptr; }
    bool isPlaying() const { return playing_ != nullptr; }
    const Clip& clip(std::string_view name) const;

private:
    void onEnabled() override;
    void onDisabled() override { stop(); }
    void onAnimate() override;

    const Clip* playing_ = nullptr;  ///< Into `clips`, which a scene fills before anything plays.
    double time_ = 0;
};

}  // namespace engine
