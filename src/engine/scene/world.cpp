/*
 * Owns the object tree and carries components from waking to their end. `enter` registers objects
 * and components, `refresh` brings a component's hooks in line with its state, and `runStarts` and
 * `run` make the calls of a frame. Serials grow with each new component, so `components_` stays in
 * building order and can be searched by serial. Destruction goes in two steps: `retire` and
 * `markDestroyed` end the life, while the memory waits in `graveyard_` until `sweep`, so plain
 * pointers held by running loops stay good.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/scene/routines.h"

namespace engine {

World& World::get() {
    // Never destroyed: static objects of the game may still hold components as the program exits.
    static auto* world = new World;
    return *world;
}

void World::enter(std::shared_ptr<Object> object, Object* parent) {
    ++objectCount_;
    if (isBuilding_) builtObjects_.push_back(*object);
    object->parent_ = parent;
    object->activeInTree_ = !parent || parent->activeInTree_;
    siblingsUnder(parent).push_back(std::move(object));
}

void World::enter(Component& component) {
    component.serial_ = ++lastSerial_;
    components_.push_back(&component);
    for (auto& list : hooked_) list.push_back(&component);
    refresh(component);
}

std::shared_ptr<Object> World::detach(Object& object) {
    auto& siblings = siblingsUnder(object.parent_);
    const auto place = std::ranges::find(siblings, &object, &std::shared_ptr<Object>::get);
    // The result may be the last owner, so a caller that drops it frees the whole subtree.
    std::shared_ptr<Object> owned = std::move(*place);
    siblings.erase(place);
    object.parent_ = nullptr;
    return owned;
}

void World::reparent(Object& object, Object* parent) {
    std::shared_ptr<Object> owned = detach(object);
    siblingsUnder(parent).push_back(std::move(owned));
    object.parent_ = parent;
}

void World::build(const Action& builder) {
    if (isBuilding_) return builder();

    isBuilding_ = true;
    serialBeforeBuild_ = lastSerial_;
    const size_t first = components_.size();
    try {
        builder();
    } catch (...) {
        // Half a tree is no use to anyone, and none of it has woken yet.
        isBuilding_ = false;
        destroy(std::exchange(builtObjects_, {}));
        throw;
    }
    isBuilding_ = false;
    builtObjects_.clear();
    // Components made by these hooks refresh themselves in `enter`, so the old end bounds the
    // loop; indexes survive the list growing.
    for (size_t i = first, end = components_.size(); i < end; ++i) refresh(*components_[i]);
}

void World::refresh(Component& component) {
    // With 40 as the last serial before the build, number 41 waits for its end while number 12 may
    // still change state.
    if (isBuilding_ && component.serial_ > serialBeforeBuild_) return;
    // `dying_` is tested first because a destroyed component has no object. It is a lambda so that
    // it can be asked again after `onWake`, which may switch off or destroy its own object.
    const auto isInPlay = [&] { return !component.dying_ && component.object_->activeInTree_; };

    if (!component.awake_ && isInPlay()) {
        component.awake_ = true;
        guarded([&] { component.onWake(); });
    }
    const bool running = component.enabled_ && isInPlay();
    // The new state is stored before the hook runs, so a nested refresh does not call it twice.
    if (running == std::exchange(component.running_, running)) return;
    if (running && !component.started_) starting_.push_back(component);
    guarded([&] { running ? component.onEnabled() : component.onDisabled(); });
}

void World::runStarts() {
    // An `onStart` may enable further components; they start in this same call, as the next batch.
    while (!starting_.empty()) {
        std::vector<Component*> due;
        for (const auto& component : std::exchange(starting_, {})) {
            if (component) due.push_back(component.get());
        }
        // Building order, whatever order they were enabled in.
        std::ranges::sort(due, {}, &Component::serial_);
        for (Component* component : due) {
            if (component->running_ && !std::exchange(component->started_, true))
                guarded([&] { component->onStart(); });
        }
    }
}

void World::run(Hook hook) {
    constexpr std::array methods = {&Component::onFixedStep, &Component::onFrame, &Component::onAnimate,
                                    &Component::onLateFrame};
    const auto method = methods[size_t(hook)];
    auto& list = hooked_[size_t(hook)];
    bool someAreIdle = false;
    // Components added by a hook wait for the next run. Idle ones are erased only after the loop,
    // so no index shifts.
    for (size_t i = 0, end = list.size(); i < end; ++i) {
        Component& component = *list[i];
        if (!component.running_ || (!component.started_ && hook != Hook::Animate)) continue;
        guarded([&] { (component.*method)(); });
        someAreIdle |= bool(component.idleHooks_ & bitOf(hook));
    }
    if (someAreIdle)
        std::erase_if(list, [&](const Component* component) { return component->idleHooks_ & bitOf(hook); });
}

void World::notifyPause(bool paused) {
    for (Component* component : std::vector(components_)) {
        if (component->running_) guarded([&] { component->onPause(paused); });
    }
}

void World::notifyTrigger(Object& object, Collider& other) {
    for (const auto& component : std::vector(object.components_)) {
        if (component->running_) guarded([&] { component->onTrigger(other); });
    }
}

std::vector<Component*> World::componentsWhere(bool (*test)(const Component&), Among among) {
    Index& index = indexes_[test];
    // Only newcomers are tested: with 40 remembered and 43 the newest, that is 41 to 43. The
    // answers are kept, so a test must give the same one throughout a component's life.
    for (auto untested = std::ranges::upper_bound(components_, index.lastSerial, {}, &Component::serial_);
         untested != components_.end(); ++untested) {
        if (test(**untested)) index.matches.push_back(*untested);
    }
    index.lastSerial = lastSerial_;

    std::vector<Component*> found;
    found.reserve(index.matches.size());
    for (Component* component : index.matches) {
        if (component->object_ && (among == Among::All || component->object_->activeInTree_))
            found.push_back(component);
    }
    return found;
}

/// All are disabled before any hears of its destruction, and none is gone until all have heard.
void World::retire(std::vector<Component*> components) {
    // Drops repeats as well as components already being retired, so each hears of its end once.
    std::erase_if(components, [](Component* component) { return std::exchange(component->dying_, true); });
    // `dying_` is set by now, which is what makes their routines count as stranded.
    Routines::endStranded();
    for (Component* component : components) refresh(*component);
    for (Component* component : components) {
        if (component->awake_) guarded([&] { component->onDestroyed(); });
    }
}

void World::destroy(const std::vector<ObjectRef>& trees) {
    std::vector<Component*> components;
    for (const ObjectRef& tree : trees) {
        if (tree) std::ranges::copy(tree->componentsInTree(Among::All), std::back_inserter(components));
    }
    retire(std::move(components));

    for (const ObjectRef& tree : trees) {
        // A tree may have gone with an ancestor earlier in the list or been destroyed by a hook.
        if (!tree) continue;
        graveyard_.push_back(detach(*tree));
        markDestroyed(*tree);
    }
}

void World::markDestroyed(Object& object) {
    --objectCount_;
    *object.alive_ = false;
    object.activeInTree_ = false;
    for (const auto& component : object.components_) markDestroyed(*component);
    for (const auto& child : object.children_) markDestroyed(*child);
}

void World::markDestroyed(Component& component) {
    *component.alive_ = false;
    component.dying_ = true;
    component.running_ = false;
    component.object_ = nullptr;
}

void World::destroyDoomed() {
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const auto& doomed : std::exchange(doomedComponents_, {})) {
            if (doomed) retire({doomed.get()});
            // A hook may have destroyed the whole object meanwhile, and `object_` would then be
            // null.
            if (!doomed) continue;
            // Into the graveyard before it leaves its object, whose list may hold the last owner.
            graveyard_.push_back(doomed->shared_from_this());
            std::erase(doomed->object_->components_, doomed->shared_from_this());
            markDestroyed(*doomed);
        }
        destroy(std::exchange(doomedObjects_, {}));
    }
}

void World::destroyScene(bool keptObjectsToo) {
    // A component may make new objects as it goes; they belong to the old scene too.
    while (true) {
        std::vector<ObjectRef> trees;
        for (const auto& root : roots_) {
            if (keptObjectsToo || !root->kept_) trees.push_back(*root);
        }
        if (trees.empty()) return;
        destroy(trees);
    }
}

void World::sweep() {
    if (graveyard_.empty()) return;
    const auto isGone = [](const Component* component) { return !component->object_; };
    // The lists are cleared before the graveyard, since `isGone` reads memory that the graveyard
    // keeps.
    std::erase_if(components_, isGone);
    for (auto& list : hooked_) std::erase_if(list, isGone);
    for (auto& [test, index] : indexes_) std::erase_if(index.matches, isGone);
    std::exchange(graveyard_, {});
}

}  // namespace engine
