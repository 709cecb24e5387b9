/*
 * Builds a skeleton out of bone objects and poses it with one animation at a time. `play` chooses
 * the animation and takes its first pose, then `onAnimate` carries it on until its rounds are used
 * up. An empty `playing_` means that nothing moves the bones.
 */
#include "engine/motion/armature.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/clock.h"
#include "engine/scene/resources.h"

namespace engine {

Ref<Armature> Armature::build(std::string_view name, const ObjectRef& parent) {
    return instantiate(resources::loadTemplate("Armature/" + std::string(name)), parent)->get<Armature>();
}

Object& Armature::addBone(std::string_view path, Vec2 position, float degrees) {
    const size_t slash = path.rfind('/');
    Object& parent = slash == path.npos ? object() : object().at(path.substr(0, slash));
    // "arm/hand" makes "hand" under "arm". Without a slash, npos + 1 wraps round to 0 and the
    // whole path is the name.
    Object& bone = *Object::create(std::string(path.substr(slash + 1)), parent);
    if (parent.isFlat()) bone.setAnchoring({});
    bone.setLocalPosition({position, 0});
    bone.setLocalRotation(angleAxis(degrees, forwardAxis));
    return bone;
}

void Armature::addAnimation(Clip clip, int playCount) { animations_.push_back({std::move(clip), playCount}); }

void Armature::play(std::string_view name, std::optional<int> playCount) {
    const auto found = std::ranges::find_if(
        animations_, [&](const Animation& animation) { return name.empty() || animation.clip.name() == name; });
    if (found == animations_.end())
        throw std::invalid_argument(object().path() + " has no animation " + std::string(name));
    playing_ = size_t(found - animations_.begin());
    playCount_ = playCount.value_or(found->playCount);
    time_ = 0;
    found->clip.pose(object(), 0);
}

void Armature::release() {
    isReleased_ = true;
    playing_.reset();
    object().destroy();
}

void Armature::onAnimate() {
    if (!playing_) return;
    const Clip& clip = animations_[*playing_].clip;
    time_ += timeScale * clock::frameTime();
    // Two rounds of 0.5 s are over at 1.0 s. A clip without length is over at once, even when set
    // to repeat for ever, which keeps a zero divisor from fmod.
    const bool isOver = clip.length() <= 0 || (playCount_ > 0 && time_ >= double(playCount_) * clip.length());
    if (isOver) playing_.reset();
    // At exactly 1.0 s fmod would give 0, the first pose; passing the full length lets a clip that
    // does not loop rest on its last.
    clip.pose(object(), isOver ? clip.length() : std::fmod(time_, clip.length()));
}

}  // namespace engine
