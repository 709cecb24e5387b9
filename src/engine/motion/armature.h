#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/clip.h"

namespace engine {

/// A small 2D skeleton. Its bones are objects under this one, so a bone carries its pictures and the bones below it,
/// and its animations are clips that name the bones by path.
class Armature : public Component {
public:
    float timeScale = 1;

    /// Makes a copy of the template "Armature/" + name, whose root has an armature.
    static Ref<Armature> build(std::string_view name, const ObjectRef& parent = {});

    /// A bone at rest, `position` from the joint of its parent bone and turned by `degrees`. The path names it under
    /// the bones that exist already: "arm", then "arm/hand".
    Object& addBone(std::string_view path, Vec2 position = Vec2{0}, float degrees = 0);
    /// The first one added is the default. `playCount` 0 repeats it for ever.
    void addAnimation(Clip clip, int playCount = 1);

    /// Without a name, the default animation; without a count, the animation's own. An unknown name is an error.
    void play(std::string_view name = {}, std::optional<int> playCount = std::nullopt);
    bool isPlaying() const { return playing_.has_value(); }

    /// Ends the armature for good, and destroys its object.
    void release();
    bool isReleased() const { return isReleased_; }

private:
    struct Animation {
        Clip clip;
        int playCount;
    };

    void onAnimate() override;

    std::vector<Animation> animations_;
    std::optional<size_t> playing_;
    int playCount_ = 1;
    double time_ = 0;
    bool isReleased_ = false;
};

}  // namespace engine
