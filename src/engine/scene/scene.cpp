/*
 * Makes object trees from templates and scene builders, and answers searches over the world's
 * roots. Both kinds of tree are made inside `build`, so no component wakes before its tree is
 * complete. `loadScene` only records a name; `changeScene` later tears the old scene down, frees
 * it and builds the new one.
 */
#include "engine/scene/scene.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/scene/world.h"

namespace engine {
namespace {

std::map<std::string, Action, std::less<>> builders;
std::string loadedScene;
std::optional<std::string> requestedScene;

ObjectRef makeCopy(const Template& recipe, const ObjectRef& parent, const std::function<void(Object&)>& place) {
    if (!recipe) throw MissingObject("There is no template to make an object from");
    ObjectRef copy;
    build([&] {
        copy = recipe();
        copy->name += "(Clone)";
        // Parent first, then place: `setParent` keeps local values, so an object put at x = 5
        // beforehand would land at x = 7 under an unturned, unscaled parent at x = 2.
        if (parent) copy->setParent(parent);
        place(*copy);
    });
    return copy;
}

ObjectRef findActive(Object& object, std::string_view name) {
    // An inactive object hides its whole subtree, so its own switch is enough to test on the way
    // down from a root.
    if (!object.isActive()) return {};
    if (object.name == name) return object;
    for (int i = 0; i < object.childCount(); ++i) {
        if (ObjectRef found = findActive(object.child(i), name)) return found;
    }
    return {};
}

}  // namespace

ObjectRef instantiate(const Template& recipe, const ObjectRef& parent) {
    return makeCopy(recipe, parent, [](Object&) {});
}

ObjectRef instantiate(const Template& recipe, Vec3 position, Quat rotation, const ObjectRef& parent) {
    return makeCopy(recipe, parent, [&](Object& copy) {
        copy.setPosition(position);
        copy.setRotation(rotation);
    });
}

void build(const Action& builder) { World::get().build(builder); }

void defineScene(std::string name, Action builder) { builders[std::move(name)] = std::move(builder); }

void loadScene(std::string_view name) {
    // Checked before the request is stored, so an unknown name leaves an earlier request standing.
    if (!builders.contains(name)) throw std::invalid_argument("There is no scene named " + std::string(name));
    requestedScene = name;
}

const std::string& currentScene() { return loadedScene; }

void changeScene() {
    if (!requestedScene) return;
    // Taken before anything is torn down, so a `loadScene` called by a hook during the change
    // stands for the next call.
    loadedScene = *std::exchange(requestedScene, std::nullopt);
    World& world = World::get();
    world.destroyScene(/*keptObjectsToo=*/false);
    world.sweep();
    guarded([] { build(builders.at(loadedScene)); });
    // Whatever destroyed itself on waking, such as a second copy of a kept object, must not see a frame.
    world.destroyDoomed();
}

std::vector<ObjectRef> rootObjects() {
    std::vector<ObjectRef> roots;
    for (const auto& root : World::get().roots()) roots.push_back(*root);
    return roots;
}

ObjectRef findObject(std::string_view name) {
    for (const auto& root : World::get().roots()) {
        if (ObjectRef found = findActive(*root, name)) return found;
    }
    return {};
}

int liveObjectCount() { return World::get().objectCount(); }

std::vector<Component*> componentsWhere(bool (*test)(const Component&), Among among) {
    return World::get().componentsWhere(test, among);
}

}  // namespace engine
