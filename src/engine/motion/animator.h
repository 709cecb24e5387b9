#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/clip.h"

namespace engine {

/// A state machine of clips; each state is named after its clip. The first state is entered whenever the object becomes
/// active. At most one transition is taken in a frame: the first whose condition holds.
class Animator : public Component {
public:
    struct Transition {
        std::string from, to;   ///< An empty `from` is any state but `to`.
        std::string parameter;  ///< When empty, the transition is taken as the clip of `from` ends.
        int equals = 1;         ///< A flag is 1 or 0, and a trigger is 1 until a transition uses it up.
    };

    /// Where the animator stands. `normalizedTime` is 1 at the end of the clip, and goes on growing.
    struct StateInfo {
        std::size_t nameHash = 0;
        float normalizedTime = 0, length = 0, speedMultiplier = 1;
    };

    /// Scales every state's own speed.
    float speed = 1;

    Animator& addState(Clip clip, float speedMultiplier = 1);
    Animator& addTransition(Transition transition);

    static std::size_t hashOf(std::string_view stateName);
    /// Enters the state at once, from its start. An unknown state is an error.
    void play(std::size_t nameHash);
    void play(std::string_view stateName) { play(hashOf(stateName)); }
    StateInfo currentState() const;

    void setFlag(const std::string& name, bool value) { setInteger(name, value); }
    void setInteger(const std::string& name, int value) { parameters_[name] = {value, false}; }
    void setTrigger(const std::string& name) { parameters_[name] = {1, true}; }
    /// 0 when it was never set.
    int parameter(const std::string& name) const;

private:
    struct State {
        Clip clip;
        float speedMultiplier;
    };
    struct Parameter {
        int value;
        bool isTrigger;
    };

    void onEnabled() override;
    void onDisabled() override { current_.reset(); }
    void onAnimate() override;
    void enter(size_t index);
    bool isDue(const Transition& transition) const;

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, Parameter> parameters_;
    std::optional<size_t> current_;
    double time_ = 0;
};

}  // namespace engine
