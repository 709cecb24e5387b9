/*
 * Decides which clip poses the object and moves that clip's time on. Every state begins through
 * `enter`, whether by `play`, by activation or by a transition, and so starts at time 0 with its
 * first pose taken. Parameters are only stored when set; `onAnimate` weighs them on its next run.
 */
#include "engine/motion/animator.h"

#include <algorithm>

#include "engine/platform/clock.h"

namespace engine {

Animator& Animator::addState(Clip clip, float speedMultiplier) {
    states_.push_back({std::move(clip), speedMultiplier});
    return *this;
}

Animator& Animator::addTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

std::size_t Animator::hashOf(std::string_view stateName) { return std::hash<std::string_view>{}(stateName); }

void Animator::play(std::size_t nameHash) {
    const auto found =
        std::ranges::find(states_, nameHash, [](const State& state) { return hashOf(state.clip.name()); });
    if (found == states_.end())
        throw std::invalid_argument("The animator of " + object().path() + " has no such state");
    enter(size_t(found - states_.begin()));
}

Animator::StateInfo Animator::currentState() const {
    if (!current_) return {};
    const auto& [clip, speedMultiplier] = states_[*current_];
    // A 2 s clip at 3 s gives 1.5. A clip without length counts as ended, which also avoids
    // dividing by zero.
    return {hashOf(clip.name()), clip.length() > 0 ? float(time_ / clip.length()) : 1, clip.length(), speedMultiplier};
}

int Animator::parameter(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second.value;
}

void Animator::onEnabled() {
    // A component that woke before this one may have chosen a state already.
    if (!current_ && !states_.empty()) enter(0);
}

void Animator::enter(size_t index) {
    current_ = index;
    time_ = 0;
    states_[index].clip.pose(object(), 0);
}

bool Animator::isDue(const Transition& transition) const {
    const Clip& clip = states_[*current_].clip;
    // With an empty `from`, the target state itself is left out, or a flag that stays set would
    // restart it every frame.
    if (transition.from.empty() ? transition.to == clip.name() : transition.from != clip.name()) return false;
    // Time is not wrapped for looping clips, so this holds from the end of the first round
    // onwards.
    return transition.parameter.empty() ? time_ >= clip.length() : parameter(transition.parameter) == transition.equals;
}

void Animator::onAnimate() {
    // Enters the first state if states were added only after the object became active.
    onEnabled();
    if (!current_) return;

    const auto due = std::ranges::find_if(transitions_, [this](const Transition& next) { return isDue(next); });
    if (due != transitions_.end()) {
        const auto used = parameters_.find(due->parameter);
        // Once erased, a trigger reads as 0 and cannot fire a second transition.
        if (used != parameters_.end() && used->second.isTrigger) parameters_.erase(used);
        play(due->to);
    }

    const auto& [clip, speedMultiplier] = states_[*current_];
    // Taken before time moves on, so the frame that crosses the end still sets the last pose.
    // Later frames leave the object alone, while time grows on.
    const bool isAtRest = !clip.loops() && time_ >= clip.length();
    time_ += speed * speedMultiplier * clock::frameTime();
    if (!isAtRest) clip.pose(object(), time_);
}

}  // namespace engine
