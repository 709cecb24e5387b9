#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A recipe for a tree of objects: a plain function that builds it, sets its components' fields and returns its root.
using Template = std::function<ObjectRef()>;

/// Builds a copy, names it after the template's root with "(Clone)" added, puts it under the parent with its local
/// values as built, and only then wakes it, in building order. An empty template raises MissingObject.
ObjectRef instantiate(const Template& recipe, const ObjectRef& parent = {});
/// The same, at a place in the world.
ObjectRef instantiate(const Template& recipe, Vec3 position, Quat rotation, const ObjectRef& parent = {});

/// Whatever `builder` makes wakes only after it has returned, in building order.
void build(const Action& builder);

void defineScene(std::string name, Action builder);
/// At the end of this frame, destroys every object that is not kept across loads and builds the named scene. Of
/// several requests in one frame the last holds. An unknown name is an error.
void loadScene(std::string_view name);
const std::string& currentScene();
/// Carries out the requested load, if any. Called by the frame loop.
void changeScene();

std::vector<ObjectRef> rootObjects();
/// The first active object of that name, anywhere; absent when there is none.
ObjectRef findObject(std::string_view name);
int liveObjectCount();

/// The live components that pass the test, in building order. Each test's answers are remembered, so asking every frame
/// is cheap.
std::vector<Component*> componentsWhere(bool (*test)(const Component&), Among among);

/// Every component of that type, in building order. The pointers are good for this frame.
template <class T>
std::vector<T*> findComponents(Among among = Among::Active) {
    constexpr auto isMatch = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    std::vector<T*> matches;
    for (Component* component : componentsWhere(isMatch, among)) matches.push_back(static_cast<T*>(component));
    return matches;
}

template <class T>
Ref<T> findComponent(Among among = Among::Active) {
    const auto matches = findComponents<T>(among);
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace engine
