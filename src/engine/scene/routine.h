#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "engine/scene/ref.h"

namespace engine {

/// What a routine can wait for, besides another routine.
struct Wait {
    enum class For { Frame, EndOfFrame } what = For::Frame;
    double seconds = 0;
};

inline Wait nextFrame() { return {}; }
/// Until the first later frame by which that much play time has passed.
inline Wait seconds(double duration) { return {Wait::For::Frame, duration}; }
/// Until this frame has been drawn.
inline Wait endOfFrame() { return {Wait::For::EndOfFrame}; }

/// Work that spans frames, written as a coroutine and run by Component::startRoutine. Copies name the same work.
///
///     engine::Routine Toast::rise(Action done) {
///         auto move = moveBy(bg, 0.5f, 0, 85);
///         co_await move;
///         co_await engine::seconds(1);
///         done();
///     }
///
/// Take arguments by value, and write no routine as a capturing lambda: references die at the first wait. `this` is
/// safe in a member of a component, because the routine ends when that component is destroyed.
class Routine {
public:
    class promise_type;
    struct State;

    Routine() = default;

    /// False for a routine that was never made.
    explicit operator bool() const { return state_ != nullptr; }
    bool isRunning() const;

private:
    friend class Routines;
    explicit Routine(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

class Routine::promise_type {
public:
    promise_type() = default;
    /// A member's first argument is its own object. g++ 12 deduces a type for it that no constraint matches, so
    /// overloads tell a component from anything else.
    promise_type(auto& first, auto&...) : self_(entityAt(std::addressof(first))), isMember_(self_) {}

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    std::suspend_always await_transform(Wait wait) {
        wait_ = wait;
        return {};
    }
    /// Runs the inner routine to its end, starting at once. An error in it ends both.
    std::suspend_always await_transform(Routine& inner) {
        inner_ = inner;
        return {};
    }
    /// Name the inner routine first: g++ 12 destroys a lambda's captures twice inside a co_await expression.
    void await_transform(Routine&&) = delete;

private:
    friend class Routines;

    static const Entity* entityAt(const Entity* entity) { return entity; }
    static const Entity* entityAt(const void*) { return nullptr; }

    Ref<const Entity> self_;
    bool isMember_ = false;
    Wait wait_;
    Routine inner_;
    std::exception_ptr error_;
};

}  // namespace engine
