/*
 * Holds an animation as a list of channels, each a path and a function that writes to the object
 * found there. All the building methods end in `drive`, and `pose` runs every channel for one
 * moment without keeping any time itself. `ClipPlayer` supplies the time and remembers which clip
 * is current.
 */
#include "engine/motion/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/clock.h"

namespace engine {

Clip::Clip(std::string name, float seconds, Repeat repeat)
    : name_(std::move(name)), length_(seconds), repeat_(repeat) {}

Clip& Clip::move(std::string path, Track<Vec3> positions) {
    return drive(std::move(path), [positions = std::move(positions)](Object& object, float time) {
        const Vec3 position = positions.evaluate(time);
        object.isFlat() ? object.setAnchoredPosition(position) : object.setLocalPosition(position);
    });
}

Clip& Clip::scale(std::string path, Curve sizes) {
    return drive(std::move(path), [sizes = std::move(sizes)](Object& object, float time) {
        object.setLocalScale(sizes.evaluate(time));
    });
}

Clip& Clip::stretch(std::string path, Track<Vec3> scales) {
    return drive(std::move(path), [scales = std::move(scales)](Object& object, float time) {
        object.setLocalScale(scales.evaluate(time));
    });
}

Clip& Clip::turn(std::string path, Vec3 axis, Curve degrees) {
    return drive(std::move(path), [axis, degrees = std::move(degrees)](Object& object, float time) {
        object.setLocalRotation(angleAxis(degrees.evaluate(time), axis));
    });
}

Clip& Clip::drive(std::string path, std::function<void(Object&, float)> pose) {
    // Channels run in the order they were added, so of two that write the same value the later
    // wins.
    channels_.push_back({std::move(path), std::move(pose)});
    return *this;
}

void Clip::pose(Object& root, double time) const {
    // With a length of 2, time 5 becomes 1 in a loop and 2 otherwise. A looping clip without
    // length takes the second branch, since fmod by zero is NaN.
    const float within = float(loops() && length_ > 0 ? std::fmod(time, length_) : std::min<double>(time, length_));
    for (const Channel& channel : channels_) channel.pose(channel.path.empty() ? root : root.at(channel.path), within);
}

const Clip& ClipPlayer::clip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) throw std::invalid_argument(object().path() + " has no clip " + std::string(name));
    return *found;
}

void ClipPlayer::play(std::string_view name) {
    // An unknown name throws before anything changes, so the clip that was playing goes on.
    playing_ = &clip(name);
    time_ = 0;
    playing_->pose(object(), 0);
}

void ClipPlayer::onEnabled() {
    if (playsByItself && !clips.empty()) play(clips.front().name());
}

void ClipPlayer::onAnimate() {
    if (!playing_) return;
    // Held apart from `playing_`, because `stop` clears that before the last pose is taken. The
    // frame that crosses the end therefore still lands on the final pose.
    const Clip& current = *playing_;
    time_ += speed * clock::frameTime();
    if (!current.loops() && time_ >= current.length()) stop();
    current.pose(object(), time_);
}

}  // namespace engine
