#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Owns the scene's objects and runs their components' lives. Only the engine itself uses it.
///
/// What is destroyed keeps its memory until `sweep`, so the lists here can hold plain pointers, and a hook can destroy
/// anything, its own object included, without pulling the ground from under a loop further up.
class World {
public:
    enum class Hook { FixedStep, Frame, Animate, LateFrame };

    static World& get();

    const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }
    int objectCount() const { return objectCount_; }

    void enter(std::shared_ptr<Object> object, Object* parent);
    void enter(Component& component);
    void reparent(Object& object, Object* parent);
    void build(const Action& builder);

    /// Wakes, enables or disables the component, as its switches now demand.
    void refresh(Component& component);
    static void markIdle(Component& component, Hook hook) { component.idleHooks_ |= bitOf(hook); }

    void runStarts();
    void run(Hook hook);
    void notifyPause(bool paused);
    static void notifyTrigger(Object& object, Collider& other);
    std::vector<Component*> componentsWhere(bool (*test)(const Component&), Among among);

    void doom(Object& object) { doomedObjects_.push_back(object); }
    void doom(Component& component) { doomedComponents_.push_back(component); }
    void destroy(const std::vector<ObjectRef>& trees);
    void destroyDoomed();
    void destroyScene(bool keptObjectsToo);
    void sweep();

private:
    /// The components that passed one test, as of the newest that was tested.
    struct Index {
        std::vector<Component*> matches;
        std::uint64_t lastSerial = 0;
    };

    static unsigned bitOf(Hook hook) { return 1u << unsigned(hook); }

    std::vector<std::shared_ptr<Object>>& siblingsUnder(Object* parent) { return parent ? parent->children_ : roots_; }
    std::shared_ptr<Object> detach(Object& object);
    void retire(std::vector<Component*> components);
    void markDestroyed(Object& object);
    void markDestroyed(Component& component);

    std::vector<std::shared_ptr<Object>> roots_;
    int objectCount_ = 0;

    // All in building order.
    std::vector<Component*> components_;
    std::array<std::vector<Component*>, 4> hooked_;
    std::map<bool (*)(const Component&), Index> indexes_;
    std::uint64_t lastSerial_ = 0;

    bool isBuilding_ = false;
    std::uint64_t serialBeforeBuild_ = 0;
    std::vector<ObjectRef> builtObjects_;

    std::vector<Ref<Component>> starting_, doomedComponents_;
    std::vector<ObjectRef> doomedObjects_;
    std::vector<std::shared_ptr<void>> graveyard_;
};

}  // namespace engine
