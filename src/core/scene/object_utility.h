#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools.h"
#include "engine/scene/scene.h"

// In both classes a missing argument raises nothing: it is logged as an error, and the operation gives up.

/// An object's place in the tree. Objects carry their own transforms here, so the forms that take one in place of an
/// object take this; they differ only in the line that they log.
struct Transform {
    engine::ObjectRef object;
};

/// True when it is; otherwise logs the line.
bool isGiven(bool isPresent, std::string_view errorLine);

/// Components, switches and places of single objects.
class GameObjectUtility {
public:
    using ObjectRef = engine::ObjectRef;
    using Vec3 = engine::Vec3;

    template <class T>
    static engine::Ref<T> GetComponent(const ObjectRef& object) {
        return isGiven(bool(object), "传入的 go 对象为空，获取组件失败") ? object->component<T>() : nullptr;
    }
    template <class T>
    static engine::Ref<T> AddComponent(const ObjectRef& object) {
        return isGiven(bool(object), "传入的 go 对象为空，添加组件失败") ? &object->add<T>() : nullptr;
    }
    template <class T>
    static engine::Ref<T> GetOrAddComponent(const ObjectRef& object) {
        return isGiven(bool(object), "传入 go 对象为空，无法获取添加对象") ? Tools::ensure<T>(*object) : nullptr;
    }

    static void SetActive(const ObjectRef& object, bool state);
    /// Stops at the first object that is missing.
    static void SetActive(bool state, std::initializer_list<ObjectRef> objects);

    /// A new, empty object. The first argument only has to be present.
    static ObjectRef LoadEmptyGameObject(const ObjectRef& object, const std::string& name);
    static ObjectRef LoadEmptyGameObject(const ObjectRef& object, const std::string& name, const ObjectRef& parent);
    static ObjectRef LoadEmptyGameObject(const ObjectRef& object, const std::string& name, const ObjectRef& parent,
                                         const std::string& tag);

    static void SetGameObjectLocalTrans(const ObjectRef& object, Vec3 position = Vec3{0}, Vec3 angles = Vec3{0},
                                        Vec3 scale = Vec3{1});
    static void SetGameObjectLocalTrans(const ObjectRef& object, Vec3 position, float x, float y, float z, Vec3 scale);
    static void SetGameObjectLocalTrans(const ObjectRef& object, Vec3 position, Vec3 angles, float x, float y, float z);
    static void SetGameObjectLocalTrans(const ObjectRef& object, float x, float y, float z, float angleX, float angleY,
                                        float angleZ, float scaleX, float scaleY, float scaleZ);
    /// The target's place in the world becomes the object's local one.
    static void SetGameObjectLocalTrans(const ObjectRef& object, const ObjectRef& target);
    static void SetGameObjectLocalPosition(const ObjectRef& object, float x, float y, float z);
    static void SetGameObjectLocalEulerAngles(const ObjectRef& object, float x, float y, float z);
    static void SetGameObjectLocalScale(const ObjectRef& object, float x, float y, float z);
    static void SetGameObjectLocalScale(const ObjectRef& object, Vec3 scale);

    /// Takes the target's position alone.
    static void SetGameObjectWordTrans(const ObjectRef& object, const ObjectRef& target);
    static void SetGameObjectWorldTrans(const ObjectRef& object, const ObjectRef& target);
    static void SetGameObjectWorldTrans(const ObjectRef& object);
    static void SetGameObjectWorldTrans(const ObjectRef& object, float x, float y, float z, float angleX, float angleY,
                                        float angleZ);
    static void SetGameObjectWorldTrans(const ObjectRef& object, float x, float y, float z, float angleX, float angleY,
                                        float angleZ, float scaleX, float scaleY, float scaleZ);
    static void SetGameObjectWordPosition(const ObjectRef& object, float x, float y, float z);
    static void SetGameObjectWordEulerAngles(const ObjectRef& object, float x, float y, float z);
};

/// Searches and changes of the tree.
class TransfromUtility {
public:
    using ObjectRef = engine::ObjectRef;

    /// The child with that name or path; failing that, the first match in each child in turn, depth first.
    static ObjectRef GetChild(const ObjectRef& parent, std::string_view name);
    template <class T>
    static engine::Ref<T> GetChild(const ObjectRef& parent, std::string_view name) {
        if (!isGiven(bool(parent), "传入父物体为空。无法获取子物体")) return {};
        const ObjectRef child = GetChild(parent, name);
        return isGiven(bool(child), "递归查找对象为空。获取失败") ? GameObjectUtility::GetComponent<T>(child) : nullptr;
    }
    /// The direct children.
    static std::vector<ObjectRef> GetChild(const ObjectRef& parent);
    /// One entry for each direct child, absent where the child has no such component.
    template <class T>
    static std::vector<engine::Ref<T>> GetArray(const ObjectRef& parent) {
        std::vector<engine::Ref<T>> components;
        if (!isGiven(bool(parent), "传入的 trans 为空，无法获取自身下所对象")) return components;
        for (const ObjectRef& child : parent->children()) components.push_back(child->component<T>());
        return components;
    }
    template <class T>
    static void FindAllChildToList(const ObjectRef& parent, std::vector<engine::Ref<T>>& list) {
        if (isGiven(bool(parent), "传入的父对象为空，无法获取子物体")) Tools::FindAllChildToList(parent, list);
    }

    static std::string GetPath(const ObjectRef& object);
    /// From `root`, its name first; from the top of the scene when that is not an ancestor.
    static std::string GetPath(const Transform& transform, const Transform& root = {});
    static std::string GetTransformPath(const Transform& transform, const Transform& root = {});

    /// The object stays where it is in the world.
    static void SetParent(const ObjectRef& object, const ObjectRef& parent);
    static void SetParent(const ObjectRef& object, const Transform& parent) { SetParent(object, parent.object); }
    static void SetParent(const Transform& transform, const Transform& parent);
    static void SetActive(const Transform& transform, bool state);

    // Each of these leaves the child at its parent's origin, unturned and unscaled.

    static void AddChildNodeToParentNode(const ObjectRef& parent, const ObjectRef& child);
    static ObjectRef CreateChild(const ObjectRef& parent, const std::string& name = {});
    static Transform CreateChild(const Transform& parent, const std::string& name = {});
    static ObjectRef CreateChildForPrefab(const ObjectRef& parent, const engine::Template& prefab,
                                          const std::string& name = {});
    static Transform CreateChildForPrefab(const Transform& parent, const engine::Template& prefab,
                                          const std::string& name = {});

    /// Turns the object towards the direction by a straight blend of the two rotations, by the share `speed`.
    static void LookAtTarget(engine::Vec3 direction, const ObjectRef& object, float speed);
    static void LookToTarget(engine::Vec3 direction, const ObjectRef& object, float speed);
};
